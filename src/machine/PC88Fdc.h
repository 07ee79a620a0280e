// The disk unit's floppy-disk controller, a uPD765 in non-DMA mode, with up to four drives.
//   port F8h in    terminal count
//   port FAh in    main status register
//   port FBh       data register: command bytes, sector data, result bytes
// It works directly on the d88 image and never reaches outside the track under the head.
// Not modelled: rotation, seek and head-load times; every interrupt comes after one fixed delay.

#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <list>
#include <span>
#include <vector>

#include "machine/media/DiskImage.h"
#include "machine/media/SectorHeader.h"

class CPC88Fdc {
 public:
  static constexpr int kMaxDrives = 4;

  static void Initialize();
  // The drives keep their disks and their positions.
  static void Reset();

  static void WriteDataReg(uint8_t btData);
  static uint8_t ReadDataReg();
  static void TerminalCount();

  // Counts clocks of the disk unit's CPU.
  static void Tick(int nClocks) {
    if (m_nInterruptWait > 0 && (m_nInterruptWait -= nClocks) <= 0) [[unlikely]] {
      m_bFdcInterruptRequest = true;
      m_pIntVectChangeCallback();
    }
  }

  // 1 to 4. The drives beyond the count are emptied.
  static void SetDriveCount(int nCount);
  // To be called after every change to m_apDiskImage[nDrive].
  static void ClearTrackInfo(int nDrive);

  static inline int m_nDriveCount = 2;
  static inline std::array<CDiskImage*, kMaxDrives> m_apDiskImage{};

  static inline uint8_t m_btStatusReg = 0;
  static inline bool m_bFdcInterruptRequest = false;
  static inline int m_nInterruptDelay = 0;
  // An interrupt is on its way while this is above 0.
  static inline int m_nInterruptWait = 0;
  static inline void (*m_pIntVectChangeCallback)() = nullptr;

 private:
  enum class EPhase { kCommand = 1, kExecution, kResult };

  enum class ECommand {
    kReadDiagnostic = 0x02,
    kSpecify = 0x03,
    kSenseDriveStatus = 0x04,
    kWriteData = 0x05,
    kReadData = 0x06,
    kRecalibrate = 0x07,
    kSenseInterruptStatus = 0x08,
    kWriteDeletedData = 0x09,
    kReadID = 0x0A,
    kReadDeletedData = 0x0C,
    kFormat = 0x0D,
    kSeek = 0x0F,
    kScanEqual = 0x11,
    kScanLowOrEqual = 0x19,
    kScanHighOrEqual = 0x1D,
  };

  // What the execution phase of a command does with the data register.
  enum class ETransfer { kNone, kRead, kWrite, kScan, kFormat, kDiagnostic };

  enum class ESearch { kFound, kAbsent, kFailed };

  struct SCommand {
    ECommand code;
    int nLength;
    void (*pStart)();
    ETransfer transfer;
  };

  struct CSectorInfo {
    int m_nC, m_nH, m_nR, m_nN;
    bool m_bDeleted;
    int m_nDataOfs;
    int m_nDataSize;
  };

  static constexpr uint8_t kStatusBusy = 0x10;
  static constexpr uint8_t kStatusExecution = 0x20;
  static constexpr uint8_t kStatusToCpu = 0x40;
  static constexpr uint8_t kStatusReady = 0x80;

  static constexpr uint8_t kCommandCode = 0x1F;
  static constexpr uint8_t kCommandSkip = 0x20;
  static constexpr uint8_t kCommandMFM = 0x40;
  static constexpr uint8_t kCommandMultiTrack = 0x80;
  // The second command byte and ST0 share these.
  static constexpr uint8_t kUnitDrive = 0x03;
  static constexpr uint8_t kUnitHead = 0x04;

  static constexpr uint8_t kST0NotReady = 0x08;
  static constexpr uint8_t kST0EquipmentCheck = 0x10;
  static constexpr uint8_t kST0SeekEnd = 0x20;
  static constexpr uint8_t kST0Abnormal = 0x40;
  static constexpr uint8_t kST0Invalid = 0x80;
  static constexpr uint8_t kST1MissingAddressMark = 0x01;
  static constexpr uint8_t kST1NotWritable = 0x02;
  static constexpr uint8_t kST1NoData = 0x04;
  static constexpr uint8_t kST1DataError = 0x20;
  static constexpr uint8_t kST1EndOfCylinder = 0x80;
  static constexpr uint8_t kST2MissingDataMark = 0x01;
  static constexpr uint8_t kST2BadCylinder = 0x02;
  static constexpr uint8_t kST2ScanNotSatisfied = 0x04;
  static constexpr uint8_t kST2ScanHit = 0x08;
  static constexpr uint8_t kST2WrongCylinder = 0x10;
  static constexpr uint8_t kST2DataError = 0x20;
  static constexpr uint8_t kST2ControlMark = 0x40;

  static constexpr int kAny = -1;      // as a wanted C, H, R or N
  static constexpr int kKeep = -1;     // as the cylinder of a seek
  static constexpr int kUnknown = -1;  // as a track's sector count

