// The program as a whole: start-up and shutdown, the settings, and the idle handler that keeps the
// machine in step with real time. Each job has a source file, named in the headings below.

#pragma once

#include <glib.h>
#include <gtk/gtk.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frontend/UlvBeepPlayer.h"
#include "frontend/UlvDirectX.h"
#include "frontend/UlvDiskImageMemory.h"
#include "frontend/UlvFrame.h"
#include "frontend/UlvParallelManager.h"
#include "frontend/UlvScreenDrawer.h"
#include "frontend/settings/UlvOptionManager.h"
#include "machine/PC88.h"
#include "support/File.h"
#include "toolkit/UlvHolders.h"

class CUlvane {
 public:
  CUlvane() { m_pThis = this; }

  // Start-up and shutdown: Ulvane.cpp

  // Runs the program from start to end and returns its exit status.
  static int Execute();
  // The steps before and after the main loop. Each reports its own failure on standard error.
  static bool Initialize();
  static bool Dispose();
  // Sets the calendar from the host's clock and resets the machine.
  static void DoReset();
  static void ParseCommandLine();
  // Opens a tape or disk image named on the command line.
  static void AddImageFile(const std::string& fstrPath);
  // Opens a ROM or font file for the machine, or returns null.
  static std::FILE* SysFileOpen(const std::string& strName);
  // False when there is no such device.
  static bool SelectParallelDevice(int nDeviceNo);
  static const CUlvParallelUnit& GetConnectedUnit();
  // A null list stands for every option.
  static void SaveOptions(const std::vector<std::string>* pvectKey);
  static void SaveOption(const std::string& strKey);
  static void DefaultOptions(const std::vector<std::string>* pvectKey);
  static void DefaultOption(const std::string& strKey);
  // One line on standard error, for a failure that has no dialog to show it. Always false.
  static bool ReportFailure(const std::string& strWhat);

  // The idle loop: UlvaneIdle.cpp

  // The emulated time that one pass runs.
  static constexpr int kSliceMs = 2;
  static void OnIdle();
  // Forgets any lead or lag of emulated time against real time.
  static void ResetExecuteCounter();

  // Tone output: UlvaneTone.cpp

  static void BeepOutput(bool bBeep, bool bSing);
  static void PcgSoundOutput(int nChannel, int nCount);
  // Brings the players up to date after a slice.
  static void StepTones();
  // These two nest.
  static void PauseSound();
  static void RestartSound();
  static void UpdateBeepPlayerVolumeMute();
  static void UpdatePcgPlayerVolumeMute();
  // For a back end to call once it has put its players in place.
  static void CreateBeepPlayer();
  static void CreatePcgPlayer();

  // Keeps the players silent while it lives.
  class CSoundPause {
   public:
    CSoundPause() { PauseSound(); }
    CSoundPause(const CSoundPause&) = delete;
    CSoundPause& operator=(const CSoundPause&) = delete;
    ~CSoundPause() { RestartSound(); }
  };

  // Typed text: UlvaneTypedText.cpp

  // Queues the key strokes that type a text. What has no key is left out.
  static void AddIMEChar(const std::string& gstrText);
  static bool DoClipboardPasteText();
  // Writes the key matrix after a slice: the next queued stroke, or else the host's keys.
  static void StepTypedText();

  // The machine's hooks for disk image files: UlvaneDiskFiles.cpp

  static int DiskImageFileOpen(const std::string& fstrPath, bool& bReadOnly, uint8_t*& pbtData,
                               uint32_t& dwSize);
  static int DiskImageFileClose(uint8_t* pbtData);
  // Stops writing to the open disk files that another program has changed, and tells of each once.
  static void ReportChangedDiskFiles();

  // Taking data out of the machine: UlvaneExport.cpp

  // Writes the screen to m_fstrWriteFileName as an XWD image; false when that fails.
  static bool DoClipboardCopyBitmap();
  static bool DoClipboardCopyText();
  // Writes the chosen memories to files in the module directory; false when any of them failed.
  [[nodiscard]] static bool WriteRam(bool bMainRam0, bool bMainRam1, bool bFastTVRam,
                                     bool bSlowTVRam, bool bGVRam0, bool bGVRam1, bool bGVRam2,
                                     bool bSubRam, bool bExRam0, bool bExRam1);

  // The execution log: UlvaneDebugLog.cpp. These report a log that cannot be written themselves.

  // False when a log is open already or the file cannot be opened.
  static bool StartDebugLog();
  // False when no log is open.
  static bool EndDebugLog();
  // Takes a CPC88::EDebugLogEvent.
  static void OutputDebugLog(int nEvent);
  // Brings the file up to date: while the debugged CPU stands, and at the end of the program.
  static void FlushDebugLog();

  static inline CUlvane* m_pThis = nullptr;
  static inline int m_argc = 0;
  static inline char** m_argv = nullptr;

