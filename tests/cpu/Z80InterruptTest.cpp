/*
 * Runs short Z80 programs, given as hex bytes, and checks how the core handles maskable and
 * non-maskable interrupts, EI, HALT and reset. A test constructs a Cpu, sets up registers and
 * memory, loads the code and steps it, then reads the results from static members. A maskable
 * request is made by storing a vector in m_nIntVect. The access log and the clock counts then show
 * what accepting it did.
 */
#include <gtest/gtest.h>

#include "cpu/TestCpu.h"

namespace {

constexpr int kRestart38 = 0xFF;

// IFF1, IFF2 and the pending EI.
std::string Enables() {
  return Hex(Cpu::m_bEnableInterrupt, 1) + Hex(Cpu::m_bEnableInterrupt2, 1) +
         Hex(Cpu::m_bEnableInterruptReserve, 1);
}

TEST(Z80Interrupt, EachModeEntersItsRoutine) {
  const struct {
    const char* szMode;
    int nMode, nVector, nClocks, nPC;
    const char* szAccesses;
  } kCases[] = {
      {"ED 46", 0, 0xD7, 12 + 2, 0x0010, "W0000=01 WFFFF=04"},
      {"ED 66", 0, 0xC6, 12 + 2, 0xFFFF, "W0000=01 WFFFF=04"},
      {"ED 46", 0, 0x00, 12, 0x0104, ""},
      {"ED 4E", -1, 0xFF, 12 + 2, 0x0038, "W0000=01 WFFFF=04"},
      {"ED 76", 1, 0x00, 12 + 2, 0x0038, "W0000=01 WFFFF=04"},
      {"ED 5E", 2, 0x08, 18 + 4, 0x1234, "W0000=01 WFFFF=04 RFF08 RFF09"},
      {"ED 7E", 2, 0xFF, 18 + 4, 0x0104, "W0000=01 WFFFF=04 RFFFF R0000"},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(std::string(test.szMode) + ", vector " + Hex(test.nVector, 2));
    Cpu cpu;
    Cpu::Set("PC=0100 SP=0001 IR=FF00 @FF08=34 @FF09=12");
    Cpu::Load(test.szMode + std::string(" FB 00"));
    // Steps the mode instruction, EI and a NOP; without the NOP the EI would still be pending.
    Cpu::ExecuteMultiOpCode(3);
    EXPECT_EQ(Cpu::m_nInterruptMode, test.nMode);
    Cpu::TakeLog();

    Cpu::m_nReadWait = Cpu::m_nWriteWait = 1;
    Cpu::m_nIntVect = test.nVector;
    EXPECT_EQ(Cpu::ExecuteOneOpCode(), test.nClocks);
    EXPECT_EQ(Cpu::m_regpPC, test.nPC);
    EXPECT_EQ(Cpu::TakeLog(), test.szAccesses);
    EXPECT_EQ(Enables(), "000");
    // R has counted four opcode fetches, two of them for the ED pair; the acceptance adds none.
    EXPECT_EQ(Cpu::m_regpIR, 0xFF04);
    EXPECT_EQ(Cpu::m_nIntVect, test.nVector);
  }
}

// A second EI does not extend the wait, a DI cancels it, and prefixes belong to their instruction.
// LDIR is interrupted between repeats, so the address pushed is its own, 1.
TEST(Z80Interrupt, APendingRequestWaitsForTheInstructionAfterEI) {
  const std::pair<const char*, int> kCases[] = {
      // The program, and the address that the interrupt returns to
      {"00 00 FB 00 00", 4}, {"FB FB 00", 2}, {"FB F3 00 FB 00", 5},
      {"FB DD FD 23 00", 4}, {"FB 76 00", 2}, {"FB ED B0", 1},
  };
  for (const auto& [szCode, nReturn] : kCases) {
    Cpu cpu;
    Cpu::Set("SP=9002 DE=8000");
    Cpu::Load(szCode);
    Cpu::m_nIntVect = kRestart38;
    while (Cpu::m_regpPC < 0x0038) {
      Cpu::ExecuteOneOpCode();
    }
    EXPECT_EQ(Cpu::m_abtMemory[0x9000], nReturn) << szCode;
  }
}

TEST(Z80Interrupt, HaltRepeatsUntilAnInterruptIsAccepted) {
  Cpu cpu;
  Cpu::Load("FB 76");
  EXPECT_EQ(Cpu::ExecuteMultiOpCode(0), 4) << "a batch is at least one step";
  EXPECT_EQ(Cpu::ExecuteMultiOpCode(2), 8);
  EXPECT_EQ(Cpu::TakeLog(), "F0000 F0001 HALT F0001 HALT");
  EXPECT_TRUE(Cpu::m_bHalting);
  EXPECT_EQ(Cpu::m_regpIR, 3);

  Cpu::m_nIntVect = kRestart38;
  // The acceptance is one of the two steps and the opcode at 0038 is the other. The pushed 0002
  // lies past the HALT, so returning does not halt again.
  EXPECT_EQ(Cpu::ExecuteMultiOpCode(2), 12 + 4);
  EXPECT_EQ(Cpu::TakeLog(), "WFFFF=00 WFFFE=02 F0038");
  EXPECT_FALSE(Cpu::m_bHalting);
}

TEST(Z80Interrupt, ABoardMayAcceptAnInterruptFromWithinHalt) {
  struct SBoard : Cpu {
    void ProcessHALT() override { m_nExecClock += DoInterrupt(kRestart38) + 50; }
  } board;
  Cpu::m_nFetchWait = Cpu::m_nWriteWait = 1;
  Cpu::Load("76");
  EXPECT_EQ(Cpu::ExecuteOneOpCode(), 1 + 12 + 2 + 50 + 4);
  EXPECT_EQ(Cpu::TakeLog(), "F0000 WFFFF=00 WFFFE=01");
  EXPECT_EQ(Cpu::m_regpPC, 0x0038);
  EXPECT_FALSE(Cpu::m_bHalting);
}

TEST(Z80Interrupt, RetnButNotRetiRestoresWhatANonMaskableInterruptSaved) {
  for (const auto& [szReturn, szEnables] : {std::pair{"ED 45", "111"}, {"ED 4D", "010"}}) {
    Cpu cpu;
    Cpu::Load("FB 76");
    Cpu::ExecuteMultiOpCode(2);
    Cpu::m_nWriteWait = 1;
    // The clocks are only returned: m_nExecClock stays at 8, for the EI and the HALT.
    EXPECT_EQ(cpu.DoNMInterrupt(), 10 + 2);
    EXPECT_EQ(Cpu::m_nExecClock, 8);
    EXPECT_EQ(Cpu::m_regpPC, 0x0066);
    EXPECT_EQ(Enables(), "010");

    Cpu::Load(std::string("ED 57 ") + szReturn);
    Cpu::ExecuteMultiOpCode(2);
    EXPECT_EQ(Cpu::m_regpAF, NZ80::kFlagZ | NZ80::kFlagPV) << "LD A,I shows IFF2";
    EXPECT_EQ(Cpu::m_regpPC, 2);
    EXPECT_EQ(Enables(), szEnables);
  }
}

TEST(Z80Interrupt, ResetClearsEveryRegisterAndTheInterruptState) {
  Cpu cpu;
  const Cpu::State mapCleared = Cpu::Registers();
  // DEC A turns 0 into FF, so that LD R,A sets all eight bits of R before the reset.
  Cpu::Load("3D ED 4F ED 5E FB 76");
  Cpu::ExecuteMultiOpCode(5);
  for (const auto& [strName, pPair] : Cpu::Pairs()) {
    *pPair = 0xFFFF;
  }
  Cpu::m_nIntVect = 2;

  cpu.Reset();
  EXPECT_EQ(Cpu::Registers(), mapCleared);
  EXPECT_EQ(Cpu::m_pAdapter->GetRegR(), 0);
  EXPECT_EQ(Enables(), "000");
  EXPECT_FALSE(Cpu::m_bHalting);
  EXPECT_EQ(Cpu::m_nInterruptMode, 0);
  EXPECT_EQ(Cpu::m_nIntVect, -1);
}

}  // namespace
