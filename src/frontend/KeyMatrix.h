// The machine's keyboard, 15 rows of 8 keys, and the host keys that stand for them. Host keys are
// known by their X key symbols and are taken to lie as on a Japanese keyboard.

#pragma once

#include <array>
#include <cstdint>

namespace NKeyMatrix {

inline constexpr int kRowCount = 15;
// A cleared bit is a pressed key.
using Matrix = std::array<uint8_t, kRowCount>;

// A key of the machine: its row in the high digit and its bit in the low one.
using Key = uint8_t;
inline constexpr Key kKeyReturn = 0x17;
inline constexpr Key kKeyUp = 0x81;
inline constexpr Key kKeyRight = 0x82;
inline constexpr Key kKeyKana = 0x85;
inline constexpr Key kKeyShift = 0x86;
inline constexpr Key kKeyTab = 0xA0;
inline constexpr Key kKeyCaps = 0xA7;

// One flag for each key index, 1 while that host key is held.
using HostKeys = std::array<uint8_t, 512>;
inline constexpr int kNoIndex = -1;

// The key symbol of a half-width katakana is its JIS X 0201 code plus this.
inline constexpr unsigned kKanaSymbolBase = 0x400;

// The plain symbol of the key on which a symbol is typed: '1' for '!', 'a' for 'A'.
unsigned KeyValueConvert(unsigned nSymbol);
// Where the key that types a symbol lies in HostKeys, or kNoIndex.
int GetKeyIndex(unsigned nSymbol);
// The same for a physical key, given its symbols without and with Shift.
int GetKeyIndex(unsigned nPlainSymbol, unsigned nShiftedSymbol);
bool IsHeld(const HostKeys& abtKeys, unsigned nSymbol);

// The machine's key for a printable ASCII or kana symbol.
Key FindKey(unsigned nSymbol);

Matrix MakeReleased();
void Press(Matrix& abtMatrix, Key btKey);
// nModifiers is GDK's modifier mask. N80-BASIC V1 expects a keyboard that has only two cursor keys
// and reverses them with SHIFT.
Matrix Build(const HostKeys& abtKeys, int nModifiers, bool bTwoCursorKeys);

}  // namespace NKeyMatrix
