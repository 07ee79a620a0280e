// The commands that work on a whole track: FORMAT A TRACK and READ DIAGNOSTIC.

#include <algorithm>

#include "machine/PC88Fdc.h"

namespace {

// Positions in m_abtCommands, where bytes 0 and 1 hold the command code and the unit.
enum EFormatParameter { kN = 2, kSectorCount, kGPL, kFillByte };

constexpr int kMaxFormatN = 6;
// Fills the ID fields until the program's own bytes arrive through WriteFormatByte.
constexpr uint8_t kUnsetID = 0xFF;

constexpr uint8_t kIndexPrefix = 0xC2;
constexpr uint8_t kFieldPrefix = 0xA1;
constexpr uint8_t kIndexMark = 0xFC;
constexpr uint8_t kIDMark = 0xFE;
constexpr uint8_t kDataMark = 0xFB;
constexpr uint8_t kDeletedDataMark = 0xF8;
constexpr int kCrcSize = 2;

// What lies between the fields of a track, in bytes.
struct STrackLayout {
  uint8_t btGapByte;
  int nGap4a, nSync, nMarkPrefix, nGap1, nGap2;
  // In double density N = 1 gives 54 bytes, and N = 3 or more gives 116.
  std::array<int, 4> anGap3;  // by N; the last serves for larger sectors too
  int nTrailer;
};

constexpr STrackLayout kDoubleDensityLayout = {0x4E, 80, 12, 3, 50, 22, {24, 54, 84, 116}, 80};
constexpr STrackLayout kSingleDensityLayout = {0xFF, 40, 6, 0, 26, 11, {27, 42, 58, 74}, 40};

int GetSectorSize(int nN) { return 128 << nN; }

}  // namespace

// The complete layout is written to the image before the execution phase starts; the program's
// bytes then replace the IDs alone. On failure the command's own parameters are returned as the
// last four result bytes, so EnterResultPhase is not used.
void CPC88Fdc::StartFormat() {
  SetUpExecution();
  m_nExecN = m_abtCommands[kN];
  m_nExecGPL = m_abtCommands[kGPL];
  // The number of bytes the program has to send: 16 sectors of four ID bytes make 64.
  m_nExecDataSize = m_abtCommands[kSectorCount] * SSectorHeader::kIDSize;
  DoSeek(m_nExecDrive, kKeep, GetCommandHead());
  if (FormatTrack(m_abtCommands[kSectorCount], m_abtCommands[kFillByte])) {
    SetNormalStatus(0);
    EnterExecutionPhase();
  } else {
    SetAbnormalStatus(kST1NotWritable, 0);
    OfferResults({m_abtST[0], m_abtST[1], m_abtST[2], m_abtCommands[kN],
                  m_abtCommands[kSectorCount], m_abtCommands[kGPL], m_abtCommands[kFillByte]});
    ArmInterrupt();
  }
}

// An image never grows, so the new layout has to fit in the room that the track already has.
bool CPC88Fdc::FormatTrack(int nSectorCount, int nFillByte) {
  ClearTrackInfo(m_nExecDrive);
  // N is checked before GetSectorSize shifts by it, and nothing on the disk has been touched yet.
  if (!IsWritable(m_nExecDrive) || m_nExecN > kMaxFormatN || nSectorCount == 0) return false;
  const int nDataSize = GetSectorSize(m_nExecN);
  const int nPitch = SSectorHeader::kSize + nDataSize;
  const std::span<uint8_t> abtTrack = GetTrack(m_nExecDrive);
  // With N = 1 a sector takes a 16-byte header and 256 bytes of data, so 16 sectors need 272 * 16
  // = 4352 bytes.
  if (std::ssize(abtTrack) < nPitch * nSectorCount) return false;

  const SSectorHeader header = {
      .btC = kUnsetID,
      .btH = kUnsetID,
      .btR = kUnsetID,
      .btN = kUnsetID,
      .wSectorCount = static_cast<uint16_t>(nSectorCount),
      .btDensity = m_bExecMFM ? SSectorHeader::kDoubleDensity : SSectorHeader::kSingleDensity,
      .btDataMark = SSectorHeader::kNormalData,
      .btStatus = 0,
      .wDataSize = static_cast<uint16_t>(nDataSize),
  };
  std::fill(abtTrack.begin(), abtTrack.end(), 0);
  for (int n = 0; n < nSectorCount; ++n) {
    const std::span<uint8_t> abtSector = abtTrack.subspan(n * nPitch, nPitch);
    header.Write(abtSector.first<SSectorHeader::kSize>());
    std::fill(abtSector.begin() + SSectorHeader::kSize, abtSector.end(), nFillByte);
  }
  // The sector count must be known again before the IDs arrive, since GetDataByte gives null while
  // it is unknown.
  return InitTrackInfo(m_nExecDrive);
}

