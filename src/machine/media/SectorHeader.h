// The 16 bytes before each sector's data in a d88 track.
//   0-3  C, H, R, N      4-5  sectors in the track      6  density      7  data mark
//   8    status          9-13 reserved                  14-15  size of the data that follows

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

struct SSectorHeader {
  static constexpr int kSize = 16;
  static constexpr int kIDSize = 4;
  static constexpr uint8_t kDoubleDensity = 0x00;
  static constexpr uint8_t kSingleDensity = 0x40;
  static constexpr uint8_t kNormalData = 0x00;
  static constexpr uint8_t kDeletedData = 0x10;

  // Gives nothing unless the whole header lies in the track.
  static std::optional<SSectorHeader> Read(std::span<const uint8_t> abtTrack, size_t nOffset);
  // Leaves the reserved bytes as they are.
  void Write(std::span<uint8_t, kSize> abtHeader) const;

  bool IsDoubleDensity() const { return btDensity == kDoubleDensity; }
  bool IsDeleted() const { return btDataMark != kNormalData; }
  bool HasIDError() const;
  // False if the density or the data mark is none of the values above.
  bool HasUsualMarks() const;

  uint8_t btC, btH, btR, btN;
  uint16_t wSectorCount;
  uint8_t btDensity;
  uint8_t btDataMark;
  uint8_t btStatus;
  uint16_t wDataSize;
};
