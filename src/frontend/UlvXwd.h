// Encodes a picture as an X Window Dump, version 7. The pixels come row by row from the top, with
// no padding.

#pragma once

#include <gdk/gdk.h>

#include <cstdint>
#include <span>
#include <vector>

namespace NUlvXwd {

// A pixel is an index into aColor.
std::vector<uint8_t> EncodeIndexed(uint32_t dwWidth, uint32_t dwHeight,
                                   std::span<const uint8_t> abtPixel,
                                   std::span<const GdkColor> aColor);
// A pixel is three bytes: red, green, blue.
std::vector<uint8_t> EncodeRgb(uint32_t dwWidth, uint32_t dwHeight,
                               std::span<const uint8_t> abtPixel);

}  // namespace NUlvXwd
