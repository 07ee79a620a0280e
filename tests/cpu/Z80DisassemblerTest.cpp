/*
 * Checks the disassembler's text, length, clocks and step flags, largely by holding them against
 * the processor itself. Code is loaded at PC and disassembled, which moves PC past it; the same
 * bytes can then be executed and the two access logs and clock counts compared. A table covers the
 * forms of text, and ForEachInstruction feeds the broader checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "cpu/TestCpu.h"

namespace {

int Decode(const std::string& strCode) {
  Cpu::m_regpPC = Cpu::kOrigin;
  Cpu::Load(strCode);
  return Cpu::DisAssemble();
}

TEST(Z80Disassembler, WritesEachFormOfText) {
  const std::pair<const char*, const char*> kCases[] = {
      {"08", "EX\tAF, AF'"},
      {"31 12 00", "LD\tSP, 00012H"},
      {"12", "LD\t(DE), A"},
      {"0A", "LD\tA, (BC)"},
      {"22 00 C0", "LD\t(0C000H), HL"},
      {"3A 00 C0", "LD\tA, (0C000H)"},
      {"0B", "DEC\tBC"},
      {"2C", "INC\tL"},
      {"36 05", "LD\t(HL), 005H"},
      {"39", "ADD\tHL, SP"},
      {"1F", "RRA"},
      {"10 7F", "DJNZ\t00181H"},
      {"18 FE", "JR\t00100H"},
      {"38 80", "JR\tC, 00082H"},
      {"5F", "LD\tE, A"},
      {"72", "LD\t(HL), D"},
      {"88", "ADC\tA, B"},
      {"96", "SUB\t(HL)"},
      {"DE 3E", "SBC\tA, 03EH"},
      {"FE FF", "CP\t0FFH"},
      {"E0", "RET\tPO"},
      {"F1", "POP\tAF"},
      {"FA 34 12", "JP\tM, 01234H"},
      {"D4 34 12", "CALL\tNC, 01234H"},
      {"C7", "RST\t00H"},
      {"FF", "RST\t38H"},
      {"D3 40", "OUT\t(040H), A"},
      {"DB 40", "IN\tA, (040H)"},
      {"CB 37", "SLL\tA"},
      {"CB 0E", "RRC\t(HL)"},
      {"CB 46", "BIT\t0, (HL)"},
      {"CB BB", "RES\t7, E"},
      {"ED 48", "IN\tC, (C)"},
      {"ED 70", "IN\tF, (C)"},
      {"ED 71", "OUT\t(C), 0"},
      {"ED 72", "SBC\tHL, SP"},
      {"ED 5B 34 12", "LD\tDE, (01234H)"},
      {"ED 5F", "LD\tA, R"},
      {"ED 76", "IM1"},
      {"ED 6E", "IM?"},
      {"ED 7D", "RETI"},
      {"ED 7F", "NOP"},
      {"ED AB", "OUTD"},
      {"ED B3", "OTIR"},
      {"ED 00", "???"},
      {"DD 29", "ADD\tIX, IX"},
      {"FD 2A 34 12", "LD\tIY, (01234H)"},
      {"DD 2E 01", "LD\tIXL, 001H"},
      {"FD 65", "LD\tIYH, IYL"},
      {"DD 34 00", "INC\t(IX+0)"},
      {"DD 36 80 FF", "LD\t(IX-128), 0FFH"},
      {"FD 66 7F", "LD\tH, (IY+127)"},
      {"DD 75 FF", "LD\t(IX-1), L"},
      {"FD 86 10", "ADD\tA, (IY+16)"},
      {"DD AC", "XOR\tIXH"},
      {"FD E3", "EX\t(SP), IY"},
      {"DD E5", "PUSH\tIX"},
      {"FD E9", "JP\t(IY)"},
      {"DD EB", "EX\tDE, HL"},
      {"DD FD F9", "LD\tSP, IY"},
      {"DD ED 6A", "ADC\tHL, HL"},
      {"DD CB 05 06", "RLC\t(IX+5)"},
      {"DD CB 03 38", "SRL\tB, (IX+3)"},
      {"FD CB 02 7D", "BIT\t7, (IY+2)"},
      {"DD CB 03 8E", "RES\t1, (IX+3)"},
      {"FD CB FE C4", "SET\t0, H, (IY-2)"},
  };
  Cpu cpu;
  for (const auto& [szCode, szText] : kCases) {
    // Load writes at PC, so PC has to be back at the origin first. Relative targets depend on it
    // too: 10 7F at 0100 gives 0102 + 7F = 0181.
    Cpu::m_regpPC = Cpu::kOrigin;
    const uint16_t wEnd = Cpu::Load(szCode);
    Cpu::DisAssemble();
    EXPECT_STREQ(Cpu::m_szMnemonic, szText) << szCode;
    EXPECT_EQ(Cpu::m_regpPC, wEnd) << szCode;
  }
}

// Every opcode of every plane, with bytes to spare for its operands.
void ForEachInstruction(auto check) {
  for (const std::string strPrefix : {"", "CB ", "ED ", "DD ", "FD ", "DD CB 05 ", "FD CB 05 "}) {
    for (int nOpCode = 0; nOpCode < 256; ++nOpCode) {
      // The spare bytes serve as a displacement of 10 or an address such as 9010, which is well
      // away from the code at 0100.
      const std::string strCode = strPrefix + Hex(nOpCode, 2) + " 10 90 90";
      SCOPED_TRACE(strCode);
      check(strCode);
    }
  }
}

TEST(Z80Disassembler, ReadsAndCountsAsTheProcessorDoesAndChangesOnlyPC) {
  Cpu cpu;
  // With 100 extra clocks on each fetch, a miscounted prefix or opcode stands out in the totals
  // compared below.
  Cpu::m_nFetchWait = 100;
  ForEachInstruction([](const std::string& strCode) {
    Cpu::State mapBefore = Cpu::Registers();
    const int nClocks = Decode(strCode);
    const std::string strReads = Cpu::TakeLog();
    // PC is the one register allowed to move; even R must stay, although opcodes were fetched.
    mapBefore["PC"] = Hex(Cpu::m_regpPC, 4);
    EXPECT_EQ(Cpu::Registers(), mapBefore);

    // One of these fails any condition and ends any repeat.
    int nLeastClocks = INT32_MAX;
    // B=1 ends DJNZ and INIR, and BC=1 ends LDIR. F=00 fails conditions such as Z, F=FF those such
    // as NZ. The smaller count is thus the one without jump or repeat, which is what the
    // disassembler reports.
    for (const char* szSettings : {"AF=0000 BC=0180", "AF=00FF BC=0001"}) {
      Cpu::Set(std::string("PC=0100 DE=8000 HL=8000 IX=8000 IY=8000 SP=8000 ") + szSettings);
      nLeastClocks = std::min(nLeastClocks, Cpu::ExecuteOneOpCode());
      const std::string strLog = Cpu::TakeLog();
      EXPECT_TRUE(strLog.starts_with(strReads)) << strLog << " against " << strReads;
      // A further read at 010x would be an operand byte that the disassembler missed. Data reads
      // do not match, since the pointers hold 8000 and BC leads to R0180 or R0001.
      EXPECT_EQ(strLog.find("R010", strReads.size()), std::string::npos) << strLog;
    }
    EXPECT_EQ(nClocks, nLeastClocks);
  });
}

TEST(Z80Disassembler, FlagsWhatAStepShouldRunOver) {
  const std::set<std::string> setStepped = {"CALL", "RST",  "DJNZ", "HALT", "LDIR", "CPIR",
                                            "INIR", "OTIR", "LDDR", "CPDR", "INDR", "OTDR"};
  Cpu cpu;
  Cpu::m_bLogging = false;
  ForEachInstruction([&](const std::string& strCode) {
    Decode(strCode);
    const std::string strText = Cpu::m_szMnemonic;
    // Text without a tab, such as LDIR, is taken whole, because find then gives npos.
    const std::string strName = strText.substr(0, strText.find('\t'));
    // A condition brings a comma: "JR C, 00082H" has one and "JR 00100H" has none.
    const bool bConditionalJump =
        (strName == "JP" || strName == "JR") && strText.find(',') != std::string::npos;
    EXPECT_EQ(Cpu::m_pAdapter->IsStepExecuteOpCode(), setStepped.contains(strName));
    EXPECT_EQ(Cpu::m_pAdapter->IsStepExecuteOpCode2(), bConditionalJump);
  });
}

TEST(Z80Disassembler, WrapsAtTheEndOfMemory) {
  Cpu cpu;
  Cpu::m_regpPC = 0xFFFE;
  Cpu::Load("18 05");
  Cpu::DisAssemble();
  EXPECT_STREQ(Cpu::m_szMnemonic, "JR\t00005H");
  EXPECT_EQ(Cpu::m_regpPC, 0);
}

TEST(Z80Disassembler, LeavesAnEndlessRunOfPrefixesWhereAStepWould) {
  Cpu cpu;
  Cpu::m_bLogging = false;
  Cpu::m_nFetchWait = 1;
  Cpu::m_abtMemory.fill(0xDD);
  const int nClocks = Cpu::ExecuteOneOpCode();
  // PC goes back to 0, where the step began, so that both walk the same prefixes and must give up
  // at the same place.
  const uint16_t wEnd = std::exchange(Cpu::m_regpPC, 0);

  EXPECT_EQ(Cpu::DisAssemble(), nClocks);
  EXPECT_EQ(Cpu::m_regpPC, wEnd);
  EXPECT_STREQ(Cpu::m_szMnemonic, "???");
}

}  // namespace
