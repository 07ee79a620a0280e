/*
 * Runs one short program on both CPUs under the debugger and checks where each kind of step,
 * breakpoint and trace stops. DebugExecuteStepTrace only begins a step; the machine then has to
 * run for the step to reach its stop, which is why Step joins the two. A step may place a
 * temporary breakpoint, and much of the code checks that it never mixes with those of the user,
 * kept in one set per CPU.
 */
#include "machine/MachineFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DebugTest : public MachineTest {
 protected:
  static constexpr uint16_t kCall = 0x07;
  static constexpr uint16_t kAfterCall = 0x0A;
  static constexpr uint16_t kRoutine = 0x20;

  DebugTest() {
    const Bytes vectCode{
        0x31, 0x00, 0x80,  // 00 LD SP,8000h
        0xED, 0x56,        // 03 IM 1
        0x06, 0x02,        // 05 LD B,2
        0xCD, 0x20, 0x00,  // 07 CALL 0020h
        0x10, 0xFE,        // 0A DJNZ $
        0x0D,              // 0C DEC C
        0x20, 0xFD,        // 0D JR NZ,000Ch
        0x10, 0xFE,        // 0F DJNZ $
        0xFB,              // 11 EI
        0x00,              // 12 NOP
        0x76,              // 13 HALT
        0x18, 0xFE,        // 14 JR $
    };
    // With the same code at the same addresses, one table of stops serves both CPUs.
    for (const auto Load : {LoadProgram, LoadSubProgram}) {
      Load(vectCode, 0);
      Load({0x1C, 0x1C, 0xC9}, kRoutine);  // INC E / INC E / RET
      Load({0x14, 0xC9}, 0x38);            // INC D / RET
    }
    // The stack is in RAM for both CPUs.
    std::ranges::copy_n(Main::m_abtN88BasicRom.begin(), 0x40, Main::m_abtMainRam.begin());
    // RAM replaces the ROM below 8000h, so the calls can push there, and the copy made above lets
    // the program go on unchanged. It has to be repeated after a reset.
    Out(0x31, 0x02);
    CPC88::SetDebugExecMode(CPC88::kDebugMain);
  }

  // Returns where the CPU stopped, or -1 if it did not.
  static int RunUntilStopped() {
    // Time enough for the program to reach its HALT if nothing stops it.
    RunMilliseconds(10);
    return CPC88::m_bDebugStopped ? CPC88::m_wDebugPC : -1;
  }

  static int Step(int nMode) {
    CPC88::DebugExecuteStepTrace(nMode);
    return RunUntilStopped();
  }

  static void RunTo(uint16_t wAddress) {
    CPC88::RegisterBreakPoint(wAddress);
    CPC88::SetDebugStop(false);
    // A failure here leaves only this function, with the breakpoint still set; the calling test
    // goes on.
    ASSERT_EQ(RunUntilStopped(), wAddress);
    CPC88::RemoveBreakPoint(wAddress);
  }

  static void AllowTimerInterrupt() {
    Out(0xE6, 0x01);
    Out(0xE4, 0x03);
  }
};

TEST_F(DebugTest, EachKindOfStepRunsOverItsOwnInstructions) {
  // Indexed by the mode. The first row enters the routine and stops at DJNZ once per turn, 0Ah
  // twice as B starts at 2. The second runs over the call and DJNZ but follows JR NZ back to 0Ch,
  // and the third runs over that loop too, to 0Fh.
  const std::vector<int> avectStops[] = {
      {0x20, 0x21, 0x22, 0x0A, 0x0A, 0x0C}, {0x0A, 0x0C, 0x0D, 0x0C}, {0x0A, 0x0C, 0x0D, 0x0F}};
  for (const int nCpu : {CPC88::kDebugMain, CPC88::kDebugSub}) {
    CPC88::SetDebugExecMode(nCpu);
    for (const int nMode : {CPC88::kTrace, CPC88::kStep, CPC88::kStep2}) {
      CPC88::Reset();
      Out(0x31, 0x02);
      EXPECT_EQ(CPC88::m_wDebugPC, 0);
      RunTo(kCall);
      for (const int nStop : avectStops[nMode]) {
        EXPECT_EQ(Step(nMode), nStop) << "CPU " << nCpu << ", mode " << nMode;
      }
      EXPECT_THAT(CPC88::GetBreakPoints(), IsEmpty());
    }
  }
}

TEST_F(DebugTest, RunLeavesItsBreakPointLogsEachInstructionAndTakesTheOtherCpuAlong) {
  RunTo(kAfterCall);
  // Four instructions up to the CALL and three in the routine.
  EXPECT_EQ(m_nInstructionsLogged, 7);
  EXPECT_EQ(Sub::m_regpPC, kAfterCall);
  EXPECT_STREQ(CPC88::GetDebugAdapter()->GetMnemonic(), "DJNZ\t0000AH");
  // Starting on the breakpoint does not stop at once: DJNZ runs, jumps to itself and only then
  // meets it.
  RunTo(kAfterCall);
  EXPECT_EQ(m_nInstructionsLogged, 8);

  // The stops have not saved up time.
  CPC88::SetDebugStop(false);
  // One clock is enough for a single instruction; time saved up during the stops would run more of
  // them.
  CPC88::DebugExecute(1);
  EXPECT_EQ(m_nInstructionsLogged, 9);
}

