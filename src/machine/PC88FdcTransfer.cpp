// Reading, writing and scanning sectors, a byte for each access to the data register.

#include "machine/PC88Fdc.h"

namespace {

enum EParameter { kC = 2, kH, kR, kN, kEOT, kGPL, kDTL };

constexpr uint8_t kScanWildcard = 0xFF;

}  // namespace

void CPC88Fdc::StartTransfer() {
  SetUpExecution();
  m_bExecMultiTrack = m_abtCommands[0] & kCommandMultiTrack;
  m_bExecSkip = m_abtCommands[0] & kCommandSkip;
  m_bExecDDAM =
      m_command.code == ECommand::kReadDeletedData || m_command.code == ECommand::kWriteDeletedData;
  m_bExecDAM = !m_bExecDDAM;
  m_nExecC = m_abtCommands[kC];
  m_nExecH = m_abtCommands[kH];
  m_nExecR = m_abtCommands[kR];
  m_nExecN = m_abtCommands[kN];
  m_nExecEOT = m_abtCommands[kEOT];
  m_nExecGPL = m_abtCommands[kGPL];
  m_nExecDTL = m_abtCommands[kDTL];
  m_nExecR2 = 1;
  m_bScanMatched = false;
  if (FindFirstSector()) {
    EnterExecutionPhase();
  } else {
    // A terminal count must bring back this failure, and not an earlier command's success.
    BackupStatus();
    EnterResultPhase();
  }
}

bool CPC88Fdc::FindFirstSector() {
  if (m_command.transfer == ETransfer::kWrite && !IsWritable(m_nExecDrive)) {
    SetAbnormalStatus(kST1NotWritable, kST2MissingDataMark);
    return false;
  }
  BackupStatus();
  DoSeek(m_nExecDrive, kKeep, GetCommandHead());
  return FindSector();
}

// Null if the disk has been changed since the track was read: the offset means nothing on another.
uint8_t* CPC88Fdc::GetDataByte() {
  const std::span<uint8_t> abtTrack = GetTrack(m_nExecDrive);
  const bool bPresent = m_anSectorCount[m_nExecDrive] > 0 && m_dwExecDataOfs < abtTrack.size();
  return bPresent ? &abtTrack[m_dwExecDataOfs] : nullptr;
}

// Uses up one byte of the sector. From a data error on it gives null, and the disk is left alone.
uint8_t* CPC88Fdc::NextSectorByte() {
  m_bExecSectorFirst = false;
  --m_nExecDataSize;
  if (m_bExecDataError) return nullptr;
  uint8_t* pbtByte = GetDataByte();
  if (!pbtByte || (m_command.transfer == ETransfer::kWrite && !IsWritable(m_nExecDrive))) {
    SetDataError();
    return nullptr;
  }
  ++m_dwExecDataOfs;
  return pbtByte;
}

void CPC88Fdc::SetDataError() {
  m_bExecDataError = true;
  m_bExecEndOfCylinder = false;
  SetAbnormalStatus(kST1DataError, kST2DataError | kST2MissingDataMark | GetControlMark());
}

uint8_t CPC88Fdc::ReadSectorByte() {
  const uint8_t* pbtByte = NextSectorByte();
  if (m_nExecDataSize == 0) {
    if (pbtByte) {
      GoToNextSector();
    } else {
      EnterResultPhase();
    }
  }
  return pbtByte ? *pbtByte : 0;
}

// The header is left alone: writing neither sets nor clears the deleted mark.
void CPC88Fdc::WriteSectorByte(uint8_t btData) {
  if (uint8_t* pbtByte = NextSectorByte()) *pbtByte = btData;
  if (m_nExecDataSize > 0) return;
  if (m_bExecDataError || m_bExecEndOfCylinder) {
    EnterResultPhase();
  } else {
    GoToNextSector();
  }
}

void CPC88Fdc::ScanSectorByte(uint8_t btData) {
  if (m_bExecSectorFirst) m_bScanMatched = true;
  const uint8_t* pbtByte = NextSectorByte();
  if (pbtByte && btData != kScanWildcard) {
    if (*pbtByte < btData && m_command.code != ECommand::kScanLowOrEqual) m_bScanMatched = false;
    if (*pbtByte > btData && m_command.code != ECommand::kScanHighOrEqual) m_bScanMatched = false;
  }
  if (m_nExecDataSize == 0) EndScannedSector();
}

void CPC88Fdc::EndScannedSector() {
  m_nExecDataSize = 0;
  if (m_bExecDataError) {
    EnterResultPhase();
  } else if (m_bScanMatched || m_bExecEndOfCylinder) {
    SetNormalStatus(m_bScanMatched ? kST2ScanHit : kST2ScanNotSatisfied);
    EnterResultPhase();
  } else {
    GoToNextSector();
  }
}

// Whether the program wants another sector is not known yet, so all this can be undone.
void CPC88Fdc::GoToNextSector() {
  m_bExecSectorFirst = true;
  BackupStatus();
  if (m_bExecEndOfCylinder) {
    SetAbnormalStatus(0, GetControlMark());
    EnterResultPhase();
  } else if (!FindSector()) {
    EnterResultPhase();
  }
}

void CPC88Fdc::EndTransfer() {
  if (m_bExecSectorFirst) {
    if (m_bExecMultiTrackMoved) DoSeek(m_nExecDrive, kKeep, 0);
    RestoreStatus();
  }
  EnterResultPhase();
}

void CPC88Fdc::BackupStatus() {
  m_abtSTBackup = m_abtST;
  m_nExecCBackup = m_nExecC;
  m_nExecHBackup = m_nExecH;
  m_nExecRBackup = m_nExecR;
  m_nExecNBackup = m_nExecN;
  m_nExecR2Backup = m_nExecR2;
}

void CPC88Fdc::RestoreStatus() {
  m_abtST = m_abtSTBackup;
  m_nExecC = m_nExecCBackup;
  m_nExecH = m_nExecHBackup;
  m_nExecR = m_nExecRBackup;
  m_nExecN = m_nExecNBackup;
  m_nExecR2 = m_nExecR2Backup;
}