  static inline CPC88 m_pc88;
  static inline CUlvScreenDrawer m_scrdrawer;
  static inline CUlvDirectX m_DX;
  static inline CUlvFrame m_frame;
  static inline CUlvParallelManager m_paraman;
  static inline CUlvOptionManager m_optman;

  // The directories end in a slash.
  static inline std::string m_fstrStartDir;
  static inline std::string m_fstrModuleDir;
  static inline std::string m_fstrEnvFileName;
  static inline std::string m_fstrDebugLogFileName;
  // Where the next screenshot goes.
  static inline std::string m_fstrWriteFileName;
  // Null while logging is off.
  static inline StreamPtr m_pfDebugLog;

  static inline int m_nConnectedParallelDeviceNo = 0;
  static inline bool m_bBoostMode = false;
  // In percent of real time; 0 for no limit.
  static inline int m_nBoostLimiter = 0;
  static inline int m_nScreenFrameRate = 20;
  // Milliseconds from one frame to the next.
  static inline int m_nScreenUpdateElapse = 50;
  static inline bool m_bInterlace = false;
  static inline bool m_bDirectInputUse = true;
  static inline bool m_bIMEDisable = false;
  static inline int m_nBeepPlayerVolume = 50;
  static inline bool m_bBeepPlayerMute = false;
  static inline int m_nPcgPlayerVolume = 50;
  static inline bool m_bPcgPlayerMute = false;
  static inline bool m_bSaveEnv = true;

  // Settings that are only carried from one run to the next.
  static inline bool m_bDirectSoundUse = true;
  static inline int m_nDirectSoundFrequency = 44100;
  static inline int m_nDirectSoundBits = 8;
  static inline int m_nDirectSoundChannels = 1;
  static inline bool m_bFullScreenBoot = false;

  // Settings that last only while the command line is read. Disks count from 1; 0 is no disk.
  static inline bool m_bReadOnlyMode = false;
  static inline std::array<int, 4> m_anDriveSelect = {1, 2, 3, 4};

  // Where an audio back end plugs in. Any of them may be null.
  static constexpr int kPcgChannelCount = 3;
  static inline std::unique_ptr<CUlvBeepPlayer> m_pBeepPlayer;
  static inline std::array<std::unique_ptr<CUlvBeepPlayer>, kPcgChannelCount> m_apPcgPlayer;

 private:
  // Ulvane.cpp
  static void FindDirectories();
  static void ConnectMachine();
  static bool CloseDiskImageFiles();

  // UlvaneDiskFiles.cpp
  static void ReportChange(const CUlvDiskImageMemory& memory);

  // UlvaneIdle.cpp
  static gboolean IdleCallback(gpointer pData);
  static void ExecuteSlice();
  static uint32_t ReadExecTimer();
  static void DoSleep(int nMs);

  // UlvaneTone.cpp
  static int GetBeepFrequency();
  static void StopTones();
  static void DestroyBeepPlayer();
  static void DestroyPcgPlayer();

  // UlvaneTypedText.cpp
  static void OnReceivedClipboardText(GtkClipboard* pClipboard, const gchar* pgszText,
                                      gpointer pData);

  static inline TimerPtr m_pExecTimer;
  static inline CMainLoopSource m_nIdleID;
  // Real and emulated milliseconds: 1 at the start of the measuring period, 2 now.
  static inline uint32_t m_dwExecTime1 = 0;
  static inline uint32_t m_dwExecTime2 = 0;
  static inline uint32_t m_dwExecPassCounter1 = 0;
  static inline uint32_t m_dwExecPassCounter2 = 0;

  // For the BEEP bit and the sing bit ("Ex"): its level, a ring that counts its changes in each of
  // the last few slices, and the sum over that ring.
  static constexpr int kBeepQueueSize = 5;
  static inline bool m_bBeepPortStatus = false;
  static inline bool m_bExBeepPortStatus = false;
  static inline std::array<int, kBeepQueueSize> m_anBeepQueue{};
  static inline std::array<int, kBeepQueueSize> m_anExBeepQueue{};
  static inline int m_nBeepQueuePtr = 0;
  static inline int m_nBeepUpdateCount = 0;
  static inline int m_nExBeepUpdateCount = 0;
  static inline std::array<int, kPcgChannelCount> m_anPcgFrequency{};
  static inline int m_nSoundPauseCount = 0;

  // The key stroke for each character that can be typed.
  using CharTable = std::array<uint16_t, 162>;
  static const CharTable m_awIMECharTable;
  static inline std::deque<uint16_t> m_queueIMEChar;
  // How long the first stroke has lasted, in the machine's milliseconds.
  static inline int m_nIMECharWait = 0;

  // Never destroyed: when the display is lost the toolkit calls exit, and the machine then closes
  // its files after this class's members have gone.
  static inline auto& m_setUlvDiskImageMemory = *new std::set<CUlvDiskImageMemory>;
  // Program counters on the log's current line.
  static inline int m_nDebugLogCol = 0;
};

extern CUlvane ulvane;