TEST_F(DebugTest, UsersBreakPointsInterruptAStepAndOutliveIt) {
  RunTo(kCall);
  CPC88::RegisterBreakPoint(kRoutine + 1);
  EXPECT_EQ(Step(CPC88::kStep), kRoutine + 1);
  RunTo(kAfterCall);
  // The step over DJNZ would end at this same address, so clearing up after the step must spare
  // the user's breakpoint.
  CPC88::RegisterBreakPoint(0x0C);
  EXPECT_EQ(Step(CPC88::kStep), 0x0C);
  EXPECT_THAT(CPC88::m_setBreakPoint[0], ElementsAre(0x0C, kRoutine + 1));
}

TEST_F(DebugTest, TemporaryBreakPointIsHiddenFromTheUserAndGoesWithItsStep) {
  RunTo(kCall);
  CPC88::DebugExecuteStepTrace(CPC88::kStep);
  CPC88::RemoveTmpBreakPoint();
  EXPECT_THAT(CPC88::m_setBreakPoint[0], IsEmpty());
  CPC88::RestoreTmpBreakPoint();
  EXPECT_EQ(RunUntilStopped(), kAfterCall);

  // One that the user sets in the same place meanwhile is the user's.
  CPC88::DebugExecuteStepTrace(CPC88::kStep);
  CPC88::RemoveTmpBreakPoint();
  CPC88::RegisterBreakPoint(0x0C);
  CPC88::RestoreTmpBreakPoint();
  EXPECT_EQ(RunUntilStopped(), 0x0C);

  Main::m_regpPC = 0x0F;
  // The step is chosen from the instruction at the new address, so the debugger has to be brought
  // up to date after the program counter is set by hand.
  CPC88::UpdateMnemonic();
  CPC88::DebugExecuteStepTrace(CPC88::kStep);
  // Changing to the other CPU ends the unfinished step and takes its breakpoint away.
  CPC88::SetDebugExecMode(CPC88::kDebugSub);
  EXPECT_TRUE(CPC88::m_bDebugStopped);
  EXPECT_THAT(CPC88::m_setBreakPoint, ElementsAre(ElementsAre(0x0C), IsEmpty()));
}

TEST_F(DebugTest, BreakPointThatTheUserRemovesDuringAStepIsNotPutBack) {
  RunTo(kCall);
  CPC88::RegisterBreakPoint(kAfterCall);
  CPC88::DebugExecuteStepTrace(CPC88::kStep);
  // As the breakpoint dialog does, while the step runs over the call.
  CPC88::RemoveTmpBreakPoint();
  EXPECT_THAT(CPC88::m_setBreakPoint[0], ElementsAre(kAfterCall));
  CPC88::RemoveBreakPoint(kAfterCall);
  // The step's own stop was at this address too, but the user's removal wins, so the program runs
  // on to the end.
  CPC88::RestoreTmpBreakPoint();
  EXPECT_THAT(CPC88::m_setBreakPoint[0], IsEmpty());
  EXPECT_EQ(RunUntilStopped(), -1);
}

TEST_F(DebugTest, TraceRunsThroughAnInterruptAndThenTakesItsStep) {
  RunTo(0x13);
  AllowTimerInterrupt();
  // The interrupt comes before the HALT: its routine raises D to 1 without a stop and returns to
  // 13h, where the HALT is then executed.
  EXPECT_EQ(Step(CPC88::kTrace), 0x13);
  EXPECT_EQ(Main::m_regpDE >> 8, 1);
  EXPECT_TRUE(Main::m_bHalting);
  EXPECT_THAT(CPC88::m_setBreakPoint[0], IsEmpty());
}

TEST_F(DebugTest, InterruptThatEndsAHaltEndsTheTraceBehindIt) {
  RunTo(0x13);
  Step(CPC88::kTrace);
  AllowTimerInterrupt();
  // Here the CPU is already halted, so the routine returns to the address behind the HALT and the
  // trace ends there.
  EXPECT_EQ(Step(CPC88::kTrace), 0x14);
  EXPECT_EQ(Main::m_regpDE >> 8, 1);
}

TEST_F(DebugTest, EndingDebuggingRestoresTheShortcutSetting) {
  for (const bool bFast : {false, true}) {
    CPC88::SetDebugExecMode(CPC88::kDebugNone);
    EXPECT_EQ(CPC88::GetDebugAdapter(), Sub::m_pAdapter);
    CPC88::m_bFastROMEmulation = bFast;
    CPC88::SetDebugExecMode(CPC88::kDebugMain);
    // Going from one CPU to the other must not take the shortcut setting, already forced off, for
    // the one to restore.
    CPC88::SetDebugExecMode(CPC88::kDebugSub);
    EXPECT_FALSE(CPC88::m_bFastROMEmulation);
    CPC88::SetDebugExecMode(CPC88::kDebugNone);
    EXPECT_EQ(CPC88::m_bFastROMEmulation, bFast);
  }
}

}  // namespace
