// The drives, and the search for a sector on the track under the head.

#include <optional>

#include "machine/PC88Fdc.h"

namespace {

// A first header that claims more sectors than this makes InitTrackInfo give the track up as
// unusable.
constexpr int kMaxSectors = 32;
constexpr int kMaxDTL = 128;
constexpr uint8_t kBadCylinder = 0xFF;

}  // namespace

// With a count of 2, drives 2 and 3 lose their disks and go back to cylinder 0, head 0.
// ClearTrackInfo comes last because it must follow the change of the image pointer.
void CPC88Fdc::SetDriveCount(int nCount) {
  m_nDriveCount = nCount;
  for (int nDrive = nCount; nDrive < kMaxDrives; ++nDrive) {
    m_anPresentCylinderNumber[nDrive] = m_anPresentHeadAddress[nDrive] = 0;
    m_apDiskImage[nDrive] = nullptr;
    ClearTrackInfo(nDrive);
  }
}

// An unknown sector count makes the next SearchTrack read the first header again. The READ
// DIAGNOSTIC image goes too, whichever drive is named, since the drives share one.
void CPC88Fdc::ClearTrackInfo(int nDrive) {
  ReturnToFirstSector(nDrive);
  m_anSectorCount[nDrive] = kUnknown;
  ClearReadDiagInfo();
}

void CPC88Fdc::ReturnToFirstSector(int nDrive) {
  m_anPresentSectorNumber[nDrive] = 0;
  m_awPresentSectorOfs[nDrive] = 0;
}

// The drive number comes from two bits of the command, so it can name a drive beyond the count.
// That reads as an empty drive.
CDiskImage* CPC88Fdc::GetDisk(int nDrive) {
  return nDrive < m_nDriveCount ? m_apDiskImage[nDrive] : nullptr;
}

std::span<uint8_t> CPC88Fdc::GetTrack(int nDrive) {
  const CDiskImage* pDisk = GetDisk(nDrive);
  if (!pDisk) return {};
  return pDisk->GetTrack(m_anPresentCylinderNumber[nDrive], m_anPresentHeadAddress[nDrive]);
}

bool CPC88Fdc::IsWritable(int nDrive) {
  const CDiskImage* pDisk = GetDisk(nDrive);
  return pDisk && !pDisk->m_bWriteProtect;
}

// Staying on the same track returns early and so keeps the sector position: the next search goes
// on from the header that follows, as on a turning disk. A real move forgets what was known of the
// old track.
void CPC88Fdc::DoSeek(int nDrive, int nCylinder, int nHead) {
  int& nPresentCylinder = m_anPresentCylinderNumber[nDrive];
  int& nPresentHead = m_anPresentHeadAddress[nDrive];
  if (nCylinder == kKeep) nCylinder = nPresentCylinder;
  if (nCylinder == nPresentCylinder && nHead == nPresentHead) return;
  nPresentCylinder = nCylinder;
  nPresentHead = nHead;
  ClearTrackInfo(nDrive);
}

// The first header speaks for the whole track.
bool CPC88Fdc::InitTrackInfo(int nDrive) {
  const std::span<const uint8_t> abtTrack = GetTrack(nDrive);
  const std::optional<SSectorHeader> header = SSectorHeader::Read(abtTrack, 0);
  // A count of 0 here, whether stored in the header or forced by an implausible one, marks the
  // track as unusable until ClearTrackInfo is called.
  const bool bPlausible = header && abtTrack.size() > SSectorHeader::kSize &&
                          header->wSectorCount <= kMaxSectors && header->HasUsualMarks();
  m_anSectorCount[nDrive] = bPlausible ? header->wSectorCount : 0;
  return m_anSectorCount[nDrive] > 0;
}

// Has to run before DoSeek or FindSector, which take the drive from m_nExecDrive.
void CPC88Fdc::SetUpExecution() {
  m_nExecDrive = GetCommandDrive();
  m_bExecMFM = m_abtCommands[0] & kCommandMFM;
  m_dwExecDataOfs = 0;
  m_nExecDataSize = 0;
  m_bExecFindDDAM = m_bExecEndOfCylinder = m_bExecMultiTrackMoved = false;
  m_bExecCRCErrorID = m_bExecDataError = false;
  m_bExecSectorFirst = true;
}

// The first sector of the right density is taken and nothing follows it, so EOT and DTL play no
// part.
void CPC88Fdc::BeginSearchForAnySector() {
  SetUpExecution();
  m_bExecMultiTrack = m_bExecSkip = false;
  m_bExecDAM = m_bExecDDAM = true;
  // kAny in m_nExecC makes IsWanted accept the first header it is shown. As m_nExecN is then not
  // 0, TakeSector ignores a DTL left by an earlier command.
  m_nExecC = m_nExecH = m_nExecR = m_nExecN = m_nExecR2 = kAny;
}

// Sets the status bytes whether it succeeds or fails.
bool CPC88Fdc::FindSector() {
  ESearch search = SearchTrack();
  // A multi-track command that finds no match on head 0 tries once more on head 1. A failed search
  // does not move on, and EndTransfer uses the flag to put the head back.
  m_bExecMultiTrackMoved =
      search == ESearch::kAbsent && m_bExecMultiTrack && m_anPresentHeadAddress[m_nExecDrive] == 0;
  if (m_bExecMultiTrackMoved) {
    m_nExecR2 = 1;
    DoSeek(m_nExecDrive, kKeep, 1);
    search = SearchTrack();
  }
  return search == ESearch::kFound;
}

