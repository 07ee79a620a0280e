/*
 * Builds the dump in memory as a fixed header, a colour map and the pixel bytes, in that order.
 * Both public functions go through Encode and differ only in the visual they pass and in whether
 * there are colours. Numbers in the header and the colour map are written most significant byte
 * first, whatever the host's order, while the pixels are copied unchanged.
 */
#include "frontend/UlvXwd.h"

#include <array>

namespace NUlvXwd {
namespace {

// The 25 fields of AppendHeader at four bytes each. No window name follows them.
constexpr uint32_t kHeaderSize = 100;
constexpr uint32_t kFileVersion = 7;
constexpr uint32_t kFormatZPixmap = 2;
constexpr uint32_t kMostSignificantFirst = 1;
constexpr uint32_t kBitmapUnit = 32;
constexpr uint32_t kBitsPerComponent = 8;
constexpr uint32_t kWindowOrigin = 64;
constexpr uint32_t kPseudoColor = 3;
constexpr uint32_t kDirectColor = 5;
constexpr uint8_t kAllComponentsValid = 7;

// dwDepth serves both as the depth and as the bits per pixel, so 24 means three packed bytes.
struct SVisual {
  uint32_t dwDepth;
  uint32_t dwClass;
  uint32_t dwRedMask, dwGreenMask, dwBlueMask;
};
constexpr SVisual kIndexedVisual = {8, kPseudoColor, 0, 0, 0};
constexpr SVisual kRgbVisual = {24, kDirectColor, 0xFF0000, 0x00FF00, 0x0000FF};

template <typename TField>
void AppendBigEndian(std::vector<uint8_t>& vectFile, TField value) {
  // The field's type sets how many bytes are written: a 16-bit 0164h becomes 01h, 64h. nByte must
  // be signed for the loop to end.
  for (int nByte = sizeof(TField) - 1; nByte >= 0; --nByte) {
    vectFile.push_back(static_cast<uint8_t>(value >> (8 * nByte)));
  }
}

void AppendHeader(std::vector<uint8_t>& vectFile, const SVisual& visual, uint32_t dwWidth,
                  uint32_t dwHeight, uint32_t dwColors) {
  // The position of a value is its meaning to a reader of the file, so the order must not change.
  // For 640 pixels at depth 24 the bytes per row are 640 * 24 / 8 = 1920.
  const std::array<uint32_t, kHeaderSize / sizeof(uint32_t)> adwField = {
      kHeaderSize,
      kFileVersion,
      kFormatZPixmap,
      visual.dwDepth,
      dwWidth,
      dwHeight,
      0,                      // x offset
      kMostSignificantFirst,  // byte order
      kBitmapUnit,
      kMostSignificantFirst,         // bit order
      kBitmapUnit,                   // row padding
      visual.dwDepth,                // bits per pixel
      dwWidth * visual.dwDepth / 8,  // bytes per row
      visual.dwClass,
      visual.dwRedMask,
      visual.dwGreenMask,
      visual.dwBlueMask,
      kBitsPerComponent,
      dwColors,  // size of the colour map
      dwColors,  // colours that follow the header
      dwWidth,   // the window: size, position and border
      dwHeight,
      kWindowOrigin,
      kWindowOrigin,
      0,
  };
  for (const uint32_t dwField : adwField) {
    AppendBigEndian(vectFile, dwField);
  }
}

std::vector<uint8_t> Encode(const SVisual& visual, uint32_t dwWidth, uint32_t dwHeight,
                            std::span<const uint8_t> abtPixel, std::span<const GdkColor> aColor) {
  std::vector<uint8_t> vectFile;
  AppendHeader(vectFile, visual, dwWidth, dwHeight, aColor.size());
  // Each entry takes 12 bytes: four for the pixel value, two for each component, one for the flags
  // and one of padding. With no colours the map is empty and the pixels follow the header at once.
  for (uint32_t dwIndex = 0; dwIndex < aColor.size(); ++dwIndex) {
    AppendBigEndian(vectFile, dwIndex);
    AppendBigEndian(vectFile, aColor[dwIndex].red);
    AppendBigEndian(vectFile, aColor[dwIndex].green);
    AppendBigEndian(vectFile, aColor[dwIndex].blue);
    vectFile.push_back(kAllComponentsValid);
    vectFile.push_back(0);  // padding
  }
  // The length is not compared with the header, so the caller must pass exactly height times bytes
  // per row.
  vectFile.insert(vectFile.end(), abtPixel.begin(), abtPixel.end());
  return vectFile;
}

}  // namespace

std::vector<uint8_t> EncodeIndexed(uint32_t dwWidth, uint32_t dwHeight,
                                   std::span<const uint8_t> abtPixel,
                                   std::span<const GdkColor> aColor) {
  return Encode(kIndexedVisual, dwWidth, dwHeight, abtPixel, aColor);
}

std::vector<uint8_t> EncodeRgb(uint32_t dwWidth, uint32_t dwHeight,
                               std::span<const uint8_t> abtPixel) {
  return Encode(kRgbVisual, dwWidth, dwHeight, abtPixel, {});
}

}  // namespace NUlvXwd
