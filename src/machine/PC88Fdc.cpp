// The controller's ports and phases, and the commands that move no data.

#include "machine/PC88Fdc.h"

#include <algorithm>
#include <utility>

namespace {

// The value that ArmInterrupt counts from unless m_nInterruptDelay is changed; at zero or below,
// requests are raised at once.
constexpr int kInterruptDelay = 50;

constexpr uint8_t kST3TwoSided = 0x08;
constexpr uint8_t kST3Track0 = 0x10;
constexpr uint8_t kST3Ready = 0x20;
constexpr uint8_t kST3WriteProtected = 0x40;
constexpr uint8_t kST3Fault = 0x80;

}  // namespace

void CPC88Fdc::Initialize() {
  // Head positions are set here and not in Reset, so a reset leaves the heads where they are.
  m_anPresentCylinderNumber.fill(0);
  m_anPresentHeadAddress.fill(0);
  for (int nDrive = 0; nDrive < kMaxDrives; ++nDrive) {
    ClearTrackInfo(nDrive);
  }
  m_nInterruptDelay = kInterruptDelay;
}

void CPC88Fdc::Reset() {
  m_btDataReg = 0;
  m_nStepRateTime = m_nHeadLoadTime = m_nHeadUnloadTime = 0;
  m_bNonDMAMode = true;
  ClearReadDiagInfo();
  EnterCommandPhase();
  m_bFdcInterruptRequest = false;
  m_nInterruptWait = 0;
}

void CPC88Fdc::WriteDataReg(uint8_t btData) {
  SetInterruptRequest(false);
  m_btDataReg = btData;
  // Writing during the result phase gives up the unread results, and the same byte then counts as
  // the first of a new command.
  if (m_nPhase == EPhase::kResult) EnterCommandPhase();
  if (m_nPhase == EPhase::kCommand) {
    TakeCommandByte(btData);
  } else if (m_command.transfer == ETransfer::kWrite) {
    WriteSectorByte(btData);
  } else if (m_command.transfer == ETransfer::kScan) {
    ScanSectorByte(btData);
  } else if (m_command.transfer == ETransfer::kFormat) {
    WriteFormatByte(btData);
  }
}

uint8_t CPC88Fdc::ReadDataReg() {
  SetInterruptRequest(false);
  if (m_nPhase == EPhase::kResult) {
    m_btDataReg = m_abtResults[m_nResultPtr];
    // Taking the last result opens the command phase, but m_btDataReg keeps the value, so a
    // further read returns it again.
    if (++m_nResultPtr == m_nResultCount) EnterCommandPhase();
  } else if (m_nPhase == EPhase::kExecution) {
    if (m_command.transfer == ETransfer::kRead) m_btDataReg = ReadSectorByte();
    if (m_command.transfer == ETransfer::kDiagnostic) m_btDataReg = ReadDiagnosticByte();
  }
  return m_btDataReg;
}

void CPC88Fdc::TerminalCount() {
  const bool bExecuting = m_nPhase == EPhase::kExecution;
  // m_command outlives its command until the next one's first byte arrives, which is how a late
  // pulse can still be matched to its transfer.
  switch (m_command.transfer) {
    case ETransfer::kRead:
    case ETransfer::kWrite:
      // The real chip takes a while to reach the next sector and this one takes none, so a pulse
      // that follows a sector's last byte is in time even if the command has already ended.
      if (bExecuting || (m_nPhase == EPhase::kResult && m_nResultPtr == 0 && m_bExecSectorFirst)) {
        EndTransfer();
      }
      break;
    case ETransfer::kScan:
      if (bExecuting && !m_bExecSectorFirst) EndScannedSector();
      break;
    case ETransfer::kFormat:
      if (bExecuting) EnterResultPhase();
      break;
    case ETransfer::kDiagnostic:
      if (bExecuting) {
        ClearReadDiagInfo();
        EnterResultPhase();
      }
      break;
    case ETransfer::kNone:
      break;
  }
}

