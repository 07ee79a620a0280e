// The texts that the debugger shows and the numbers that it is given, apart from any widget.
//
// Memory is read through the CPU's own handlers: what appears is the bank that is switched in, and
// a read has the side effects that it would have for a program.

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "cpu/Z80Adapter.h"

namespace NDebugText {

constexpr int kMaxAddress = 0xFFFF;
constexpr int kMinCount = 1;

// Hexadecimal as strtol reads it, up to the end or a capital H. No digits at all mean 0000h.
std::optional<uint16_t> ParseAddress(const std::string& strText);
// Decimal, with nothing after it.
std::optional<int> ParseCount(const std::string& strText, int nMaxCount);
// As an address is typed: four digits and no suffix.
std::string FormatAddress(uint16_t wAddress);

// The panel's lines, in Pango markup. The instruction is the one that was last disassembled.
std::string MarkUpInstruction(CZ80Adapter& z80, bool bStopped);
std::string MarkUpRegisters(CZ80Adapter& z80);

// One instruction to a line. Afterwards PC is where it was, and the CPU's mnemonic and step flags
// are those of the instruction there.
std::string ListInstructions(CZ80Adapter& z80, uint16_t wAddress, int nLines);
// Rows of eight bytes from a multiple of eight, in hexadecimal and as ASCII. The bytes of a row
// that were not asked for are left blank, and are not read.
std::string ListBytes(CZ80Adapter& z80, uint16_t wAddress, int nBytes);

}  // namespace NDebugText
