/*
 * Checks what instructions do to registers, flags, memory, ports and the clock. A table of cases
 * gives each family exact results and accesses; exhaustive loops then compare arithmetic with
 * independent models, and further tests cover register selection, conditions, prefixes, page
 * handlers and interrupts. Most tests put code at PC, run it with ExecuteOneOpCode and read the
 * static registers or the log afterwards. Since that state is static, a test builds a fresh Cpu
 * first and sets whatever an earlier instruction may have changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <set>

#include "cpu/TestCpu.h"

using namespace NZ80;

namespace {

// ExpectCase passes szBefore to Set, which takes short values such as "AF=1", but compares
// szChanges as text, so that needs four upper-case digits for each register. A register missing
// from szChanges must keep its value.
struct SCase {
  const char* szCode;
  const char* szBefore;   // all else is zero, and PC is 0100
  const char* szChanges;  // besides R, and PC moving past the code
  int nClocks;
  const char* szAccesses = "";  // after those that read the code
};

// Flags start as 00 or FF in turn, to show both which are set and which are kept.
const SCase kCases[] = {
    // Loads and exchanges
    {"01 34 12", "", "BC=1234", 10},
    {"31 34 12", "PC=FFFE", "SP=1234", 10},
    {"02", "AF=5500 BC=8000", "", 7, "W8000=55"},
    {"1A", "DE=8000 @8000=66", "AF=6600", 7, "R8000"},
    {"22 FF FF", "HL=1234", "", 16, "WFFFF=34 W0000=12"},
    {"2A FF FF", "@FFFF=34 @0000=12", "HL=1234", 16, "RFFFF R0000"},
    {"32 00 80", "AF=55FF", "", 13, "W8000=55"},
    {"3A 00 80", "@8000=66", "AF=6600", 13, "R8000"},
    {"1E 77", "DE=1122", "DE=1177", 7},
    {"36 77", "HL=8000", "", 10, "W8000=77"},
    {"ED 73 FF FF", "SP=1234", "", 20, "WFFFF=34 W0000=12"},
    {"ED 5B 00 80", "@8000=34 @8001=12", "DE=1234", 20, "R8000 R8001"},
    {"08", "AF=12FF AF'=3400", "AF=3400 AF'=12FF", 4},
    {"D9", "AF=1 BC=2 DE=3 HL=4 HL'=5", "BC=0000 DE=0000 HL=0005 BC'=0002 DE'=0003 HL'=0004", 4},
    {"DD EB", "DE=1111 HL=2222 IX=3333", "DE=2222 HL=1111", 8},
    {"E3", "HL=1234 SP=FFFF @FFFF=78 @0=56", "HL=5678", 19, "RFFFF R0000 WFFFF=34 W0000=12"},
    {"F9", "HL=1234", "SP=1234", 6},
    {"F5", "AF=12FF SP=0001", "SP=FFFF", 11, "W0000=12 WFFFF=FF"},
    {"F1", "SP=FFFF @FFFF=FF @0=12", "AF=12FF SP=0001", 10, "RFFFF R0000"},
    // Counting, logic and the accumulator
    {"3C", "AF=7F00", "AF=8094", 4},
    {"0C", "AF=00FF BC=12FF", "AF=0079 BC=1200", 4},
    {"05", "BC=8000", "AF=0016 BC=7F00", 4},
    {"2D", "AF=00FF HL=1201", "AF=006B HL=1200", 4},
    {"34", "HL=8000 @8000=0F", "AF=0010", 11, "R8000 W8000=10"},
    {"35", "HL=8000", "AF=0092", 11, "R8000 W8000=FF"},
    {"33", "SP=FFFF", "SP=0000", 6},
    {"1B", "", "DE=FFFF", 6},
    {"A0", "AF=F000 BC=0F00", "AF=0054", 4},
    {"EE 0E", "AF=8FFF", "AF=81AC", 7},
    {"B6", "AF=0300 HL=8000 @8000=82", "AF=8380", 7, "R8000"},
    {"FE 29", "", "AF=0093", 7},
    {"ED 44", "AF=8000", "AF=8087", 8},
    {"ED 7C", "AF=01FF", "AF=FFBB", 8},
    {"07", "AF=8000", "AF=0101", 4},
    {"0F", "AF=02FF", "AF=01EC", 4},
    {"17", "AF=8000", "AF=0001", 4},
    {"1F", "AF=00FF", "AF=80EC", 4},
    {"2F", "AF=5500", "AF=AA12", 4},
    {"37", "AF=00FE", "AF=00ED", 4},
    {"3F", "AF=0001", "AF=0000", 4},
    {"3F", "AF=00FE", "AF=00FD", 4},
    // DAA on values that decimal arithmetic never leaves
    {"27", "AF=FF28", "AF=653D", 4},
    {"27", "AF=9A02", "AF=9483", 4},
    {"27", "AF=A012", "AF=9A97", 4},
    {"27", "AF=A612", "AF=4003", 4},
    {"27", "AF=0312", "AF=FD92", 4},
    {"27", "AF=0313", "AF=9D93", 4},
    // 16-bit arithmetic
    {"19", "HL=0FFF DE=0001", "AF=0010 HL=1000", 11},
    {"39", "HL=FFFF SP=0001", "AF=0011 HL=0000", 11},
    {"29", "AF=00FF HL=0400", "AF=00EC HL=0800", 11},
    {"ED 52", "HL=8000 DE=0001", "AF=0016 HL=7FFF", 15},
    {"ED 62", "AF=00FF HL=1234", "AF=00BB HL=FFFF", 15},
    {"ED 72", "AF=0001 HL=1235 SP=1234", "AF=0042 HL=0000", 15},
    {"ED 4A", "AF=0001 HL=7FFF", "AF=0094 HL=8000", 15},
    {"ED 6A", "AF=00FE HL=8000", "AF=006D HL=0000", 15},
    // Jumps, calls and returns
    {"18 FE", "", "PC=0100", 12},
    {"18 01", "PC=FFFE", "PC=0001", 12},
    {"10 80", "BC=0100", "BC=0000", 8},
    {"10 80", "", "BC=FF00 PC=0082", 13},
    {"C3 34 12", "", "PC=1234", 10},
    {"E9", "HL=1234", "PC=1234", 4},
    {"CD 34 12", "SP=8000", "PC=1234 SP=7FFE", 17, "W7FFF=01 W7FFE=03"},
    {"CC 34 12", "", "", 10},
    {"C9", "SP=8000 @8000=34 @8001=12", "PC=1234 SP=8002", 10, "R8000 R8001"},
    {"C8", "", "", 5},
    {"EF", "SP=8000", "PC=0028 SP=7FFE", 11, "W7FFF=01 W7FFE=01"},
    {"ED 4D", "SP=8000 @8001=12", "PC=1200 SP=8002", 14, "R8000 R8001 RETI"},
    {"ED 75", "SP=8000 @8001=12", "PC=1200 SP=8002", 14, "R8000 R8001 RETN"},
    {"DD 76", "", "PC=0101", 8, "HALT"},
    // Ports
    {"D3 34", "AF=1200", "", 11, "O34=12"},
    {"DB 34", "AF=12FF IN=00", "AF=00FF", 11, "I34"},
    {"ED 40", "BC=1234 IN=00", "AF=0044 BC=0034", 12, "I34"},
    {"ED 78", "AF=00FF BC=1234 IN=01", "AF=013B", 12, "I34"},
    {"ED 70", "BC=1234 IN=FF", "AF=00BF", 12, "I34"},
    {"ED 59", "BC=1234 DE=5678", "", 12, "O34=78"},
    {"ED 71", "AF=FFFF BC=1234", "", 12, "O34=00"},
    // Shifts and bits
    {"CB 00", "AF=00FF", "AF=006C", 8},
    {"CB 07", "AF=8000", "AF=0101", 8},
    {"CB 09", "BC=0001", "AF=0081 BC=0080", 8},
    {"CB 12", "AF=0001 DE=4000", "AF=0084 DE=8100", 8},
    {"CB 1B", "DE=0001", "AF=0045 DE=0000", 8},
    {"CB 24", "AF=0001 HL=8100", "AF=0001 HL=0200", 8},
    {"CB 2D", "HL=0081", "AF=0085 HL=00C0", 8},
    {"CB 36", "HL=8000", "", 15, "R8000 W8000=01"},
    {"CB 3F", "AF=8001", "AF=4000", 8},
    {"CB 7F", "AF=8000", "AF=8090", 8},
    {"CB 77", "AF=C0FF", "AF=C039", 8},
    {"CB 46", "HL=8000 @8000=FE", "AF=0054", 12, "R8000"},
    {"CB 9E", "HL=8000 @8000=FF", "", 15, "R8000 W8000=F7"},
    {"CB E9", "AF=00FF", "BC=0020", 8},
    {"ED 67", "AF=12FF HL=8000 @8000=34", "AF=142D", 18, "R8000 W8000=23"},
    {"ED 6F", "AF=8200 HL=8000 @8000=34", "AF=8380", 18, "R8000 W8000=42"},
    // Blocks
    {"ED A0", "BC=0002 DE=9000 HL=8000 @8000=12", "AF=0004 BC=0001 DE=9001 HL=8001", 16,
     "R8000 W9000=12"},
    {"ED B8", "AF=00FF BC=0001 DE=9000 HL=8000", "AF=00E9 BC=0000 DE=8FFF HL=7FFF", 16,
     "R8000 W9000=00"},
    {"DD ED B0", "DE=9000 HL=FFFF", "AF=0004 BC=FFFF DE=9001 HL=0000 PC=0101", 25,
     "RFFFF W9000=00"},
    {"ED A9", "BC=0002 HL=8000 @8000=01", "AF=0096 BC=0001 HL=7FFF", 16, "R8000"},
    {"ED B1", "AF=02FF BC=0002 HL=8000", "AF=022F BC=0001 HL=8001 PC=0100", 21, "R8000"},
    {"ED B1", "BC=0002 HL=8000", "AF=0046 BC=0001 HL=8001", 16, "R8000"},
    {"ED B9", "AF=8000 BC=0001 HL=8000 @8000=01", "AF=8012 BC=0000 HL=7FFF", 16, "R8000"},
    {"ED B2", "BC=0134 HL=8000 IN=FF", "AF=0042 BC=0034 HL=8001", 16, "I34 W8000=FF"},
    {"ED AA", "AF=00FD BC=0234 HL=8000 IN=12", "AF=00BF BC=0134 HL=7FFF", 16, "I34 W8000=12"},
    {"ED BB", "BC=0034 HL=8000 @8000=12", "AF=0002 BC=FF34 HL=7FFF PC=0100", 21, "R8000 O34=12"},
    // I, R and codes that do nothing
    {"ED 47", "AF=1200", "IR=1202", 9},
    {"ED 57", "AF=00FF IR=8000", "AF=80A9", 9},
    {"ED 5F", "AF=1200 IR=007E", "AF=0040", 9},
    {"00", "IR=12FF", "IR=1200", 4},
    {"ED 77", "", "", 8},
    {"ED A4", "", "", 4},
    // Index registers
    {"DD 7E 80", "@FF80=12", "AF=1200", 19, "RFF80"},
    {"FD 66 01", "IY=FFFF @0000=12", "HL=1200", 19, "R0000"},
    {"DD 75 FF", "HL=1234 IX=8000", "", 19, "W7FFF=34"},
    {"FD 36 02 77", "IY=8000", "", 19, "W8002=77"},
    {"DD 35 02", "IX=8000 @8002=80", "AF=0016", 23, "R8002 W8002=7F"},
    {"FD 9E 02", "AF=0501 IY=8000 @8002=04", "AF=0042", 19, "R8002"},
    {"DD CB 05 04", "IX=8000 @8005=80", "AF=0001 HL=0100", 23, "R8005 W8005=01"},
    {"FD CB FF 87", "IY=8000 @7FFF=FF", "AF=FE00", 23, "R7FFF W7FFF=FE"},
    {"FD CB 00 FE", "IY=8000", "", 23, "R8000 W8000=80"},
    {"DD CB 00 78", "BC=1234 IX=8000 @8000=80", "AF=0090", 20, "R8000"},
    {"DD FD 21 34 12", "", "IY=1234", 18},
    {"FD ED 6A", "HL=0001 IY=0005", "HL=0002", 19},
};

// The log of reading an instruction: prefixes and opcodes are fetched, all else is read.
std::string CodeAccesses(uint16_t wAddress, uint16_t wEnd, const auto& abtMemory) {
  std::string strKinds;
  uint16_t wOpCode = wAddress;
  for (; abtMemory[wOpCode] == 0xDD || abtMemory[wOpCode] == 0xFD; ++wOpCode) {
    strKinds += "F";
  }
  // After an index prefix the displacement comes before the last opcode byte and is read, not
  // fetched: DD CB 05 04 gives F0100 F0101 R0102 F0103. A plain CB 04 is two fetches.
  if (abtMemory[wOpCode] == 0xCB) {
    strKinds += strKinds.empty() ? "FF" : "FRF";
  } else {
    strKinds += abtMemory[wOpCode] == 0xED ? "FF" : "F";
  }
  // What remains of the code is operands. The cast keeps the length right across the end of
  // memory: three bytes from FFFE end at 0001, and 0001 - FFFE is 3 in 16 bits.
  strKinds.resize(static_cast<uint16_t>(wEnd - wAddress), 'R');
  std::string strLog;
  for (const char chKind : strKinds) {
    strLog += chKind + Hex(wAddress++, 4) + " ";
  }
  return strLog;
}

template <typename TCpu>
void ExpectCase(const SCase& test) {
  SCOPED_TRACE(std::string(test.szCode) + " on " + test.szBefore);
  TCpu cpu;
  // The origin is set before the case's own settings so that "PC=FFFE" can overrule it, and Load
  // follows because it writes at PC.
  TCpu::m_regpPC = TCpu::kOrigin;
  TCpu::Set(test.szBefore);
  const uint16_t wEnd = TCpu::Load(test.szCode);
  std::string strLog = CodeAccesses(TCpu::m_regpPC, wEnd, TCpu::m_abtMemory);
  // Every entry ends in a space, so taking the R entries away leaves the fetches, by which R must
  // advance. DD CB 05 04 has four entries and one read, hence 3.
  const auto nFetches = std::ranges::count(strLog, ' ') - std::ranges::count(strLog, 'R');
  strLog += test.szAccesses;
  if (strLog.back() == ' ') strLog.pop_back();

  auto mapExpected = TCpu::Parse(test.szChanges);
  // Neither emplace nor merge replaces a name that is there already, so the case's own values win,
  // then the usual PC and IR, then the registers as they were. The NOP on IR=12FF has to state
  // IR=1200 itself, as the sum here would be 1300. This must come before the instruction runs,
  // while the registers still hold the old state.
  mapExpected.emplace("PC", Hex(wEnd, 4));
  mapExpected.emplace("IR", Hex(TCpu::m_regpIR + nFetches, 4));
  mapExpected.merge(TCpu::Registers());

  EXPECT_EQ(TCpu::ExecuteOneOpCode(), test.nClocks);
  EXPECT_EQ(TCpu::Registers(), mapExpected);
  EXPECT_EQ(TCpu::TakeLog(), strLog);
}

int Step(const std::string& strCode) {
  Cpu::m_regpPC = Cpu::kOrigin;
  Cpu::Load(strCode);
  return Cpu::ExecuteOneOpCode();
}

// Quick enough to be run on every pair of operands.
uint16_t Calculate(uint8_t btOpCode, int nA, int nOperand, int nFlags) {
  // Writing the opcode and registers directly avoids parsing text for each of many thousands of
  // calls. The opcode has to be a single byte that works on A, F and B.
  Cpu::m_abtMemory[0] = btOpCode;
  Cpu::m_regpPC = 0;
  Cpu::m_regpAF = nA << 8 | nFlags;
  Cpu::m_regpBC = nOperand << 8;
  Cpu::ExecuteOneOpCode();
  return Cpu::m_regpAF;
}

// AF from a ripple adder, which subtracts by adding the complement.
uint16_t Ripple(int nA, int nOperand, bool bCarry, bool bSubtract) {
  // To subtract, the operand is inverted and the carry into bit 0 is 1 unless there is a borrow.
  // 00 - 01 becomes 00 + FE + 1 = FF with no carry out of bit 7, which means a borrow; AF is then
  // FF93, with S, H, N and C set.
  std::array<bool, 9> abCarries{bCarry != bSubtract};
  int nSum = 0;
  for (int nBit = 0; nBit < 8; ++nBit) {
    const int nTotal = (nA >> nBit & 1) + ((nOperand >> nBit & 1) ^ bSubtract) + abCarries[nBit];
    nSum |= (nTotal & 1) << nBit;
    abCarries[nBit + 1] = nTotal > 1;
  }
  // H and C are the carries out of bits 3 and 7, inverted for a subtraction. Overflow is a carry
  // into bit 7 that differs from the one out of it.
  return nSum << 8 | (nSum & kFlagS) | (nSum == 0) * kFlagZ | (abCarries[4] != bSubtract) * kFlagH |
         (abCarries[7] != abCarries[8]) * kFlagPV | bSubtract * kFlagN |
         (abCarries[8] != bSubtract) * kFlagC;
}

constexpr uint8_t kAdcB = 0x88;
constexpr uint8_t kSbcB = 0x98;
constexpr uint8_t kDaa = 0x27;

TEST(Z80Instruction, EachFamilyHasItsResultsClocksAndAccessesOnBothProcessors) {
  // Each instance has its own static registers and tables, so passing on one says nothing of the
  // other.
  for (const SCase& test : kCases) {
    ExpectCase<TTestCpu<1>>(test);
    ExpectCase<TTestCpu<2>>(test);
  }
}

TEST(Z80Instruction, SumsAndDifferencesAgreeWithARippleAdder) {
  Cpu cpu;
  Cpu::m_bLogging = false;
  // One counter packs A in bits 0 to 7, the operand in 8 to 15 and the carry in 16, so the n
  // printed on failure names the operands: 0x10203 is A=03, operand 02, carry 1. The carry can be
  // passed as F because its flag is bit 0.
  for (int n = 0; n < 0x20000; ++n) {
    const int nA = n & 0xFF, nOperand = n >> 8 & 0xFF, nCarry = n >> 16;
    ASSERT_EQ(Calculate(kAdcB, nA, nOperand, nCarry), Ripple(nA, nOperand, nCarry, false)) << n;
    ASSERT_EQ(Calculate(kSbcB, nA, nOperand, nCarry), Ripple(nA, nOperand, nCarry, true)) << n;
  }
}

TEST(Z80Instruction, DaaMakesEveryDecimalSumAndDifferenceRight) {
  Cpu cpu;
  Cpu::m_bLogging = false;
  const auto toBcd = [](int nValue) { return nValue / 10 << 4 | nValue % 10; };
  for (int n = 0; n < 2 * 100 * 100; ++n) {
    // The decimal digits of n hold the operands: 14207 is A=07, operand 42, carry 1.
    const int nA = n % 100, nOperand = n / 100 % 100, nCarry = n / 10000;
    for (const int nSign : {+1, -1}) {
      // DAA relies on N, H and C from the operation before it, so the whole AF is handed on.
      const uint16_t wAF = Calculate(nSign > 0 ? kAdcB : kSbcB, toBcd(nA), toBcd(nOperand), nCarry);
      const int nExact = nA + nSign * (nOperand + nCarry);
      // The exact result lies between -100 and 199, so adding 100 keeps the remainder from being
      // negative. For n=14207 the difference is 7 - 43 = -36, which gives 64 with carry set.
      const uint8_t btResult = toBcd((nExact + 100) % 100);
      const int nFlags = (btResult & kFlagS) | (btResult == 0) * kFlagZ |
                         (std::popcount(btResult) % 2 == 0) * kFlagPV | (nSign < 0) * kFlagN |
                         (nExact < 0 || nExact > 99) * kFlagC;
      // H is masked out because the expected flags, built from the decimal result, do not include
      // it.
      ASSERT_EQ(Calculate(kDaa, wAF >> 8, 0, wAF & 0xFF) & ~kFlagH, btResult << 8 | nFlags) << n;
    }
  }
}

TEST(Z80Instruction, MovesReachEveryRegister) {
  Cpu cpu;
  // The order is that of the register numbers in the opcode: B, C, D, E, H, L, (HL), A. Memory is
  // looked up at 5566 and not through HL, since a move into H or L changes HL.
  const auto operands = [] {
    const int nBC = Cpu::m_regpBC, nDE = Cpu::m_regpDE, nHL = Cpu::m_regpHL;
    return std::array<int, 8>{nBC >> 8,
                              nBC & 0xFF,
                              nDE >> 8,
                              nDE & 0xFF,
                              nHL >> 8,
                              nHL & 0xFF,
                              Cpu::m_abtMemory[0x5566],
                              Cpu::m_regpAF >> 8};
  };
  for (int nOpCode = 0x40; nOpCode < 0x80; ++nOpCode) {
    // HALT stands where a move from (HL) to (HL) would be.
    if (nOpCode == 0x76) continue;
    Cpu::Set("BC=1122 DE=3344 HL=5566 @5566=77 AF=8800");
    auto anExpected = operands();
    // Bits 3 to 5 name the destination and bits 0 to 2 the source: 41 copies C to B, so B should
    // become 22.
    anExpected[nOpCode >> 3 & 7] = anExpected[nOpCode & 7];
    Step(Hex(nOpCode, 2));
    EXPECT_EQ(operands(), anExpected) << Hex(nOpCode, 2);
  }
}

TEST(Z80Instruction, EachConditionTestsItsOwnFlag) {
  Cpu cpu;
  // Conditions come in pairs on one flag, the even one for clear and the odd one for set: 2 is NC
  // and 3 is C.
  constexpr std::array kFlags{kFlagZ, kFlagC, kFlagPV, kFlagS};
  for (int nCondition = 0; nCondition < 8; ++nCondition) {
    for (const bool bTaken : {false, true}) {
      SCOPED_TRACE(testing::Message() << "condition " << nCondition << ", taken " << bTaken);
      const int nFlag = kFlags[nCondition / 2];
      const auto expect = [&](int nFirst, int nClocksTaken, int nClocksNotTaken) {
        Cpu::Set("SP=8000 @8000=10 @8001=01");
        // The other flags get the opposite value to the tested one, so an instruction that looked
        // at the wrong flag would decide the wrong way.
        Cpu::m_regpAF = bTaken == (nCondition % 2 == 1) ? nFlag : 0xFF - nFlag;
        EXPECT_EQ(Step(Hex(nFirst + 8 * nCondition, 2) + " 10 01"),
                  bTaken ? nClocksTaken : nClocksNotTaken);
        // Return, JP and CALL go to 0110 and JR to 0102 + 10 = 0112, whereas an instruction not
        // taken ends at 0103 at most.
        EXPECT_EQ(Cpu::m_regpPC >= 0x0110, bTaken);
      };
      expect(0xC0, 11, 5);
      expect(0xC2, 10, 10);
      expect(0xC4, 17, 10);
      // JR has just the first four conditions, at 20, 28, 30 and 38.
      if (nCondition < 4) expect(0x20, 12, 7);
    }
  }
}

TEST(Z80Instruction, UnprefixedClocksAreThePublishedOnes) {
  // With F zero and B one. A prefix is marked 0.
  // clang-format off
  constexpr std::array<int, 256> kClocks = {
       4, 10,  7,  6,  4,  4,  7,  4,  4, 11,  7,  6,  4,  4,  7,  4,
       8, 10,  7,  6,  4,  4,  7,  4, 12, 11,  7,  6,  4,  4,  7,  4,
      12, 10, 16,  6,  4,  4,  7,  4,  7, 11, 16,  6,  4,  4,  7,  4,
      12, 10, 13,  6, 11, 11, 10,  4,  7, 11, 13,  6,  4,  4,  7,  4,
       4,  4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7,  4,
       4,  4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7,  4,
       4,  4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7,  4,
       7,  7,  7,  7,  7,  7,  4,  7,  4,  4,  4,  4,  4,  4,  7,  4,
       4,  4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7,  4,
       4,  4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7,  4,
       4,  4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7,  4,
       4,  4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7,  4,
      11, 10, 10, 10, 17, 11,  7, 11,  5, 10, 10,  0, 10, 17,  7, 11,
      11, 10, 10, 11, 17, 11,  7, 11,  5,  4, 10, 11, 10,  0,  7, 11,
      11, 10, 10, 19, 17, 11,  7, 11,  5,  4, 10,  4, 10,  0,  7, 11,
      11, 10, 10,  4, 17, 11,  7, 11,  5,  6, 10,  4, 10,  0,  7, 11};
  // clang-format on
  Cpu cpu;
  for (int nOpCode = 0; nOpCode < 256; ++nOpCode) {
    if (kClocks[nOpCode] == 0) continue;
    // Set again for each opcode, as earlier ones change both. With B one DJNZ falls through in 8
    // clocks, and with F zero 20 jumps in 12 while 28 does not in 7.
    Cpu::Set("AF=0000 BC=0100");
    EXPECT_EQ(Step(Hex(nOpCode, 2)), kClocks[nOpCode]) << Hex(nOpCode, 2);
  }
}

// Runs the code after a prefix, or after a NOP in its place, on registers that the seed decides.
// With pIndex the index register and HL change places for the run.
std::pair<Cpu::State, int> RunSeeded(const std::string& strCode, int nSeed, uint16_t* pIndex) {
  // The same seed gives the same registers, so a run with a prefix and one without start alike.
  // Bit 15 is set in each, which keeps data pointers away from the code at 0100.
  std::mt19937 random(nSeed);
  for (const auto& [strName, pPair] : Cpu::Pairs()) {
    *pPair = 0x8000 | random();
  }
  for (const uint16_t wAddress : {Cpu::m_regpBC, Cpu::m_regpDE, Cpu::m_regpHL, Cpu::m_regpSP}) {
    Cpu::m_abtMemory[wAddress] = Cpu::m_abtMemory[(wAddress + 1) & 0xFFFF] = random();
  }
  // The operand bytes 80 90 that follow the opcode form this address.
  Cpu::Set("@9080=12 @9081=34");
  // The swap comes after the memory is filled, so the index register now points at the data that
  // HL pointed at. Swapping back after the run makes the two states comparable.
  if (pIndex) std::swap(*pIndex, Cpu::m_regpHL);
  int nClocks = Step(strCode);
  // A prefix and its opcode take one step, a NOP and the opcode two. The NOP matches the prefix in
  // its fetch, its 4 clocks and its count in R.
  if (strCode.starts_with("00")) nClocks += Cpu::ExecuteOneOpCode();
  if (pIndex) std::swap(*pIndex, Cpu::m_regpHL);
  return {Cpu::Registers(), nClocks};
}

TEST(Z80Instruction, APrefixPutsItsRegisterInPlaceOfHLAndChangesNothingElse) {
  // The forms on (IX+d), and the prefixes, are among the cases above.
  const std::set<int> setOthers = {0x34, 0x35, 0x36, 0x46, 0x4E, 0x56, 0x5E, 0x66, 0x6E, 0x70,
                                   0x71, 0x72, 0x73, 0x74, 0x75, 0x77, 0x7E, 0x86, 0x8E, 0x96,
                                   0x9E, 0xA6, 0xAE, 0xB6, 0xBE, 0xCB, 0xDD, 0xED, 0xFD};
  Cpu cpu;
  for (int nOpCode = 0; nOpCode < 256; ++nOpCode) {
    if (setOthers.contains(nOpCode)) continue;
    const std::string strCode = Hex(nOpCode, 2) + " 80 90";
    // EXX and EX DE, HL ignore the prefix, so the registers must not be swapped for them.
    const bool bAlwaysHL = nOpCode == 0xD9 || nOpCode == 0xEB;
    const auto expected = RunSeeded("00 " + strCode, nOpCode, nullptr);
    // Taken before the prefixed runs, so that each log covers a single run.
    const std::string strLog = Cpu::TakeLog();
    for (const auto& [szPrefix, pIndex] :
         {std::pair{"DD ", &Cpu::m_regpIX}, {"FD ", &Cpu::m_regpIY}}) {
      EXPECT_EQ(RunSeeded(szPrefix + strCode, nOpCode, bAlwaysHL ? nullptr : pIndex), expected)
          << szPrefix << strCode;
      EXPECT_EQ(Cpu::TakeLog(), strLog) << szPrefix << strCode;
    }
  }
}

TEST(Z80Instruction, RKeepsBit7AsLastWritten) {
  Cpu cpu;
  // The code loads A, copies it to R and reads R back. The last instruction's two fetches take the
  // low seven bits from 7F to 01, while bit 7 stays as written, so FF gives 81 and 7F gives 01.
  Cpu::Load("3E FF ED 4F ED 5F");
  Cpu::ExecuteMultiOpCode(3);
  EXPECT_EQ(Cpu::m_regpAF >> 8, 0x81);
  Cpu::Load("3E 7F ED 4F ED 5F");
  Cpu::ExecuteMultiOpCode(3);
  EXPECT_EQ(Cpu::m_regpAF >> 8, 0x01);
}

TEST(Z80Instruction, EachPageHasItsOwnHandlersAndTheirWaitsCount) {
  Cpu cpu;
  Cpu::m_nFetchWait = 100;
  Cpu::m_nReadWait = 1000;
  Cpu::m_nWriteWait = 10000;
  // Three fetches, two reads (the displacement and the data) and one write, each kind with a wait
  // of its own size.
  EXPECT_EQ(Step("DD CB 00 06"), 23 + 300 + 2000 + 10000);

  // Entry 9 serves 9000 to 9FFF. The word at 8FFF crosses into it, so its low byte is 12 from
  // memory and its high byte is 90 from this handler.
  Cpu::m_arpMemRTable[9] = [](int nAddress) { return nAddress >> 8; };
  Cpu::Set("@8FFF=12");
  Step("2A FF 8F");
  EXPECT_EQ(Cpu::m_regpHL, 0x9012);

  // A fetch handler may stand in for a routine.
  Cpu::m_arpMemRM1Table[7] = [](int) {
    // The handler changes A before the opcode that it returns, INC A, is carried out, so A ends as
    // 42. It adds no wait, hence the plain 4 clocks below.
    Cpu::m_regpAF = 0x4100;
    return 0x3C;
  };
  Cpu::m_regpPC = 0x7F87;
  EXPECT_EQ(Cpu::ExecuteOneOpCode(), 4);
  EXPECT_EQ(Cpu::m_regpAF, 0x4200);
}

TEST(Z80Instruction, AConditionalCallOrReturnCountsItsClocksBeforeReachingTheStack) {
  Cpu cpu;
  Cpu::m_bLogging = false;
  // Static, because a handler without captures could not reach a local variable.
  static int nClockAtStack;
  Cpu::m_awpMemWTable[8] = [](int, uint8_t) { nClockAtStack = Cpu::m_nExecClock; };
  Cpu::m_arpMemRTable[8] = [](int) { return nClockAtStack = Cpu::m_nExecClock; };
  Cpu::Set("SP=8800");
  // CALL NZ goes to 0003, where C0 is RET NZ, so the two steps push and pop in page 8. The
  // handlers note the clock at that moment, which must already show the full 17 and 11.
  Cpu::Load("C4 03 00 C0");
  for (const int nClocks : {17, 11}) {
    Cpu::ExecuteOneOpCode();
    EXPECT_EQ(nClockAtStack, nClocks);
  }
}

TEST(Z80Instruction, AnEndlessRunOfPrefixesEndsTheStepAndCanBeResumed) {
  // A step gives up after FFFF prefixes, so nPrefixes is FFFF for each cut plus those in szEnd: 2
  // * FFFF + 1 = 1FFFF in the third case.
  const struct {
    int nCuts;          // steps that end inside the run
    const char* szEnd;  // what follows the last of them
    int nPrefixes;      // in the whole run
    bool bRequestInRun;
  } kCases[] = {
      {1, "FD 21 34 12", 0x10000, true},
      {1, "FD FD 21 34 12", 0x10001, true},
      {2, "FD 21 34 12", 0x1FFFF, true},
      {1, "FD 21 34 12", 0x10000, false},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE("cut steps: " + std::to_string(test.nCuts) + ", then " + test.szEnd);
    Cpu cpu;
    Cpu::m_bLogging = false;
    Cpu::m_nFetchWait = 1;
    Cpu::m_abtMemory.fill(0xFD);
    Cpu::Set("SP=9000");
    Cpu::m_bEnableInterruptReserve = true;  // as just after EI

    int nClocks = 0;
    for (int nCut = 0; nCut < test.nCuts; ++nCut) {
      nClocks += Cpu::ExecuteOneOpCode();
      EXPECT_TRUE(Cpu::m_bEnableInterrupt);
      EXPECT_TRUE(Cpu::m_pAdapter->IsEnableInterrupt()) << "the debugger shows EI";
      // The request arrives with interrupts enabled but in the middle of an instruction, so the
      // next step has to go on with the prefixes instead of accepting it.
      if (test.bRequestInRun) Cpu::m_nIntVect = 0xFF;
    }
    // PC stands where the last cut left it, so this code continues the run.
    const uint16_t wNext = Cpu::Load(test.szEnd);
    nClocks += Cpu::ExecuteOneOpCode();
    EXPECT_EQ(Cpu::m_regpIY, 0x1234) << "the interrupt waits for the instruction to end";
    EXPECT_EQ(Cpu::m_regpPC, wNext);
    // A prefix costs 4 clocks and a wait of 1, the final load 10 and a wait of 1.
    EXPECT_EQ(nClocks, test.nPrefixes * 5 + 11);
    EXPECT_EQ(Cpu::m_regpIR, (test.nPrefixes + 1) % 0x100);

    // Needed for the case that made no request during the run; the others merely repeat theirs.
    Cpu::m_nIntVect = 0xFF;
    EXPECT_EQ(Cpu::ExecuteOneOpCode(), 12);
    EXPECT_EQ(Cpu::m_regpPC, 0x0038);
    // The return address is the one after the whole instruction, not one inside the run.
    EXPECT_EQ(Cpu::m_abtMemory[0x8FFF] << 8 | Cpu::m_abtMemory[0x8FFE], wNext);
    EXPECT_EQ(Cpu::m_regpIR, (test.nPrefixes + 1) % 0x100);
  }

  // Once the processor leaves the run, interrupts are held off no longer.
  for (const bool bReset : {true, false}) {
    SCOPED_TRACE(bReset ? "reset" : "non-maskable interrupt");
    Cpu cpu;
    Cpu::m_bLogging = false;
    Cpu::m_abtMemory.fill(0xFD);
    Cpu::ExecuteOneOpCode();
    if (bReset) {
      cpu.Reset();
    } else {
      cpu.DoNMInterrupt();
    }
    Cpu::Load("FB 00");
    Cpu::m_nIntVect = 0xFF;
    // EI takes effect after the instruction that follows it, so both it and the NOP run before the
    // request is accepted. Were the processor still held in the run, the step below would not
    // reach 0038.
    Cpu::ExecuteMultiOpCode(2);
    EXPECT_EQ(Cpu::ExecuteOneOpCode(), 12);
    EXPECT_EQ(Cpu::m_regpPC, 0x0038);
  }
}

TEST(Z80Instruction, TheLongestRunOfPrefixesThatEndsIsOneStep) {
  Cpu cpu;
  Cpu::m_bLogging = false;
  Cpu::m_abtMemory.fill(0xDD);
  // From 0000 to FFFE there are FFFF prefixes of 4 clocks each, then INC IX with 6. This is the
  // limit at which a step still completes; one more prefix would cut it short.
  Cpu::m_abtMemory[0xFFFF] = 0x23;
  EXPECT_EQ(Cpu::ExecuteOneOpCode(), 0xFFFF * 4 + 6);
  EXPECT_EQ(Cpu::m_regpIX, 1);
}

}  // namespace
