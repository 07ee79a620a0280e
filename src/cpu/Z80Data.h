// The bits of the Z80's flag register, and the flags of its 8-bit operations worked out in advance.
// The tables are all that the two processors share. Flag bits 5 and 3 are always clear in them.

#pragma once

#include <array>
#include <cstdint>

namespace NZ80 {

inline constexpr uint8_t kFlagS = 0x80;   // sign
inline constexpr uint8_t kFlagZ = 0x40;   // zero
inline constexpr uint8_t kFlagH = 0x10;   // half carry
inline constexpr uint8_t kFlagPV = 0x04;  // even parity, or overflow
inline constexpr uint8_t kFlagN = 0x02;   // subtraction
inline constexpr uint8_t kFlagC = 0x01;   // carry

constexpr int FlagIf(bool bCondition, int nFlag) { return bCondition ? nFlag : 0; }
constexpr int SignAndZero(uint8_t btResult) {
  return (btResult & kFlagS) | FlagIf(btResult == 0, kFlagZ);
}

}  // namespace NZ80

class CZ80Data {
 public:
  // Only the first call does anything.
  static void Initialize();

  static constexpr unsigned BitIndex(unsigned nBit, unsigned nValue) { return nBit << 8 | nValue; }
  static constexpr unsigned ArithmeticIndex(unsigned nCarry, unsigned nA, unsigned nOperand) {
    return nCarry << 16 | nA << 8 | nOperand;
  }
  static constexpr unsigned DaaIndex(unsigned nFlags, unsigned nA) {
    const unsigned nCase = (nFlags & NZ80::kFlagH ? kDaaHalfCarry : 0) |
                           (nFlags & NZ80::kFlagN ? kDaaSubtract : 0) |
                           (nFlags & NZ80::kFlagC ? kDaaCarry : 0);
    return nCase << 8 | nA;
  }

  static inline bool m_bInitialized;
  // Indexed by the result.
  static inline std::array<uint8_t, 0x100> m_abtFlags_INC_8;
  static inline std::array<uint8_t, 0x100> m_abtFlags_DEC_8;
  static inline std::array<uint8_t, 0x100> m_abtFlags_LOGICAL_8;
  // Indexed by the functions above.
  static inline std::array<uint8_t, 8 * 0x100> m_abtFlags_BIT_b;
  static inline std::array<uint8_t, 2 * 0x10000> m_abtFlags_ADD_8;
  static inline std::array<uint8_t, 2 * 0x10000> m_abtFlags_SUB_8;
  static inline std::array<uint8_t, 8 * 0x100> m_abtFlags_DAA;
  static inline std::array<uint8_t, 8 * 0x100> m_abtResult_DAA;

 private:
  static constexpr int kDaaHalfCarry = 4;
  static constexpr int kDaaSubtract = 2;
  static constexpr int kDaaCarry = 1;

  static int MakeParity(int nValue);
  static void SetFlags_INC_8(int nResult);
  static void SetFlags_DEC_8(int nResult);
  static void SetFlags_LOGICAL_8(int nResult);
  static void SetFlags_BIT_b(int nBit, int nValue);
  static void SetFlags_ADD_8(int nCarry, int nA, int nOperand);
  static void SetFlags_SUB_8(int nCarry, int nA, int nOperand);
  static void SetFlags_DAA(int nCase, int nA);
};
