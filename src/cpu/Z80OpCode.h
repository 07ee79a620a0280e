// How a Z80 opcode is laid out; the executor and the disassembler both go by it.
//   bits 7-6  the quarter of the page
//   bits 5-3  the row: a destination register, an operation, a condition or a bit number
//   bits 5-4  a register pair
//   bits 2-0  the column: usually a source register

#pragma once

#include <cstdint>

namespace NZ80 {

enum ERegister { kRegB, kRegC, kRegD, kRegE, kRegH, kRegL, kRegMemory, kRegA };
enum EPair { kPairBC, kPairDE, kPairHL, kPairSPOrAF };
// What HL stands for: itself, or the index register that a DD or FD prefix chose.
enum EIndex { kIndexHL, kIndexIX, kIndexIY };

inline constexpr uint8_t kPrefixCB = 0xCB;
inline constexpr uint8_t kPrefixDD = 0xDD;
inline constexpr uint8_t kPrefixED = 0xED;
inline constexpr uint8_t kPrefixFD = 0xFD;
inline constexpr int kPrefixClocks = 4;
// The second stage of DD CB d op and FD CB d op.
inline constexpr int kIndexedBitPrefixClocks = 7;
// The most prefixes that leave room in memory for an opcode. A longer run never ends.
inline constexpr int kMaxPrefixes = 0xFFFF;

constexpr int RowOf(int nOpCode) { return nOpCode >> 3 & 7; }
constexpr int PairOf(int nOpCode) { return nOpCode >> 4 & 3; }
constexpr int ColumnOf(int nOpCode) { return nOpCode & 7; }
constexpr int RestartAddressOf(int nOpCode) { return RowOf(nOpCode) * 8; }

// A family of opcodes, written as its eight bits. A letter is a bit that may be either.
class COpCodePattern {
 public:
  consteval COpCodePattern(const char (&szBits)[9]) {
    for (int n = 0; n < 8; ++n) {
      m_btMask = m_btMask << 1 | (szBits[n] == '0' || szBits[n] == '1');
      m_btBits = m_btBits << 1 | (szBits[n] == '1');
    }
  }

  constexpr bool Matches(int nOpCode) const { return (nOpCode & m_btMask) == m_btBits; }

 private:
  uint8_t m_btMask = 0;
  uint8_t m_btBits = 0;
};

constexpr bool Is(int nOpCode, COpCodePattern pattern) { return pattern.Matches(nOpCode); }

constexpr bool IsIndexPrefix(int nOpCode) { return nOpCode == kPrefixDD || nOpCode == kPrefixFD; }

// Whether a DD or FD prefix makes a difference to the opcode. It does to everything that uses HL,
// H, L or (HL), except EX DE,HL and EXX.
constexpr bool HasIndexForm(int nOpCode) {
  const bool bRow = RowOf(nOpCode) >= kRegH && RowOf(nOpCode) <= kRegMemory;
  const bool bColumn = ColumnOf(nOpCode) >= kRegH && ColumnOf(nOpCode) <= kRegMemory;
  if (Is(nOpCode, "00pp1001")) return true;                             // ADD HL,rr
  if (Is(nOpCode, "00100001") || Is(nOpCode, "0010x01x")) return true;  // LD, INC, DEC of HL
  if (Is(nOpCode, "00rrr10x") || Is(nOpCode, "00rrr110")) return bRow;  // INC r, DEC r, LD r,n
  if (Is(nOpCode, "01110110")) return false;                            // HALT
  if (Is(nOpCode, "01rrrsss")) return bRow || bColumn;                  // LD r,r'
  if (Is(nOpCode, "10ooosss")) return bColumn;                          // arithmetic and logic
  return nOpCode == kPrefixCB || Is(nOpCode, "11100x01") ||             // POP, PUSH
         Is(nOpCode, "11100011") || Is(nOpCode, "111x1001");            // EX (SP), JP, LD SP
}

}  // namespace NZ80