void CPC88Fdc::WriteFormatByte(uint8_t btData) {
  --m_nExecDataSize;
  uint8_t* pbtByte = GetDataByte();
  // After an error the remaining bytes are still counted but no longer stored, so the command ends
  // after the same number of writes.
  if (!m_bExecDataError && !(pbtByte && IsWritable(m_nExecDrive))) {
    m_bExecDataError = true;
    SetAbnormalStatus(kST1NotWritable, 0);
  }
  if (!m_bExecDataError) {
    *pbtByte = btData;
    ++m_dwExecDataOfs;
    // The count has already gone down, so a remainder of 0 means that an ID is complete. With N =
    // 1 the offset then goes from 4 by 16 - 4 + 256 to 272, the next header.
    if (m_nExecDataSize % SSectorHeader::kIDSize == 0) {
      m_dwExecDataOfs += SSectorHeader::kSize - SSectorHeader::kIDSize + GetSectorSize(m_nExecN);
    }
  }
  if (m_nExecDataSize == 0) EnterResultPhase();
}

void CPC88Fdc::StartReadDiagnostic() {
  if (BuildReadDiagInfo()) {
    EnterExecutionPhase();
  } else {
    EnterResultPhase();
  }
}

// The command selects no head, and shows the track as if it held its first sector alone.
bool CPC88Fdc::BuildReadDiagInfo() {
  BeginSearchForAnySector();
  // Winds the track back so that the search begins at its first header, and drops the previous
  // image. It needs the drive that the line above has set.
  ClearTrackInfo(m_nExecDrive);
  if (!FindSector()) return false;
  // FindSector has just read this header, so it is there. TakeSector left the offset right behind
  // it.
  const auto header =
      SSectorHeader::Read(GetTrack(m_nExecDrive), m_dwExecDataOfs - SSectorHeader::kSize);
  m_listSectorInfo.push_back({m_nExecC, m_nExecH, m_nExecR, m_nExecN, header->IsDeleted(),
                              static_cast<int>(m_dwExecDataOfs), m_nExecDataSize});
  BuildTrackImage();
  return true;
}

// Leaves the read position at the first sector's first data byte.
void CPC88Fdc::BuildTrackImage() {
  // The single-density layout has no prefix bytes, so its marks follow the sync bytes directly.
  const STrackLayout& layout = m_bExecMFM ? kDoubleDensityLayout : kSingleDensityLayout;
  std::vector<uint8_t>& vectImage = m_vectReadDiagInfo;
  const auto Fill = [&](int nCount, int nByte) {
    vectImage.insert(vectImage.end(), nCount, nByte);
  };
  const auto AddMark = [&](uint8_t btPrefix, uint8_t btMark) {
    Fill(layout.nSync, 0);
    Fill(layout.nMarkPrefix, btPrefix);
    Fill(1, btMark);
  };

  Fill(layout.nGap4a, layout.btGapByte);
  AddMark(kIndexPrefix, kIndexMark);
  Fill(layout.nGap1, layout.btGapByte);
  for (const CSectorInfo& sector : m_listSectorInfo) {
    AddMark(kFieldPrefix, kIDMark);
    for (const int nByte : {sector.m_nC, sector.m_nH, sector.m_nR, sector.m_nN}) {
      Fill(1, nByte);
    }
    // The CRC bytes are placeholders; none is calculated.
    Fill(kCrcSize, 0);
    Fill(layout.nGap2, layout.btGapByte);
    AddMark(kFieldPrefix, sector.m_bDeleted ? kDeletedDataMark : kDataMark);
    // From here on the offset counts within the built image and not within the track. In double
    // density it is 146 bytes of lead-in, 44 for the ID field and its gap, and 16 for the data
    // mark: 206.
    if (&sector == &m_listSectorInfo.front()) m_dwExecDataOfs = vectImage.size();
    const auto abtData = GetTrack(m_nExecDrive).subspan(sector.m_nDataOfs, sector.m_nDataSize);
    vectImage.insert(vectImage.end(), abtData.begin(), abtData.end());
    Fill(kCrcSize, 0);
    Fill(layout.anGap3[std::min<size_t>(sector.m_nN, layout.anGap3.size() - 1)], layout.btGapByte);
  }
  Fill(layout.nTrailer, 0);
}

uint8_t CPC88Fdc::ReadDiagnosticByte() {
  // A change of disk in any drive drops the image.
  if (!GetDisk(m_nExecDrive) || m_vectReadDiagInfo.empty()) {
    SetDataError();
    return 0;
  }
  const uint8_t btData = m_vectReadDiagInfo[m_dwExecDataOfs];
  // Reading wraps from the end of the image to its start, and nothing here ends the execution
  // phase.
  m_dwExecDataOfs = (m_dwExecDataOfs + 1) % m_vectReadDiagInfo.size();
  return btData;
}

void CPC88Fdc::ClearReadDiagInfo() {
  m_vectReadDiagInfo.clear();
  m_listSectorInfo.clear();
}