// One revolution, from where the last search stopped.
CPC88Fdc::ESearch CPC88Fdc::SearchTrack() {
  const auto FailAsUnformatted = [] {
    ReturnToFirstSector(m_nExecDrive);
    SetAbnormalStatus(kST1NoData | kST1MissingAddressMark, kST2MissingDataMark);
    return ESearch::kFailed;
  };
  if (!GetDisk(m_nExecDrive)) return FailAsUnformatted();
  if (m_anSectorCount[m_nExecDrive] == kUnknown) InitTrackInfo(m_nExecDrive);
  if (m_anSectorCount[m_nExecDrive] == 0) return FailAsUnformatted();

  // Assumes that there is no usable mark until a header of the right density has passed.
  uint8_t btST2 = kST2MissingDataMark;
  for (int n = 0; n < m_anSectorCount[m_nExecDrive]; ++n) {
    // Kept because PassSector moves the position on before the header is judged. Thus the next
    // search starts behind this sector, whether it was taken or not.
    const uint32_t dwOffset = m_awPresentSectorOfs[m_nExecDrive];
    const auto header = SSectorHeader::Read(GetTrack(m_nExecDrive), dwOffset);
    if (!header) return FailAsUnformatted();
    PassSector(*header);
    if (header->IsDoubleDensity() != m_bExecMFM) continue;
    btST2 &= ~kST2MissingDataMark;
    if (IsWanted(*header, btST2)) {
      return TakeSector(*header, dwOffset) ? ESearch::kFound : ESearch::kFailed;
    }
  }
  SetAbnormalStatus(kST1EndOfCylinder | kST1NoData, btST2);
  return ESearch::kAbsent;
}

void CPC88Fdc::PassSector(const SSectorHeader& header) {
  m_awPresentSectorOfs[m_nExecDrive] += SSectorHeader::kSize + header.wDataSize;
  if (++m_anPresentSectorNumber[m_nExecDrive] >= m_anSectorCount[m_nExecDrive]) {
    ReturnToFirstSector(m_nExecDrive);
  }
}

// A header of another cylinder is noted in btST2.
bool CPC88Fdc::IsWanted(const SSectorHeader& header, uint8_t& btST2) {
  if (m_nExecC == kAny) return true;
  if (header.btC != m_nExecC) {
    btST2 |= header.btC == kBadCylinder ? kST2BadCylinder : kST2WrongCylinder;
    return false;
  }
  if (header.btH != m_nExecH || header.btR != m_nExecR || header.btN != m_nExecN) return false;
  // A sector with the unsuitable mark is still taken unless the skip bit is set. The flag makes
  // GetControlMark report it in ST2.
  if (header.IsDeleted() ? m_bExecDDAM : m_bExecDAM) return true;
  m_bExecFindDDAM = true;
  return !m_bExecSkip;
}

bool CPC88Fdc::TakeSector(const SSectorHeader& header, uint32_t dwHeaderOfs) {
  if (header.HasIDError()) {
    m_bExecCRCErrorID = true;
    SetAbnormalStatus(kST1EndOfCylinder | kST1DataError, 0);
    return false;
  }
  // IsDataFieldUsable checks this offset and size, so both must be set before it is called.
  m_dwExecDataOfs = dwHeaderOfs + SSectorHeader::kSize;
  const bool bUseDTL = m_nExecN == 0 && m_nExecDTL > 0 && m_nExecDTL <= kMaxDTL;
  m_nExecDataSize = bUseDTL ? m_nExecDTL : header.wDataSize;
  if (!IsDataFieldUsable(header)) {
    SetDataError();
    return false;
  }
  // A search for any sector reports the ID it found; a search for a given one reports the ID that
  // should come next.
  if (m_nExecC == kAny) {
    m_nExecC = header.btC;
    m_nExecH = header.btH;
    m_nExecR = header.btR;
    m_nExecN = header.btN;
  } else {
    AdvanceWantedID();
  }
  SetNormalStatus(GetControlMark());
  return true;
}

bool CPC88Fdc::IsDataFieldUsable(const SSectorHeader& header) {
  // Protected disks carry IDs with no data behind them, and READ ID must see those.
  if (m_command.transfer == ETransfer::kNone) return true;
  // A DTL longer than the sector would write over the next header and lose the rest of the track.
  if (m_command.transfer == ETransfer::kWrite && m_nExecDataSize > header.wDataSize) return false;
  // A data field may end exactly at the end of the track.
  return header.wDataSize > 0 && m_dwExecDataOfs + m_nExecDataSize <= GetTrack(m_nExecDrive).size();
}

// With EOT 16 and multi-track, C5 H0 R16 is followed by C5 H1 R1, and C5 H1 R16 by C6 H0 R1.
// Without multi-track, R16 leads to R1 of the next cylinder and H stays.
void CPC88Fdc::AdvanceWantedID() {
  if (++m_nExecR > m_nExecEOT) {
    m_nExecR = 1;
    if (!m_bExecMultiTrack || m_nExecH != 0) ++m_nExecC;
    if (m_bExecMultiTrack) m_nExecH = m_nExecH == 0 ? 1 : 0;
  }
  // On a track of 16 sectors the 16th find raises the count from 16 to 17. That ends the cylinder,
  // except on head 0 of a multi-track command, where the count restarts for the other side.
  if (++m_nExecR2 <= m_anSectorCount[m_nExecDrive]) return;
  if (m_bExecMultiTrack && m_anPresentHeadAddress[m_nExecDrive] == 0) {
    m_nExecR2 = 1;
  } else {
    m_bExecEndOfCylinder = true;
  }
}

void CPC88Fdc::ReadID() {
  BeginSearchForAnySector();
  DoSeek(m_nExecDrive, kKeep, GetCommandHead());
  // The result can be ignored, because the status bytes are set either way.
  FindSector();
  EnterResultPhase();
}
