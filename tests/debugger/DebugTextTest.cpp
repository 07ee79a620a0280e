/*
 * Checks the text layer under the debugger: parsing typed addresses and counts, and formatting
 * instructions, registers, listings and dumps. The formatting tests prepare memory and registers
 * of the emulated main CPU, then compare the text produced through its adapter. Many inputs sit at
 * an edge, such as a number just over a limit, a read that passes FFFF, or characters that mean
 * something to markup or to printf.
 */
#include <gmock/gmock.h>

#include "common/TestMachine.h"
#include "debugger/DebugText.h"

namespace {

using testing::HasSubstr;

constexpr char kHuge[] = "99999999999999999999999999";

TEST(DebugParseTest, AnAddressIsHexadecimalUpToACapitalH) {
  const std::pair<const char*, uint16_t> aCases[] = {{"c000", 0xC000},
                                                     {"C000H", 0xC000},
                                                     {"0xC000", 0xC000},
                                                     {" C000", 0xC000},
                                                     {"0FFFFH", 0xFFFF},
                                                     {"10", 0x10},
                                                     {"", 0},
                                                     {"H", 0}};
  for (const auto& [pszText, wAddress] : aCases) {
    EXPECT_EQ(NDebugText::ParseAddress(pszText), wAddress) << pszText;
  }
  // Several of these would pass if a wider number were simply cut down: 10000 has 0 in its low 16
  // bits and 100000000 has 0 in its low 32. The negative ones would wrap, as -FFFFFFFF is 1 in 32
  // bits. A refusal is distinct from address 0, which is a valid result.
  for (const char* pszText : {"C000h", "C000 ", " ", "G", "10000", "-1", "100000000", "-FFFFFFFF",
                              "-FFFFFFFFFFFFFFFF", "10000000000000000", kHuge}) {
    EXPECT_FALSE(NDebugText::ParseAddress(pszText)) << pszText;
  }
}

TEST(DebugParseTest, ACountIsDecimalFromOneToItsLimit) {
  EXPECT_EQ(NDebugText::ParseCount("1", 999), 1);
  // A leading zero does not mean octal, which would give 8.
  EXPECT_EQ(NDebugText::ParseCount("010", 999), 10);
  EXPECT_EQ(NDebugText::ParseCount("999", 999), 999);
  // Unlike an address, a count may not be empty. 4294967297 is 2^32 + 1 and would become 1 if cut
  // to 32 bits.
  for (const char* pszText : {"", "0", "-1", "1000", "16 ", "10H", "0x10", "4294967297", kHuge}) {
    EXPECT_FALSE(NDebugText::ParseCount(pszText, 999)) << pszText;
  }
}

class DebugTextTest : public testing::Test, protected CTestMachine {
 protected:
  CZ80Adapter& m_z80 = *CPC88Z80Main::m_pAdapter;
};

TEST_F(DebugTextTest, TheInstructionLineHasTabStopsFromTheStartOfTheMnemonic) {
  *m_z80.RegPC() = 0x1234;
  // Stops lie every 8 columns from the mnemonic, not from the line's start: LD gets 6 spaces, and
  // a full 8 characters get 8 more. Columns are counted before escaping, so the 4 characters of
  // the last case get 4 spaces, although their markup is 14 long.
  const std::pair<const char*, std::string> aCases[] = {
      {"LD\tA, 000H", "LD      A, 000H"},
      {"NOP", "NOP"},
      {"12345678\tX\tY", "12345678        X       Y"},
      {"<b>&\tX", "&lt;b&gt;&amp;    X"}};
  for (const auto& [pszMnemonic, strShown] : aCases) {
    m_z80.FormatMnemonic("%s", pszMnemonic);
    EXPECT_EQ(NDebugText::MarkUpInstruction(m_z80, true), " 01234H  " + strShown);
  }
  EXPECT_EQ(NDebugText::MarkUpInstruction(m_z80, false), " 01234H  Running...");
}

TEST_F(DebugTextTest, TheRegisterLinesShowBothSetsAndTheWordsThatThePairsPointAt) {
  Write(0x9001, {0xB1, 0xB2, 0xD1, 0xD2, 0xE1, 0xE2});
  // SP points at the last byte of memory, so its word takes the low byte 51 from FFFF and the high
  // byte 52 from 0000, giving 5251.
  Write(0xFFFF, 0x51);
  LoadProgram({0x52});
  *m_z80.RegAF() = 0xA044;
  *m_z80.RegBC() = 0x9001;
  *m_z80.RegDE() = 0x9003;
  *m_z80.RegHL() = 0x9005;
  *m_z80.RegIX() = 0x0007;
  *m_z80.RegIY() = 0x0008;
  *m_z80.RegAF2() = 0x0BFF;
  *m_z80.RegBC2() = 0x0A0B;
  *m_z80.RegDE2() = 0x0C0D;
  *m_z80.RegHL2() = 0x0E0F;
  *m_z80.RegSP() = 0xFFFF;
  m_z80.SetRegI(0x01);
  m_z80.SetRegR(0x82);
  EXPECT_EQ(NDebugText::MarkUpRegisters(m_z80),
            "<span color='#000080'> F :</span>-ZEP-- <span color='#000080'> A :</span>A0 "
            "<span color='#000080'> BC :</span>9001 <span color='#000080'> DE :</span>9003 "
            "<span color='#000080'> HL :</span>9005 <span color='#000080'> IX :</span>0007 "
            "<span color='#000080'> IY :</span>0008 \n"
            "<span color='#000080'> F':</span>CZEMNH <span color='#000080'> A':</span>0B "
            "<span color='#000080'> BC':</span>0A0B <span color='#000080'> DE':</span>0C0D "
            "<span color='#000080'> HL':</span>0E0F <span color='#000080'> SP :</span>FFFF \n"
            "    <span color='#000080'>I :</span> 01  <span color='#000080'>R :</span>82 "
            "<span color='#000080'>(BC):</span>B2B1 <span color='#000080'>(DE):</span>D2D1 "
            "<span color='#000080'>(HL):</span>E2E1 <span color='#000080'>(SP):</span>5251  "
            "<span color='#000080'>&lt;</span>DI<span color='#000080'>&gt;</span>");

  m_z80.SetEnableInterrupt(true);
  EXPECT_THAT(NDebugText::MarkUpRegisters(m_z80), HasSubstr(">EI<"));
}

TEST_F(DebugTextTest, EachFlagHasItsOwnLetter) {
  // From bit 0 up.
  const char* apszLetters[] = {"C-OP--", "--OPN-", "--EP--", "--OP--",
                               "--OP-H", "--OP--", "-ZOP--", "--OM--"};
  // One flag at a time, so that a swapped letter shows. The letters do not follow the bit order;
  // bit 2 turns O into E and bit 7 turns P into M, while bits 3 and 5 change nothing.
  for (int nBit = 0; nBit < 8; ++nBit) {
    *m_z80.RegAF() = 1 << nBit;
    EXPECT_THAT(NDebugText::MarkUpRegisters(m_z80),
                HasSubstr(std::string("F :</span>") + apszLetters[nBit]));
  }
}

TEST_F(DebugTextTest, AListingWrapsRoundAndLeavesTheCpuAtItsOwnInstruction) {
  // The JP at FFFF takes its operand 34 12 from 0000 and 0001, so the listing goes on at 0002. The
  // CALL at 0003 is the CPU's own instruction, whose PC, mnemonic and step state must all be back
  // afterwards.
  Write(0xFFFD, {0x3E, 0x12, 0xC3});
  LoadProgram({0x34, 0x12, 0x00, 0xCD, 0x00, 0x80});
  *m_z80.RegPC() = 0x0003;
  EXPECT_EQ(NDebugText::ListInstructions(m_z80, 0xFFFD, 3),
            "0FFFDH\tLD\tA, 012H\n"
            "0FFFFH\tJP\t01234H\n"
            "00002H\tNOP\n");
  EXPECT_EQ(*m_z80.RegPC(), 0x0003);
  EXPECT_STREQ(m_z80.GetMnemonic(), "CALL\t08000H");
  EXPECT_TRUE(m_z80.IsStepExecuteOpCode());
}

TEST_F(DebugTextTest, ADumpBlanksWhatWasNotAskedForAndShowsOnlyPrintableAscii) {
  Write(0xC000, {0x1F, 0x20, 0x7E, '%', 's', 0x7F, 0x80, 0xFF});
  EXPECT_EQ(NDebugText::ListBytes(m_z80, 0xC000, 8),
            "0C000H : 1F 20 7E 25 73 7F 80 FF : . ~%s...\n");
  // Rows begin at multiples of 8, so C003 is shown in the row of C000 with three blank cells
  // before it.
  EXPECT_EQ(NDebugText::ListBytes(m_z80, 0xC003, 4),
            "0C000H :          25 73 7F 80    :    %s.. \n");

  // From FFFC, 16 bytes need three rows: 4 up to FFFF, 8 from 0000 and 4 from 0008. The M at 000C
  // is one past the end and must not appear.
  Write(0xFFFC, {'w', 'x', 'y', 'z'});
  LoadProgram({'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M'});
  EXPECT_EQ(NDebugText::ListBytes(m_z80, 0xFFFC, 16),
            "0FFF8H :             77 78 79 7A :     wxyz\n"
            "00000H : 41 42 43 44 45 46 47 48 : ABCDEFGH\n"
            "00008H : 49 4A 4B 4C             : IJKL    \n");
}

}  // namespace
