// The whole machine: it owns the two boards and the devices, loads the system files, runs both
// CPUs against one clock, arbitrates their interrupts, and stops and steps them for the debugger.
//
// It knows nothing of the user interface. Before Initialize the application connects a parallel
// device and installs the callbacks here, in CPC88Z80Main, CPC88Pcg and CDiskImageFile; none of
// them is tested for null.

#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>

#include "cpu/Z80Adapter.h"
#include "machine/PC88Calendar.h"
#include "machine/PC88Crtc.h"
#include "machine/PC88Fdc.h"
#include "machine/PC88Opna.h"
#include "machine/PC88Pcg.h"
#include "machine/PC88Ppi.h"
#include "machine/PC88Timer.h"
#include "machine/PC88Usart.h"
#include "machine/PC88Z80Main.h"
#include "machine/PC88Z80Sub.h"
#include "machine/media/DiskImageCollection.h"

class CPC88 {
 public:
  enum EDebugExecMode : int { kDebugNone = -1, kDebugMain, kDebugSub };
  enum EDebugStepMode : int {
    kTrace,  // one instruction
    kStep,   // also runs over calls, DJNZ, HALT and block instructions
    kStep2,  // and over conditional jumps
  };
  // The machine itself reports only kLogInstruction.
  enum EDebugLogEvent : int {
    kLogStart,
    kLogEnd,
    kLogChangeCpu,
    kLogReset,
    kLogMemoryImage,
    kLogInstruction,
  };

  // Loads the system files, of which any may be missing, and gives the settings their defaults.
  static void Initialize();
  // Makes the settings take effect. RAM, the date and the media are kept.
  static void Reset();
  // Runs for so many clocks of the main CPU; what it runs over is taken from the next slice.
  static void Execute(int nClocks);
  // Resets into N-BASIC and starts an n80 file. One that cannot be read changes nothing.
  static bool LoadMemoryImage(const std::string& fstrPath);

  // A byte of the 8x8 text font in use.
  static int PcgCurTextFontRomGet(int nPos);
  static void PpiATNActivate();
  static void IntVectChangeMain();
  static void IntVectChangeSub();

  // Every change of mode leaves the debugged CPU stopped.
  static void SetDebugExecMode(int nMode);
  static void SetDebugStop(bool bStop);
  // Takes the place of Execute while a CPU is debugged and running.
  static void DebugExecute(int nClocks);
  // A step that has to run over something leaves the CPU running, to a temporary breakpoint.
  static void DebugExecuteStepTrace(int nMode);
  static void DebugExecuteStepTraceAbort();
  // Disassembles the instruction at which the stopped CPU stands.
  static void UpdateMnemonic();

  // These mean the main CPU in kDebugMain, and the disk unit's in every other mode.
  static CZ80Adapter* GetDebugAdapter();
  static std::set<uint16_t>& GetBreakPoints();
  static bool IsBreakPoint(uint16_t wAddress);
  static void RegisterBreakPoint(uint16_t wAddress);
  static void RemoveBreakPoint(uint16_t wAddress);
  // Between these two the set holds the user's breakpoints only.
  static void RemoveTmpBreakPoint();
  static void RestoreTmpBreakPoint();

  static inline CPC88Z80Main m_z80Main;
  static inline CPC88Z80Sub m_z80Sub;
  static inline CPC88Timer m_timer;
  static inline CPC88Crtc m_crtc;
  static inline CPC88Usart m_usart;
  static inline CPC88Calendar m_calendar;
  static inline CPC88Opna m_opna;
  static inline CPC88Ppi m_ppi;
  static inline CPC88Fdc m_fdc;
  static inline CPC88Pcg m_pcg;
  static inline std::array<std::set<uint16_t>, 2> m_setBreakPoint;
  // The disk unit runs only if a file was open at the last reset.
  static inline CDiskImageCollection m_dicDisks;

  // Settings.
  static inline int m_nBasicMode = kBasicN88V2;
  static inline bool m_bHighSpeedMode = true;
  static inline int m_nBaseClock = 4;  // in MHz: 4 or 8
  static inline bool m_bHiresolution = true;
  static inline bool m_bWaitEmulation = false;
  static inline bool m_bOldCompatible = false;
  static inline bool m_bPcgEnable = false;
  static inline bool m_bOptionFont = false;
  static inline bool m_bFastROMEmulation = true;

  static inline int m_nDebugExecMode = kDebugNone;
  static inline bool m_bDebugStopped = true;
  // Where the debugged CPU stood when it was last seen stopped.
  static inline uint16_t m_wDebugPC = 0;
  // Set here when the debugger's view may be out of date, cleared by the debugger.
  static inline bool m_bMnemonicUpdated = true;

  // Opens a system file by its bare name, or returns null. The machine closes the stream.
  static inline std::FILE* (*m_pSysFileOpenCallback)(const std::string& strName) = nullptr;
  static inline void (*m_pOutputDebugLogCallback)(int nEvent) = nullptr;

 private:
  // PC88SystemFiles.cpp
  static void LoadSystemFiles();

  // PC88.cpp
  static void ConnectCallbacks();
  static void ResetBoards();
  static void ResetDevices();

  // PC88Execute.cpp
  template <bool kWait>
  static int StepMain();
  template <int kClockRatio>
  static void StepSub();
  template <bool kWait, int kClockRatio>
  static int StepMainAndCatchUp();
  template <bool kWait, int kClockRatio>
  static int StepSubAndCatchUp();
  template <bool kWait>
  static void RunBatch();
  template <bool kWait, int kClockRatio>
  static void RunSlice();
  template <bool kWait, int kClockRatio>
  static int StepDebugged();
  // One instruction of the debugged CPU while the other keeps up; returns the main CPU's clocks.
  static int StepDebuggedCpu();

  // PC88Debug.cpp
  static void InitializeDebug();
  static void SetFastROMEmulation(bool bEnable);
  static void RunThroughInterrupt(int nMode);
  static void RunToNextInstruction(int nMode);
  static bool InsertTmpBreakPoint(uint16_t wAddress);

  static inline bool m_bSubSystemDisable = false;
  static inline int m_nIntVect = -1;
  // Both in clocks of the main CPU: what is left of the slice, and how far the disk unit lags.
  static inline int m_nLeftClock = 0;
  static inline int m_nLeftClockSub = 0;

  static inline bool m_bFastROMEmulationBackup = true;
  // The instruction at m_wDebugPC: where it ends, and which steps run over it.
  static inline uint16_t m_wDebugPCNext = 0;
  static inline bool m_bDebugStepExecuteOpCode = false;
  static inline bool m_bDebugStepExecuteOpCode2 = false;
  static inline int m_nDebugStepMode = kTrace;
  // An interrupt that came during a step is being run through, and a step is running over an
  // instruction: each has the address at which it ends, knows whether the breakpoint there is its
  // own, and whether that is out of the set while the user edits the breakpoints.
  static inline bool m_bDebugTraceInt = false;
  static inline uint16_t m_wDebugPCTraceInt = 0;
  static inline bool m_bDebugTraceIntBreakPoint = false;
  static inline bool m_bDebugTraceIntBreakPointOut = false;
  static inline bool m_bDebugStepWait = false;
  static inline uint16_t m_wDebugPCStepWait = 0;
  static inline bool m_bDebugStepWaitBreakPoint = false;
  static inline bool m_bDebugStepWaitBreakPointOut = false;
};
