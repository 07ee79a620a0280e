// Playing, winding and recording a tape.

#include "machine/media/TapeImage.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "support/File.h"

namespace {

// A carrier tag holds whole waves: space is 1200 Hz and mark 2400 Hz.
constexpr int kTicksPerSpaceWave = 4;
constexpr int kTicksPerMarkWave = 2;

CTapeImage::EResult ToResult(NFile::EResult result) {
  if (result == NFile::EResult::kOk) return CTapeImage::kOk;
  return result == NFile::EResult::kTransferFailed ? CTapeImage::kTransferFailed
                                                   : CTapeImage::kOpenFailed;
}

}  // namespace

// A file can give any time at all. Sums are made in 64 bits and stop at the limits of an int.
int CTapeImage::ClampTick(int64_t nTick) {
  return std::clamp<int64_t>(nTick, std::numeric_limits<int>::min(),
                             std::numeric_limits<int>::max());
}

CTapeImage::EResult CTapeImage::ReadFile(const std::string& fstrPath,
                                         std::vector<uint8_t>& vectFile) {
  // Reading up to one byte over the limit tells a file that is too large from one that just fits.
  const EResult result = ToResult(NFile::Read(fstrPath, vectFile, kMaxFileSize + 1));
  return vectFile.size() > kMaxFileSize ? kTransferFailed : result;
}

CTapeImage::EResult CTapeImage::WriteFile(const std::string& fstrPath,
                                          std::span<const uint8_t> abtFile) {
  return ToResult(NFile::Replace(fstrPath, abtFile));
}

// Every loader ends here. On failure this drops the tags and bytes read so far; on success the
// blocks must be found before the tape can play.
CTapeImage::EResult CTapeImage::FinishLoading(const std::string& fstrPath, EResult result) {
  if (result == kOk) {
    m_strFileName = fstrPath;
    MakeBlockInfo();
  } else {
    Erase();
  }
  return result;
}

void CTapeImage::Erase() {
  m_listTag.clear();
  m_vectData.clear();
  m_strFileName.clear();
  m_nTotalTick = 0;
  m_nCarrierTick = 0;
  MakeBlockInfo();
}

// A gap runs from the end of one data tag to the start of the next, whatever tags lie between. If
// data ends at tick 880 and resumes at 10480, the gap is 9600. Overlapping times give a negative
// gap, which plays as none.
void CTapeImage::MakeBlockInfo() {
  m_vectBlockOfs.clear();
  m_vectBlockSize.clear();
  m_vectBlockGap.clear();
  int64_t nLastEnd = 0;
  for (const CTapeImageTag& tag : m_listTag) {
    if (!tag.HoldsData()) continue;
    m_vectBlockOfs.push_back(tag.m_dwDataOfs);
    m_vectBlockSize.push_back(tag.m_wDataSize);
    m_vectBlockGap.push_back(ClampTick(tag.m_dwStartTick - nLastEnd));
    nLastEnd = tag.GetEndTick();
  }
  MoveToBlock(0);
}

int CTapeImage::GetRealDataBlockCount() const {
  // The first block counts even if it starts at tick 0 and so has no gap.
  if (m_vectBlockGap.empty()) return 0;
  return 1 + std::count_if(m_vectBlockGap.begin() + 1, m_vectBlockGap.end(),
                           [](int nGap) { return nGap > 0; });
}

int CTapeImage::GetTotalTick() const {
  const auto itTag = std::find_if(m_listTag.rbegin(), m_listTag.rend(), [](const auto& tag) {
    return tag.IsTimed() && tag.GetEndTick() > 0;
  });
  return itTag == m_listTag.rend() ? 0 : ClampTick(itTag->GetEndTick());
}

// At the end of the tape the last block stands in for the current one, with its full size as the
// position. The search finds a tag because the block offsets were taken from these same tags.
int CTapeImage::GetCounterTick() const {
  if (m_vectBlockOfs.empty()) return 0;
  const int nBlock = IsAtEnd() ? m_nBlockIndex - 1 : m_nBlockIndex;
  const auto itTag = std::find_if(m_listTag.begin(), m_listTag.end(), [&](const auto& tag) {
    return tag.HoldsData() && std::cmp_equal(tag.m_dwDataOfs, m_vectBlockOfs[nBlock]);
  });
  const int64_t nStart = itTag->m_dwStartTick;
  if (m_nWaitTick > 0) {
    // The counter runs through the start of a long gap and jumps over the rest.
    const int nSkipped = std::max(m_vectBlockGap[nBlock], kMaxWaitTick) - kMaxWaitTick;
    return ClampTick(nStart - m_nWaitTick - nSkipped);
  }
  const int nPosition = IsAtEnd() ? m_vectBlockSize[nBlock] : m_nBlockPos;
  const bool b1200Baud = itTag->m_wDataType & kType1200Baud;
  return ClampTick(nStart + nPosition * (b1200Baud ? kTicksPerByte1200 : kTicksPerByte600));
}

