/*
 * Converts a sector header between its bytes in the track and a struct, and classifies its status
 * and mark bytes.
 */
#include "machine/media/SectorHeader.h"

#include "support/LittleEndian.h"

namespace {

// These are byte offsets. The sector count fills bytes 4 and 5, so density is set to 6, and the
// data size is set to 14 to step over the reserved bytes.
enum EField {
  kC,
  kH,
  kR,
  kN,
  kSectorCount,
  kDensity = 6,
  kDataMark,
  kStatus,
  kDataSize = 14,
};

constexpr uint8_t kStatusKind = 0xF0;
constexpr uint8_t kStatusIDError = 0xA0;

}  // namespace

std::optional<SSectorHeader> SSectorHeader::Read(std::span<const uint8_t> abtTrack,
                                                 size_t nOffset) {
  // The offset is compared first because the unsigned subtraction would wrap if it lay past the
  // end. In a track of 20 bytes, offset 4 leaves 16 and passes, while 5 leaves 15 and fails.
  if (nOffset > abtTrack.size() || abtTrack.size() - nOffset < kSize) return std::nullopt;
  const std::span<const uint8_t> abtHeader = abtTrack.subspan(nOffset, kSize);
  return SSectorHeader{
      .btC = abtHeader[kC],
      .btH = abtHeader[kH],
      .btR = abtHeader[kR],
      .btN = abtHeader[kN],
      .wSectorCount = NLittleEndian::Read<uint16_t>(abtHeader, kSectorCount),
      .btDensity = abtHeader[kDensity],
      .btDataMark = abtHeader[kDataMark],
      .btStatus = abtHeader[kStatus],
      .wDataSize = NLittleEndian::Read<uint16_t>(abtHeader, kDataSize),
  };
}

void SSectorHeader::Write(std::span<uint8_t, kSize> abtHeader) const {
  abtHeader[kC] = btC;
  abtHeader[kH] = btH;
  abtHeader[kR] = btR;
  abtHeader[kN] = btN;
  NLittleEndian::Write(abtHeader, kSectorCount, wSectorCount);
  abtHeader[kDensity] = btDensity;
  abtHeader[kDataMark] = btDataMark;
  abtHeader[kStatus] = btStatus;
  NLittleEndian::Write(abtHeader, kDataSize, wDataSize);
}

// Only the upper four bits decide, so 0xA3 counts as well as 0xA0.
bool SSectorHeader::HasIDError() const { return (btStatus & kStatusKind) == kStatusIDError; }

bool SSectorHeader::HasUsualMarks() const {
  return (btDensity == kDoubleDensity || btDensity == kSingleDensity) &&
         (btDataMark == kNormalData || btDataMark == kDeletedData);
}
