/*
 * Measures how the machine shares out time: the length of slices and frames, the order of
 * interrupts, and the clocks lost to memory waits and text DMA. Most tests let the main CPU run
 * the counting loop, whose turns in DE serve as a stopwatch of 16 clocks each, or more with waits.
 * Settings such as the monitor and the waits are made before ResetTo, and the text screen is
 * started after it. The last tests look for overflows and memory errors rather than exact figures.
 */
#include <random>

#include "machine/MachineFixture.h"

namespace {

class ExecuteTest : public MachineTest {
 protected:
  ExecuteTest() { LoadProgram(kCountingLoop); }

  static void StartTextScreen(int nLinesPerRow) {
    Out(0x51, 0x00);
    // The parameters of the command before; the third holds the height of a row less one.
    Out(0x50, {0xCE, 0x98, static_cast<uint8_t>(nLinesPerRow - 1), 0x58, 0x53});
    Out(0x68, 0x84);
    Out(0x51, 0x20);
  }

  // To within a batch of the counting loop.
  static int RunWhileRetraceIs(bool bRetrace) {
    const int nLoopsBefore = Main::m_regpDE;
    while (static_cast<bool>(In(0x40) & 0x20) == bRetrace) {
      // Even a single clock runs a whole batch of 80, so the result is a multiple of 80.
      CPC88::Execute(1);
    }
    return (Main::m_regpDE - nLoopsBefore) * 16;
  }
};

TEST_F(ExecuteTest, OverrunIsTakenFromTheNextSliceButNotAcrossAReset) {
  CPC88::Execute(1);
  EXPECT_EQ(Main::m_regpDE, 5) << "a whole batch of ten instructions";
  // The first call asked for 1 clock and used 80, so these 79 are already spent and nothing runs.
  CPC88::Execute(79);
  EXPECT_EQ(Main::m_regpDE, 5);
  CPC88::Execute(1);
  EXPECT_EQ(Main::m_regpDE, 10);
  CPC88::Reset();
  // Another 79 clocks were owed before the reset; if they still were, DE would stay at 0.
  CPC88::Execute(1);
  EXPECT_EQ(Main::m_regpDE, 5);
}

TEST_F(ExecuteTest, FrameTimingFollowsMonitorRowHeightAndClock) {
  const struct {
    bool b400Lines;
    int nLinesPerRow, nClock, nFrame, nRetrace;
  } aCases[] = {{true, 16, 4, 72200, 7732},
                {true, 20, 4, 70880, 6444},
                {false, 8, 4, 64080, 14020},
                {false, 10, 8, 130160, 30040}};
  for (const auto& test : aCases) {
    SCOPED_TRACE(test.nFrame);
    CPC88::m_bHiresolution = test.b400Lines;
    ResetTo(kBasicN88V2, true, test.nClock);
    StartTextScreen(test.nLinesPerRow);
    const int nRetrace = RunWhileRetraceIs(true);
    // Rounded up to whole batches: 7732 becomes 7760.
    EXPECT_EQ(nRetrace, (test.nRetrace + 79) / 80 * 80);
    EXPECT_EQ(In(0x51), 0x10);
    EXPECT_EQ(nRetrace + RunWhileRetraceIs(false), (test.nFrame + 79) / 80 * 80);
    EXPECT_EQ(In(0x51), 0x14);
    EXPECT_EQ(CPC88Crtc::m_nVSyncCounter, 1);
  }
}

TEST_F(ExecuteTest, OnlyARisingSyncPulseRestartsTheFrame) {
  // Past the first frame of 72200 clocks, about 18 ms, and beyond the retrace of the second.
  RunMilliseconds(25);
  ASSERT_EQ(In(0x51), 0x04);
  // Bit 3 goes from 0 to 1 and starts a new frame, beginning with its full retrace.
  Out(0x40, 0x08);
  EXPECT_EQ(In(0x51), 0x00);
  EXPECT_NEAR(RunWhileRetraceIs(true), 7732, 80);
  // The level is already 1, so there is no edge and the display goes on.
  Out(0x40, 0x08);
  EXPECT_FALSE(In(0x40) & 0x20);
}

TEST_F(ExecuteTest, InterruptsAreArbitratedByMaskLevelAndUrgency) {
  Out(0x44, 0x27);
  Out(0x45, 0x05);  // timer A
  // Long enough for the frame, the 600 Hz timer and the sound timer all to have asked for an
  // interrupt; the receiver's request is made by hand.
  RunMilliseconds(20);
  CPC88Usart::m_bReceiveInterruptRequest = true;

  const struct {
    uint8_t btEnabled, btPort32, btLevel;
    int nVector;
  } aCases[] = {{7, 0x00, 0, -1}, {7, 0x00, 1, 0}, {3, 0x00, 1, -1}, {3, 0x00, 2, 2},
                {1, 0x00, 2, -1}, {1, 0x00, 3, 4}, {0, 0x00, 4, -1}, {0, 0x00, 5, 8},
                {0, 0x80, 7, -1}, {0, 0x00, 8, 8}};
  // The table runs from the most urgent source to the least. The source with vector 2n gets
  // through once the level exceeds n, so vector 8 needs a level of 5. Port E6h masks the first
  // three sources, and bit 7 of port 32h the sound.
  for (const auto& test : aCases) {
    Out(0xE6, test.btEnabled);
    Out(0xE4, test.btLevel);
    Out(0x32, test.btPort32);
    EXPECT_EQ(Main::m_nIntVect, test.nVector) << &test - aCases;
  }

  // Each acceptance uses up its request and closes the controller.
  Out(0xE6, 7);
  for (const int nVector : {0, 2, 4, 8}) {
    ASSERT_EQ(Main::m_nIntVect, nVector);
    Main::m_pAdapter->DoInterrupt(nVector);
    EXPECT_EQ(Main::m_nIntVect, -1);
    // Opens the controller again, so that the next request in line can show.
    Out(0xE4, 8);
  }
  EXPECT_EQ(Main::m_nIntVect, -1);
}

TEST_F(ExecuteTest, TimerInterruptsAProgram600TimesASecond) {
  // LD SP,C000h / IM 1 / loop: LD A,3 / OUT (E4h),A / EI / HALT / JR loop; at 38h INC DE / RET
  LoadProgram({0x31, 0x00, 0xC0, 0xED, 0x56, 0x3E, 0x03, 0xD3, 0xE4, 0xFB, 0x76, 0x18, 0xF8});
  LoadProgram({0x13, 0xC9}, 0x38);
  for (const bool bTwoCpusAt8MHz : {false, true}) {
    // The second pass includes a reset, so DE counts from 0 again, and the rate has to hold at the
    // doubled clock.
    if (bTwoCpusAt8MHz) StartDiskUnit(8);
    Out(0xE6, 0x01);
    // 60.6 periods of the timer, which leaves the 60th interrupt time to be served.
    RunMilliseconds(101);
    EXPECT_EQ(Main::m_regpDE, 60);
  }
}

TEST_F(ExecuteTest, MemoryWaitsFollowModeAndClock) {
  const struct {
    EBasicMode eMode;
    bool bHighSpeed;
    int nClock, nInRom, nInTextVRam;
  } aCases[] = {{kBasicN, false, 4, 1, 1},     {kBasicN88V1, false, 4, 1, 1},
                {kBasicN88V1, true, 4, 0, 1},  {kBasicN88V2, true, 4, 0, 1},
                {kBasicN88V2, true, 8, 3, 3},  {kBasicN88V1, false, 8, 3, 3},
                {kBasicN80V1, false, 4, 1, 1}, {kBasicN80V2, true, 4, 0, 0}};
  LoadProgram({0x34});  // INC (HL): 11 clocks, with a fetch, a read and a write
  for (const auto& test : aCases) {
    for (const bool bWait : {false, true}) {
      SCOPED_TRACE(&test - aCases);
      CPC88::m_bWaitEmulation = bWait;
      ResetTo(test.eMode, test.bHighSpeed, test.nClock);
      // An expected 1 is the wait of the fetch alone; 3 is one for each of the instruction's
      // accesses.
      EXPECT_EQ(Main::ExecuteOneOpCode(), 11 + bWait * test.nInRom);
      Write(0xF000, 0x34);
      // Runs the same instruction from text VRAM, where its fetch may wait differently than in
      // ROM.
      Main::m_regpPC = 0xF000;
      EXPECT_EQ(Main::ExecuteOneOpCode(), 11 + bWait * test.nInTextVRam);
    }
  }
}

TEST_F(ExecuteTest, TextDmaStallsTheCpuForEveryRow) {
  // The counting loop takes 18 clocks with fetch waits, and 20 when every access waits.
  const struct {
    int nClock, nLinesPerRow, nFrame, nStall, nLoop;
  } aCases[] = {{4, 16, 72200, 720, 18}, {4, 5, 70880, 720, 18}, {8, 4, 141760, 1200, 20}};
  CPC88::m_bWaitEmulation = true;
  for (const auto& test : aCases) {
    ResetTo(kBasicN88V1, false, test.nClock);
    StartTextScreen(test.nLinesPerRow);
    // The run ends in the retrace, where the CPU has all the time.
    const int nRetracePart = test.nClock * 1200;
    CPC88::Execute(10 * test.nFrame + nRetracePart);
    // Every row of the 400 lines costs one stall. In the first case 25 rows take 18000 of the
    // 72200 clocks, so ten frames and the last part leave 546800, or about 30378 turns of 18.
    const int nFree = 10 * (test.nFrame - 400 / test.nLinesPerRow * test.nStall) + nRetracePart;
    EXPECT_NEAR(Main::m_regpDE, nFree / test.nLoop, 5) << test.nLinesPerRow;
  }
}

TEST_F(ExecuteTest, RowsShorterThanTheirDmaStillLeaveTheCpuTime) {
  CPC88::m_bWaitEmulation = true;
  for (const int nSetting : {0, 1, 2, 3}) {
    for (int nLinesPerRow = 1; nLinesPerRow <= 4; ++nLinesPerRow) {
      // Bit 0 of the setting selects the monitor and bit 1 the clock, so the four values cover
      // each pairing.
      CPC88::m_bHiresolution = nSetting & 1;
      ResetTo(kBasicN88V1, false, nSetting & 2 ? 8 : 4);
      StartTextScreen(nLinesPerRow);
      RunMilliseconds(60);
      EXPECT_EQ(CPC88Crtc::m_nVSyncCounter, 3);
      // However much the rows' DMA claims, the program has to get on.
      EXPECT_GT(Main::m_regpDE, 1000);
    }
  }
}

TEST_F(ExecuteTest, GraphicVRamWaitSlowsTheCpuOnlyWhileBothWantIt) {
  const auto CountLoops = [] {
    Main::m_regpDE = 0;
    // At 18 clocks a turn this makes 10000 turns when graphic VRAM adds no wait.
    CPC88::Execute(180'000);
    return Main::m_regpDE;
  };
  CPC88::m_bWaitEmulation = true;
  ResetTo(kBasicN88V1);
  // Selecting a graphic plane is enough: the loop never touches it, yet runs 4.37 times slower.
  Out(0x5C, 0);
  EXPECT_NEAR(CountLoops(), 10000 / 4.37, 25);
  Out(0x40, 0x10);  // flashing
  EXPECT_NEAR(CountLoops(), 10000, 25);
  Out(0x40, 0x00);
  Out(0x31, 0x00);  // graphics off
  EXPECT_NEAR(CountLoops(), 10000, 25);

  // Beside a running disk unit the waits show only as a faster screen.
  InsertDisk(CD88Builder().Build());
  CPC88::Reset();
  Out(0x5C, 0);
  EXPECT_NEAR(CountLoops(), 10000, 25);
  // Here the CPU keeps its 10000 turns and the screen is given 4.37 times the clocks instead:
  // 786600, which is ten whole frames.
  EXPECT_EQ(CPC88Crtc::m_nVSyncCounter, 180'000 * 437 / 100 / 72200);
}

TEST_F(ExecuteTest, LongestPossibleStepsOverflowNothing) {
  CPC88::m_bWaitEmulation = true;
  ResetTo(kBasicN88V1);
  StartTextScreen(5);
  Out(0x31, 0x0A);
  Out(0x5C, 0);
  // DDh is only a prefix, so in a memory full of them an instruction finds no end, and the single
  // clock asked for grows into more than a frame.
  Write(0, Bytes(0x10000, 0xDD));
  CPC88::Execute(1);
  EXPECT_GT(CPC88Crtc::m_nVSyncCounter, 0);
}

// The sanitizers are the judge.
TEST_F(ExecuteTest, SurvivesRandomPortsAndPrograms) {
  constexpr uint8_t kMainPorts[] = {0x00, 0x02, 0x10, 0x20, 0x21, 0x30, 0x31, 0x32, 0x33, 0x34,
                                    0x35, 0x40, 0x44, 0x45, 0x50, 0x50, 0x51, 0x5C, 0x5D, 0x5F,
                                    0x68, 0x70, 0x71, 0xE2, 0xE3, 0xE4, 0xE6, 0xE9, 0xED, 0xFF};
  // A fixed seed, so that a failing run can be repeated.
  std::mt19937 random(88);
  InsertDisk(CD88Builder().PlainTrack(0, 0).PlainTrack(0, 1).Build());
  for (int nRound = 0; nRound < 80; ++nRound) {
    Bytes vectCode(0x2000);
    std::ranges::generate(vectCode, std::ref(random));
    LoadProgram(vectCode);
    LoadSubProgram(vectCode);
    CPC88::m_bWaitEmulation = random() & 1;
    CPC88::m_bOldCompatible = random() % 4 == 0;
    CPC88::m_bPcgEnable = random() & 1;
    CPC88::m_bHiresolution = random() & 1;
    // The five modes, two speeds and two clocks make 20 combinations, and 80 rounds go through
    // each of them four times.
    ResetTo(static_cast<EBasicMode>(nRound % 5), nRound & 1, nRound & 2 ? 8 : 4);

    for (int nStep = 0; nStep < 1500; ++nStep) {
      // Every other write goes to a port from the list, which purely random numbers would seldom
      // hit.
      const uint8_t btPort = nStep & 1 ? random() : kMainPorts[random() % std::size(kMainPorts)];
      Out(btPort, static_cast<uint8_t>(random()));
      In(random());
      // Seven out of eight writes go to ports F8h to FFh.
      const uint8_t btSubPort = nStep % 8 ? 0xF8 | random() : random();
      SubOut(btSubPort, random());
      SubIn(0xF8 | random());
      const uint16_t wAddress = nStep % 4 ? random() : 0x8000 | random() % 0x400;
      // Alters memory while both programs are running, with one access in four aimed at 8000h to
      // 83FFh.
      Write(wAddress, Read(wAddress) + 1);
      Main::m_pAdapter->ReadMemoryM1(0x7F87);
      CPC88::Execute(20);
    }
  }
}

}  // namespace
