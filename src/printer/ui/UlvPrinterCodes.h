// The character codes that drawing a page and extracting its text both have to know.

#pragma once

#include <cstdint>
#include <string>

namespace NUlvPrinterCodes {

constexpr uint16_t kFullWidthSpace = 0x2121;  // JIS

constexpr bool IsOneByte(unsigned nCode) { return nCode <= UINT8_MAX; }
constexpr bool IsAscii(unsigned nCode) { return nCode >= 0x20 && nCode <= 0x7E; }
constexpr bool IsKana(unsigned nCode) { return nCode >= 0xA1 && nCode <= 0xDF; }

// The katakana and hiragana sets store the half-width code without its top bit.
constexpr unsigned ToKana(unsigned nStoredCode) { return nStoredCode + 0x80; }

// The one or two bytes of a Shift_JIS code; none for 0.
inline std::string ToBytes(unsigned nCode) {
  std::string strBytes;
  if (!IsOneByte(nCode)) strBytes += static_cast<char>(nCode >> 8);
  if (nCode != 0) strBytes += static_cast<char>(nCode);
  return strBytes;
}

}  // namespace NUlvPrinterCodes