// Looks up the command by its code bits alone; the other bits of the byte stay in m_abtCommands
// for the handlers. nLength counts this first byte too, so an unknown code, given length 1, is
// rejected without waiting for parameters.
CPC88Fdc::SCommand CPC88Fdc::DecodeCommand(uint8_t btFirst) {
  static constexpr SCommand kCommands[] = {
      {ECommand::kReadDiagnostic, 9, StartReadDiagnostic, ETransfer::kDiagnostic},
      {ECommand::kSpecify, 3, Specify, ETransfer::kNone},
      {ECommand::kSenseDriveStatus, 2, SenseDriveStatus, ETransfer::kNone},
      {ECommand::kWriteData, 9, StartTransfer, ETransfer::kWrite},
      {ECommand::kReadData, 9, StartTransfer, ETransfer::kRead},
      {ECommand::kRecalibrate, 2, Seek, ETransfer::kNone},
      {ECommand::kSenseInterruptStatus, 1, SenseInterruptStatus, ETransfer::kNone},
      {ECommand::kWriteDeletedData, 9, StartTransfer, ETransfer::kWrite},
      {ECommand::kReadID, 2, ReadID, ETransfer::kNone},
      {ECommand::kReadDeletedData, 9, StartTransfer, ETransfer::kRead},
      {ECommand::kFormat, 6, StartFormat, ETransfer::kFormat},
      {ECommand::kSeek, 3, Seek, ETransfer::kNone},
      {ECommand::kScanEqual, 9, StartTransfer, ETransfer::kScan},
      {ECommand::kScanLowOrEqual, 9, StartTransfer, ETransfer::kScan},
      {ECommand::kScanHighOrEqual, 9, StartTransfer, ETransfer::kScan},
  };
  const auto code = static_cast<ECommand>(btFirst & kCommandCode);
  for (const SCommand& command : kCommands) {
    if (command.code == code) return command;
  }
  return {code, 1, RejectCommand, ETransfer::kNone};
}

void CPC88Fdc::TakeCommandByte(uint8_t btData) {
  m_btStatusReg |= kStatusBusy;
  if (m_nCommandCount == 0) m_command = DecodeCommand(btData);
  m_abtCommands[m_nCommandCount] = btData;
  // The byte is stored before the handler starts, since handlers read m_abtCommands. The count is
  // not cleared here: a handler has to leave the command phase or call EnterCommandPhase, or the
  // next byte would be taken as one more parameter. SEEK, of length 3, starts on its third byte.
  if (++m_nCommandCount == m_command.nLength) m_command.pStart();
}

void CPC88Fdc::EnterCommandPhase() {
  m_nPhase = EPhase::kCommand;
  m_btStatusReg = kStatusReady;
  m_nCommandCount = 0;
}

void CPC88Fdc::EnterExecutionPhase() {
  m_nPhase = EPhase::kExecution;
  const bool bToCpu =
      m_command.transfer == ETransfer::kRead || m_command.transfer == ETransfer::kDiagnostic;
  m_btStatusReg = kStatusReady | kStatusBusy | kStatusExecution | (bToCpu ? kStatusToCpu : 0);
  ArmInterrupt();
}

void CPC88Fdc::EnterResultPhase() {
  OfferResults({m_abtST[0], m_abtST[1], m_abtST[2], m_nExecC, m_nExecH, m_nExecR, m_nExecN});
  ArmInterrupt();
}

void CPC88Fdc::OfferResults(std::initializer_list<int> listResults) {
  m_nPhase = EPhase::kResult;
  m_btStatusReg = kStatusReady | kStatusBusy | kStatusToCpu;
  // The list must not be empty, because ReadDataReg delivers a byte before it compares the pointer
  // with the count. Results beyond the buffer's size are dropped.
  m_nResultCount = std::min(listResults.size(), m_abtResults.size());
  std::copy_n(listResults.begin(), m_nResultCount, m_abtResults.begin());
  m_nResultPtr = 0;
}

void CPC88Fdc::ArmInterrupt() {
  m_nInterruptWait = m_nInterruptDelay;
  // With a positive delay this withdraws any pending request, so that raising it later is a change
  // and reaches the callback.
  SetInterruptRequest(m_nInterruptWait <= 0);
}

void CPC88Fdc::SetInterruptRequest(bool bRequest) {
  if (std::exchange(m_bFdcInterruptRequest, bRequest) != bRequest) m_pIntVectChangeCallback();
}