  // PC88Fdc.cpp: the phases, the status bytes and the commands that move no data.
  static SCommand DecodeCommand(uint8_t btFirst);
  static int GetCommandDrive() { return m_abtCommands[1] & kUnitDrive; }
  static int GetCommandHead() { return m_abtCommands[1] & kUnitHead ? 1 : 0; }
  static void TakeCommandByte(uint8_t btData);
  static void EnterCommandPhase();
  static void EnterExecutionPhase();
  static void EnterResultPhase();
  static void OfferResults(std::initializer_list<int> listResults);
  static void ArmInterrupt();
  static void SetInterruptRequest(bool bRequest);
  static uint8_t GetUnitStatus();
  static void SetNormalStatus(uint8_t btST2);
  static void SetAbnormalStatus(uint8_t btST1, uint8_t btST2);
  static void Specify();
  static void SenseDriveStatus();
  static void SenseInterruptStatus();
  static void Seek();
  static void RejectCommand();

  // PC88FdcSearch.cpp: the drives, and finding a sector.
  static void ReturnToFirstSector(int nDrive);
  static CDiskImage* GetDisk(int nDrive);
  static std::span<uint8_t> GetTrack(int nDrive);
  static bool IsWritable(int nDrive);
  static void DoSeek(int nDrive, int nCylinder, int nHead);
  static bool InitTrackInfo(int nDrive);
  static void SetUpExecution();
  static void BeginSearchForAnySector();
  static bool FindSector();
  static ESearch SearchTrack();
  static void PassSector(const SSectorHeader& header);
  static bool IsWanted(const SSectorHeader& header, uint8_t& btST2);
  static bool TakeSector(const SSectorHeader& header, uint32_t dwHeaderOfs);
  static bool IsDataFieldUsable(const SSectorHeader& header);
  static void AdvanceWantedID();
  static uint8_t GetControlMark() { return m_bExecFindDDAM ? kST2ControlMark : 0; }
  static void ReadID();

  // PC88FdcTransfer.cpp: reading, writing and scanning sectors.
  static void StartTransfer();
  static bool FindFirstSector();
  static uint8_t* GetDataByte();
  static uint8_t* NextSectorByte();
  static void SetDataError();
  static uint8_t ReadSectorByte();
  static void WriteSectorByte(uint8_t btData);
  static void ScanSectorByte(uint8_t btData);
  static void GoToNextSector();
  static void EndScannedSector();
  static void EndTransfer();
  static void BackupStatus();
  static void RestoreStatus();

  // PC88FdcTrack.cpp: the two commands that work on a whole track.
  static void StartFormat();
  static bool FormatTrack(int nSectorCount, int nFillByte);
  static void WriteFormatByte(uint8_t btData);
  static void StartReadDiagnostic();
  static bool BuildReadDiagInfo();
  static void BuildTrackImage();
  static uint8_t ReadDiagnosticByte();
  static void ClearReadDiagInfo();

  static inline EPhase m_nPhase = EPhase::kCommand;
  // The row of the command table for the first of m_abtCommands.
  static inline SCommand m_command{};
  static inline uint8_t m_btDataReg = 0;
  static inline std::array<uint8_t, 9> m_abtCommands{};
  static inline int m_nCommandCount = 0;
  static inline std::array<uint8_t, 7> m_abtResults{};
  static inline int m_nResultCount = 0;
  static inline int m_nResultPtr = 0;
  static inline std::array<uint8_t, 4> m_abtST{};

  static inline int m_nStepRateTime = 0;
  static inline int m_nHeadLoadTime = 0;
  static inline int m_nHeadUnloadTime = 0;
  static inline bool m_bNonDMAMode = true;

  static inline std::array<int, kMaxDrives> m_anPresentCylinderNumber{};
  static inline std::array<int, kMaxDrives> m_anPresentHeadAddress{};
  // The header that passes the head next: its number, and its offset in the track.
  static inline std::array<int, kMaxDrives> m_anPresentSectorNumber{};
  static inline std::array<uint32_t, kMaxDrives> m_awPresentSectorOfs{};
  // 0 for a track that cannot be used.
  static inline std::array<int, kMaxDrives> m_anSectorCount{};

  static inline int m_nExecDrive = 0;
  // The ID wanted; once a sector is found, the ID of the one after it.
  static inline int m_nExecC = 0, m_nExecH = 0, m_nExecR = 0, m_nExecN = 0;
  // One more than the number of sectors that this command has found on the track.
  static inline int m_nExecR2 = 0;
  static inline int m_nExecEOT = 0, m_nExecGPL = 0, m_nExecDTL = 0;
  static inline bool m_bExecMFM = false;
  static inline bool m_bExecMultiTrack = false;
  static inline bool m_bExecSkip = false;
  // Whether the normal and the deleted data mark suit the command.
  static inline bool m_bExecDAM = false, m_bExecDDAM = false;
  static inline uint32_t m_dwExecDataOfs = 0;
  static inline int m_nExecDataSize = 0;
  static inline bool m_bExecFindDDAM = false;
  static inline bool m_bExecEndOfCylinder = false;
  static inline bool m_bExecCRCErrorID = false;
  // Between sectors: no byte has been moved since the last search.
  static inline bool m_bExecSectorFirst = false;
  static inline bool m_bExecDataError = false;
  static inline bool m_bExecMultiTrackMoved = false;
  static inline bool m_bScanMatched = false;

  // The state before the search for the next sector, which a terminal count brings back.
  static inline std::array<uint8_t, 4> m_abtSTBackup{};
  static inline int m_nExecCBackup = 0, m_nExecHBackup = 0, m_nExecRBackup = 0, m_nExecNBackup = 0;
  static inline int m_nExecR2Backup = 0;

  static inline std::vector<uint8_t> m_vectReadDiagInfo;
  static inline std::list<CSectorInfo> m_listSectorInfo;
};
