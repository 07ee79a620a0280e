// The cmt format: the bytes of a tape and nothing else. Programs need the pauses between
// recordings, so loading finds the recordings by their headers and puts the pauses back.

#include <algorithm>

#include "machine/media/TapeImage.h"

namespace {

using ByteRun = std::span<const uint8_t>;

constexpr int kPauseAfterHeader = 960;
constexpr int kPauseAfterBody = 9600;

// A header is one byte repeated and then, except for text, a name of six characters.
struct SHeaderForm {
  bool StartsRun(ByteRun abtRun) const {
    return abtRun.size() >= nSize && std::all_of(abtRun.begin(), abtRun.begin() + nRepeats,
                                                 [this](uint8_t bt) { return bt == btLead; });
  }

  uint8_t btLead;
  size_t nRepeats;
  size_t nSize;
};

constexpr SHeaderForm kMachineCodeHeader = {'$', 3, 9};
constexpr SHeaderForm kBasicHeader = {0xD3, 10, 16};
constexpr SHeaderForm kTextHeader = {0x9C, 6, 6};

// Machine code opens with a lead byte, an address and a checksum. Each record after that is a lead
// byte, a length, the data and a checksum.
constexpr uint8_t kRecordLead = ':';
constexpr uint8_t kOtherAddressLead = 'n';
constexpr size_t kAddressRecordSize = 4;
constexpr size_t kRecordHeadSize = 2;

// A BASIC program ends in a run of zeros.
constexpr int kFewestEndZeros = 10;
constexpr int kMostEndZeros = 12;

// Takes the byte at nEnd into the recording if it is the one given.
size_t Join(ByteRun abtRun, size_t nEnd, uint8_t btByte) {
  return nEnd < abtRun.size() && abtRun[nEnd] == btByte ? nEnd + 1 : nEnd;
}

size_t FindMachineCodeEnd(ByteRun abtRun) {
  size_t nEnd = kAddressRecordSize;
  while (nEnd < abtRun.size() && abtRun[nEnd] == kRecordLead) {
    nEnd += kRecordHeadSize;
    if (nEnd > abtRun.size()) return abtRun.size();
    const size_t nLength = abtRun[nEnd - 1];
    if (nEnd + nLength + 1 > abtRun.size()) break;
    nEnd += nLength + 1;
    if (nLength == 0) break;
  }
  return Join(abtRun, nEnd, 0);
}

size_t FindBasicEnd(ByteRun abtRun) {
  int nZeros = 0;
  for (size_t n = kBasicHeader.nSize; n < abtRun.size(); ++n) {
    if (abtRun[n] != 0 && nZeros >= kFewestEndZeros) return n;
    nZeros = abtRun[n] == 0 ? nZeros + 1 : 0;
    if (nZeros == kMostEndZeros) return Join(abtRun, n + 1, 0);
  }
  return abtRun.size();
}

size_t FindTextEnd(ByteRun abtRun) {
  const auto itReturn = std::find(abtRun.begin() + kTextHeader.nSize, abtRun.end(), '\r');
  if (itReturn == abtRun.end()) return abtRun.size();
  return Join(abtRun, Join(abtRun, itReturn - abtRun.begin() + 1, '\n'), 0);
}

// Where the parts of a recording end, counted from its first byte; 0 for a part that it lacks.
struct SRecording {
  size_t nHeaderEnd = 0;
  size_t nBodyEnd = 0;
};

SRecording Recognise(ByteRun abtRun) {
  if (kMachineCodeHeader.StartsRun(abtRun)) return {kMachineCodeHeader.nSize, 0};
  if (kBasicHeader.StartsRun(abtRun)) return {kBasicHeader.nSize, FindBasicEnd(abtRun)};
  if (kTextHeader.StartsRun(abtRun)) return {0, FindTextEnd(abtRun)};
  if (abtRun.size() >= kAddressRecordSize &&
      (abtRun[0] == kRecordLead || abtRun[0] == kOtherAddressLead)) {
    return {0, FindMachineCodeEnd(abtRun)};
  }
  return {};
}

}  // namespace

int CTapeImage::LoadCMT(const std::string& fstrPath) {
  Erase();
  const EResult result = ReadFile(fstrPath, m_vectData);
  if (result == kOk && !m_vectData.empty()) LayOutRecordings();
  return FinishLoading(fstrPath, result);
}

int CTapeImage::SaveCMT(const std::string& fstrPath) const {
  return WriteFile(fstrPath, m_vectData);
}

void CTapeImage::LayOutRecordings() {
  AppendTimedTag(kTagMark, kPauseAfterBody);
  // Bytes that belong to no recording go with the next one.
  size_t nSegmentStart = 0;
  const auto EndSegment = [&](size_t nEnd, bool bHeader) {
    if (nEnd > nSegmentStart) AppendSegment(nSegmentStart, nEnd, bHeader);
    nSegmentStart = nEnd;
  };
  for (size_t n = 0; n < m_vectData.size(); n = std::max(n + 1, nSegmentStart)) {
    const SRecording recording = Recognise(ByteRun(m_vectData).subspan(n));
    if (recording.nHeaderEnd > 0) EndSegment(n + recording.nHeaderEnd, true);
    if (recording.nBodyEnd > 0) EndSegment(n + recording.nBodyEnd, false);
  }
  EndSegment(m_vectData.size(), false);
}

void CTapeImage::AppendSegment(size_t nBegin, size_t nEnd, bool bHeader) {
  const bool bInOnePiece = bHeader && nEnd - nBegin <= kMaxTagDataSize;
  while (nBegin < nEnd) {
    const size_t nSize = std::min(nEnd - nBegin, bInOnePiece ? kMaxTagDataSize : kUsualTagDataSize);
    CTapeImageTag& tag = AppendTimedTag(kTagData, nSize * kTicksPerByte600);
    tag.m_wDataSize = nSize;
    tag.m_wDataType = kTypeDefault;
    tag.m_dwDataOfs = nBegin;
    nBegin += nSize;
  }
  AppendTimedTag(kTagMark, bHeader ? kPauseAfterHeader : kPauseAfterBody);
}
