// How each Z80 instruction is written, for the disassembler. In each table the first row that
// matches the opcode holds.

#pragma once

#include <array>
#include <span>

#include "cpu/Z80OpCode.h"

namespace NZ80 {

// What fills a %s of a form.
enum EOperand {
  // Has to stay zero: the entries of aOperands that a row leaves out are zero-initialized, and so
  // come out as this.
  kNoOperand,
  // Named by a field of the opcode
  kRowRegister,
  // Column 6 is (HL) and no register, so kUnprefixedForms has its rows that end in 110 before the
  // ones that leave those bits open.
  kColumnRegister,
  // Also used where the pair is fixed: 22h is 00100010, so PairOf gives 2, which is HL.
  kPair,
  // The same field as kPair, but 3 is AF and not SP: F5h is PUSH AF, while 31h loads SP.
  kStackPair,
  kCondition,
  // Bits 4-3 alone. Bit 5 is set in these opcodes, so the full row is 4 too high: 28h has row 5,
  // but condition 1, which is Z.
  kJumpCondition,  // JR has only the first four
  // The formats put nothing between this name and the operand, so the name has to bring its own
  // separator. After kShiftName the format has a tab.
  kArithmeticName,
  kShiftName,
  kBitNumber,
  kRestartAddress,
  // Chosen by the prefix
  kHLOrIndex,
  kMemory,
  // Read from the instruction, in the order in which they are written
  kByte,
  kWord,
  // A signed byte counted from the end of the instruction: 18h FEh at 1000h jumps to 1002h - 2 =
  // 1000h.
  kJumpTarget,
};

// kStep is on the calls, RST, HALT, DJNZ and the repeating block instructions, kStep2 on JR and JP
// with a condition. JR and JP without one, and RET, have no flag.
enum EStepFlag { kNoStepFlag, kStep, kStep2 };

// The operands fill the %s from left to right, so a row needs as many of one as of the other. 3Eh,
// 00111110, finds 00rrr110: row 7 is A and a byte follows, which makes LD A with that byte.
struct SInstructionForm {
  COpCodePattern pattern;
  // CALL with a condition has 10, against 17 for plain CALL. SET on (IX+d) has 12, to which the DD
  // prefix adds 4 and the second stage 7, in all 23.
  int nClocks;  // without those of the prefixes, and with any condition not met
  const char* szFormat;
  std::array<EOperand, 3> aOperands{};
  EStepFlag stepFlag = kNoStepFlag;
};

// The forms on (IX+d) and (IY+d). All other DD and FD instructions are in the next table.
inline constexpr auto kDisplacedForms = std::to_array<SInstructionForm>({
    {"00110100", 19, "INC\t%s", {kMemory}},
    {"00110101", 19, "DEC\t%s", {kMemory}},
    {"00110110", 15, "LD\t%s, %s", {kMemory, kByte}},
    {"01110rrr", 15, "LD\t%s, %s", {kMemory, kColumnRegister}},
    {"01rrr110", 15, "LD\t%s, %s", {kRowRegister, kMemory}},
    {"10ooo110", 15, "%s%s", {kArithmeticName, kMemory}},
});

// Where patterns overlap, the special row has to stay above the general one. 76h matches HALT,
// both LD with (HL) and LD r,r', and is HALT only because that row is first. The four prefixes are
// the only opcodes without a row.
inline constexpr auto kUnprefixedForms = std::to_array<SInstructionForm>({
    {"00000000", 4, "NOP"},
    {"00001000", 4, "EX\tAF, AF'"},
    {"00010000", 8, "DJNZ\t%s", {kJumpTarget}, kStep},
    {"00011000", 12, "JR\t%s", {kJumpTarget}},
    {"001cc000", 7, "JR\t%s, %s", {kJumpCondition, kJumpTarget}, kStep2},
    {"00pp0001", 10, "LD\t%s, %s", {kPair, kWord}},
    {"00pp1001", 11, "ADD\t%s, %s", {kHLOrIndex, kPair}},
    {"000p0010", 7, "LD\t(%s), A", {kPair}},
    {"000p1010", 7, "LD\tA, (%s)", {kPair}},
    {"00100010", 16, "LD\t(%s), %s", {kWord, kPair}},
    {"00101010", 16, "LD\t%s, (%s)", {kPair, kWord}},
    {"00110010", 13, "LD\t(%s), A", {kWord}},
    {"00111010", 13, "LD\tA, (%s)", {kWord}},
    {"00pp0011", 6, "INC\t%s", {kPair}},
    {"00pp1011", 6, "DEC\t%s", {kPair}},
    {"00110100", 11, "INC\t(HL)"},
    {"00rrr100", 4, "INC\t%s", {kRowRegister}},
    {"00110101", 11, "DEC\t(HL)"},
    {"00rrr101", 4, "DEC\t%s", {kRowRegister}},
    {"00110110", 10, "LD\t(HL), %s", {kByte}},
    {"00rrr110", 7, "LD\t%s, %s", {kRowRegister, kByte}},
    {"00000111", 4, "RLCA"},
    {"00001111", 4, "RRCA"},
    {"00010111", 4, "RLA"},
    {"00011111", 4, "RRA"},
    {"00100111", 4, "DAA"},
    {"00101111", 4, "CPL"},
    {"00110111", 4, "SCF"},
    {"00111111", 4, "CCF"},
    {"01110110", 4, "HALT", {}, kStep},
    {"01110rrr", 7, "LD\t(HL), %s", {kColumnRegister}},
    {"01rrr110", 7, "LD\t%s, (HL)", {kRowRegister}},
    {"01rrrsss", 4, "LD\t%s, %s", {kRowRegister, kColumnRegister}},
    {"10ooo110", 7, "%s(HL)", {kArithmeticName}},
    {"10ooosss", 4, "%s%s", {kArithmeticName, kColumnRegister}},
    {"11ccc000", 5, "RET\t%s", {kCondition}},
    {"11pp0001", 10, "POP\t%s", {kStackPair}},
    {"11001001", 10, "RET"},
    {"11011001", 4, "EXX"},
    {"11101001", 4, "JP\t(%s)", {kHLOrIndex}},
    {"11111001", 6, "LD\tSP, %s", {kHLOrIndex}},
    {"11ccc010", 10, "JP\t%s, %s", {kCondition, kWord}, kStep2},
    {"11000011", 10, "JP\t%s", {kWord}},
    {"11010011", 11, "OUT\t(%s), A", {kByte}},
    {"11011011", 11, "IN\tA, (%s)", {kByte}},
    {"11100011", 19, "EX\t(SP), %s", {kHLOrIndex}},
    {"11101011", 4, "EX\tDE, HL"},
    {"11110011", 4, "DI"},
    {"11111011", 4, "EI"},
    {"11ccc100", 10, "CALL\t%s, %s", {kCondition, kWord}, kStep},
    {"11pp0101", 11, "PUSH\t%s", {kStackPair}},
    {"11001101", 17, "CALL\t%s", {kWord}, kStep},
    {"11ooo110", 7, "%s%s", {kArithmeticName, kByte}},
    {"11aaa111", 11, "RST\t%s", {kRestartAddress}, kStep},
});

// For the opcode after ED. The rows for 70h and 71h go first because row 6 names no register. 40h
// to 7Fh are covered in full; beyond them only the sixteen block instructions have a row.
inline constexpr auto kExtendedForms = std::to_array<SInstructionForm>({
    {"01110000", 8, "IN\tF, (C)"},
    {"01rrr000", 8, "IN\t%s, (C)", {kRowRegister}},
    {"01110001", 8, "OUT\t(C), 0"},
    {"01rrr001", 8, "OUT\t(C), %s", {kRowRegister}},
    {"01pp0010", 11, "SBC\tHL, %s", {kPair}},
    {"01pp1010", 11, "ADC\tHL, %s", {kPair}},
    {"01pp0011", 16, "LD\t(%s), %s", {kWord, kPair}},
    {"01pp1011", 16, "LD\t%s, (%s)", {kPair, kWord}},
    {"01xxx100", 4, "NEG"},
    {"01xx0101", 10, "RETN"},
    {"01xx1101", 10, "RETI"},
    {"01x00110", 4, "IM0"},
    {"01x01110", 4, "IM?"},
    {"01x10110", 4, "IM1"},
    {"01x11110", 4, "IM2"},
    {"01000111", 5, "LD\tI, A"},
    {"01001111", 5, "LD\tR, A"},
    {"01010111", 5, "LD\tA, I"},
    {"01011111", 5, "LD\tA, R"},
    {"01100111", 14, "RRD"},
    {"01101111", 14, "RLD"},
    {"0111x111", 4, "NOP"},
    {"10100000", 12, "LDI"},
    {"10100001", 12, "CPI"},
    {"10100010", 12, "INI"},
    {"10100011", 12, "OUTI"},
    {"10101000", 12, "LDD"},
    {"10101001", 12, "CPD"},
    {"10101010", 12, "IND"},
    {"10101011", 12, "OUTD"},
    {"10110000", 12, "LDIR", {}, kStep},
    {"10110001", 12, "CPIR", {}, kStep},
    {"10110010", 12, "INIR", {}, kStep},
    {"10110011", 12, "OTIR", {}, kStep},
    {"10111000", 12, "LDDR", {}, kStep},
    {"10111001", 12, "CPDR", {}, kStep},
    {"10111010", 12, "INDR", {}, kStep},
    {"10111011", 12, "OTDR", {}, kStep},
});

inline constexpr auto kBitForms = std::to_array<SInstructionForm>({
    {"00ooo110", 11, "%s\t(HL)", {kShiftName}},
    {"00ooorrr", 4, "%s\t%s", {kShiftName, kColumnRegister}},
    {"01bbb110", 8, "BIT\t%s, (HL)", {kBitNumber}},
    {"01bbbrrr", 4, "BIT\t%s, %s", {kBitNumber, kColumnRegister}},
    {"10bbb110", 11, "RES\t%s, (HL)", {kBitNumber}},
    {"10bbbrrr", 4, "RES\t%s, %s", {kBitNumber, kColumnRegister}},
    {"11bbb110", 11, "SET\t%s, (HL)", {kBitNumber}},
    {"11bbbrrr", 4, "SET\t%s, %s", {kBitNumber, kColumnRegister}},
});

// The register is the one that gets a copy of the result.
inline constexpr auto kDisplacedBitForms = std::to_array<SInstructionForm>({
    {"00ooo110", 12, "%s\t%s", {kShiftName, kMemory}},
    {"00ooorrr", 12, "%s\t%s, %s", {kShiftName, kColumnRegister, kMemory}},
    {"01bbbxxx", 9, "BIT\t%s, %s", {kBitNumber, kMemory}},
    {"10bbb110", 12, "RES\t%s, %s", {kBitNumber, kMemory}},
    {"10bbbrrr", 12, "RES\t%s, %s, %s", {kBitNumber, kColumnRegister, kMemory}},
    {"11bbb110", 12, "SET\t%s, %s", {kBitNumber, kMemory}},
    {"11bbbrrr", 12, "SET\t%s, %s, %s", {kBitNumber, kColumnRegister, kMemory}},
});

inline const SInstructionForm* FindForm(std::span<const SInstructionForm> aForms, int nOpCode) {
  for (const SInstructionForm& form : aForms) {
    if (form.pattern.Matches(nOpCode)) return &form;
  }
  // Happens for a prefix in kUnprefixedForms and for the gaps in kExtendedForms. The two bit
  // tables cover all 256 opcodes.
  return nullptr;
}

}  // namespace NZ80