uint8_t CPC88Fdc::GetUnitStatus() {
  // The drive number is checked before it indexes the image array, as a command can name a drive
  // that is not fitted.
  if (m_nExecDrive >= m_nDriveCount) return kST0EquipmentCheck | kST0NotReady | m_nExecDrive;
  if (!m_apDiskImage[m_nExecDrive]) return kST0NotReady | m_nExecDrive;
  return (m_anPresentHeadAddress[m_nExecDrive] ? kUnitHead : 0) | m_nExecDrive;
}

void CPC88Fdc::SetNormalStatus(uint8_t btST2) {
  SetAbnormalStatus(0, btST2);
  // Only the abnormal bit is taken back; the unit and not-ready bits from GetUnitStatus stay.
  m_abtST[0] &= ~kST0Abnormal;
}

void CPC88Fdc::SetAbnormalStatus(uint8_t btST1, uint8_t btST2) {
  m_abtST[0] = kST0Abnormal | GetUnitStatus();
  m_abtST[1] = btST1;
  m_abtST[2] = btST2;
}

void CPC88Fdc::Specify() {
  // Bytes 0xCF and 0x03 give a step rate of 12, head unload 15, head load 1 and non-DMA mode. The
  // command has no results and arms no interrupt.
  m_nStepRateTime = m_abtCommands[1] >> 4;
  m_nHeadUnloadTime = m_abtCommands[1] & 0x0F;
  m_nHeadLoadTime = m_abtCommands[2] >> 1;
  m_bNonDMAMode = m_abtCommands[2] & 0x01;
  EnterCommandPhase();
}

void CPC88Fdc::SenseDriveStatus() {
  const int nDrive = GetCommandDrive();
  DoSeek(nDrive, kKeep, GetCommandHead());
  uint8_t& btST3 = m_abtST[3];
  // A write-protected disk in fitted drive 1, with the head on cylinder 0, ends up as 0x01 | 0x08
  // | 0x20 | 0x40 | 0x10 = 0x79. Without a disk, track 0 is not reported.
  btST3 = nDrive | (nDrive < m_nDriveCount ? kST3TwoSided : kST3Fault);
  if (const CDiskImage* pDisk = GetDisk(nDrive)) {
    btST3 |= kST3Ready;
    if (pDisk->m_bWriteProtect) btST3 |= kST3WriteProtected;
    if (m_anPresentCylinderNumber[nDrive] == 0) btST3 |= kST3Track0;
  }
  OfferResults({btST3});
  ArmInterrupt();
}

// ST0 stays as it is, so asking again gives the same answer.
void CPC88Fdc::SenseInterruptStatus() {
  constexpr uint8_t kReadyChanged = kST0Invalid | kST0Abnormal;
  const uint8_t btST0 = m_abtST[0];
  // Both ready-change bits must be set together: the abnormal bit alone is what a failed transfer
  // leaves, and that is no reason to report here. Unlike the other commands with results, this one
  // arms no interrupt, since it is itself the answer to one.
  if ((btST0 & kReadyChanged) == kReadyChanged || (btST0 & kST0SeekEnd)) {
    OfferResults({btST0, m_anPresentCylinderNumber[btST0 & kUnitDrive]});
  } else {
    OfferResults({kST0Invalid});
  }
}

void CPC88Fdc::Seek() {
  m_nExecDrive = GetCommandDrive();
  // The seek is complete at once, and ST0 keeps its outcome for SenseInterruptStatus to report.
  m_abtST[0] = kST0SeekEnd | m_nExecDrive;
  if (m_nExecDrive < m_nDriveCount) {
    // RECALIBRATE has only two bytes, so m_abtCommands[2] would be left over from an earlier
    // command; it goes to cylinder 0 instead.
    const int nCylinder = m_command.code == ECommand::kSeek ? m_abtCommands[2] : 0;
    DoSeek(m_nExecDrive, nCylinder, GetCommandHead());
  } else {
    m_abtST[0] |= kST0EquipmentCheck;
  }
  // There is no result phase. The controller takes commands again straight away, and the interrupt
  // follows on its own.
  EnterCommandPhase();
  ArmInterrupt();
}

void CPC88Fdc::RejectCommand() {
  // The code goes out without being stored in m_abtST, so the outcome of an earlier seek can still
  // be asked for.
  OfferResults({kST0Invalid});
  ArmInterrupt();
}