// From within a block this returns to the start of its recording; from the gap before a block, or
// from the end of the tape, it goes to the recording before. Blocks without a gap are passed over
// because they continue the one in front.
void CTapeImage::CounterREW() {
  int nBlock = IsDataReady() ? m_nBlockIndex : std::max(m_nBlockIndex - 1, 0);
  while (nBlock > 0 && m_vectBlockGap[nBlock] <= 0) {
    --nBlock;
  }
  MoveToBlock(nBlock);
}

void CTapeImage::CounterFWD() {
  if (!IsAtEnd()) MoveToBlock(m_nBlockIndex + 1);
}

uint8_t CTapeImage::TakeByte() {
  const uint8_t btData = m_vectData[m_vectBlockOfs[m_nBlockIndex] + m_nBlockPos];
  // Leaving the block with its last byte keeps the position inside a block, so the next call has a
  // byte to read once data is ready.
  if (++m_nBlockPos == m_vectBlockSize[m_nBlockIndex]) CounterFWD();
  return btData;
}

void CTapeImage::MoveToBlock(int nBlock) {
  m_nBlockIndex = nBlock;
  m_nBlockPos = 0;
  // The index must be set before IsAtEnd is asked. Longer gaps are cut to 9600 ticks, two seconds
  // of playing.
  m_nWaitTick = IsAtEnd() ? 0 : std::min(m_vectBlockGap[nBlock], kMaxWaitTick);
}

void CTapeImage::RecordByte(uint8_t btData) {
  // Up to one byte's time is the byte itself going out, and no pause.
  if (m_nCarrierTick > m_nTickPerByte) CloseCarrierRun();
  m_nCarrierTick = 0;
  if (IsFull()) return;

  // A byte joins the last tag only if nothing was recorded in between, the mode and speed are
  // unchanged and the tag is below 0x8000 bytes. That limit keeps the size within its 16 bits.
  const bool bContinues = !m_listTag.empty() && m_listTag.back().m_wTagID == kTagData &&
                          m_listTag.back().m_wDataType == m_wDataType &&
                          m_listTag.back().m_wDataSize < kUsualTagDataSize;
  CTapeImageTag& tag = bContinues ? m_listTag.back() : AppendTimedTag(kTagData, 0);
  if (!bContinues) {
    tag.m_wDataType = m_wDataType;
    tag.m_dwDataOfs = m_vectData.size();
  }
  tag.m_dwLengthTick += m_nTickPerByte;
  ++tag.m_wDataSize;
  // The tag was appended with no length, so the total must grow with it for the next tag to start
  // at its end.
  m_nTotalTick = ClampTick(int64_t{m_nTotalTick} + m_nTickPerByte);
  m_vectData.push_back(btData);
}

void CTapeImage::RecordCarrier(int nTicks) {
  m_nCarrierTick = ClampTick(int64_t{m_nCarrierTick} + nTicks);
}

void CTapeImage::SetCarrier(bool bSpace) {
  // The old run is closed before the flag changes, since the flag decides which kind of tag it
  // becomes.
  if (bSpace != m_bCarrierSpace) CloseCarrierRun();
  m_bCarrierSpace = bSpace;
}

// The mode fills the low byte; the high byte, with the baud flag, is kept.
void CTapeImage::SetUsartMode(uint8_t btMode) { m_wDataType = (m_wDataType & 0xFF00) | btMode; }

void CTapeImage::Set1200Baud(bool b1200Baud) {
  m_nTickPerByte = b1200Baud ? kTicksPerByte1200 : kTicksPerByte600;
  m_wDataType = b1200Baud ? m_wDataType | kType1200Baud : m_wDataType & ~kType1200Baud;
}

// Room is left for one more tag, and for the version and end tags.
bool CTapeImage::IsFull() const {
  // Each tag is counted as 16 bytes plus its data, the size of a data tag. Other tags take less,
  // so the estimate does not fall short.
  const size_t nTagsSize = (m_listTag.size() + 3) * (kTagHeaderSize + kDataFieldsSize);
  return sizeof(m_szFileID) + nTagsSize + m_vectData.size() >= kMaxFileSize;
}

void CTapeImage::CloseCarrierRun() {
  const int64_t nTicks = std::exchange(m_nCarrierTick, 0);
  if (nTicks == 0 || IsFull()) return;
  const int nWave = m_bCarrierSpace ? kTicksPerSpaceWave : kTicksPerMarkWave;
  // Rounds up to whole waves: 90 ticks of space become 23 waves, or 92 ticks.
  AppendTimedTag(m_bCarrierSpace ? kTagSpace : kTagMark, (nTicks + nWave - 1) / nWave * nWave);
}

// Starts the tag at the running total and moves the total to its end, so tags appended in turn
// leave no gap.
CTapeImage::CTapeImageTag& CTapeImage::AppendTimedTag(ETagID id, int64_t nTicks) {
  CTapeImageTag& tag = m_listTag.emplace_back();
  tag.m_wTagID = id;
  tag.m_dwStartTick = m_nTotalTick;
  tag.m_dwLengthTick = nTicks;
  m_nTotalTick = ClampTick(tag.GetEndTick());
  return tag;
}
