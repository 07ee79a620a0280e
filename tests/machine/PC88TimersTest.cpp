// The interval timer and the sound chip's two timers.

#include <gmock/gmock.h>

#include "machine/PC88Opna.h"
#include "machine/PC88Timer.h"

namespace {

int g_nCallbacks = 0;

TEST(TimerTest, RequestsOnceAPeriodAndLosesNoClocks) {
  CPC88Timer::m_pIntVectChangeCallback = [] { ++g_nCallbacks; };
  for (const auto& [nMHz, nPeriod] : {std::pair(4, 6666), std::pair(8, 13333)}) {
    g_nCallbacks = 0;
    CPC88Timer::m_nBaseClock = nMHz;
    CPC88Timer::Reset();
    CPC88Timer::Tick(nPeriod - 1);
    EXPECT_FALSE(CPC88Timer::m_bTimerInterruptRequest);
    CPC88Timer::Tick(1);
    EXPECT_TRUE(CPC88Timer::m_bTimerInterruptRequest);
    // The request is still pending, so the two periods that end here cause no callback. The 10
    // clocks left over count towards the next period, which therefore ends after nPeriod - 10
    // more.
    CPC88Timer::Tick(2 * nPeriod + 10);
    EXPECT_EQ(g_nCallbacks, 1);

    CPC88Timer::m_bTimerInterruptRequest = false;
    CPC88Timer::Tick(nPeriod - 11);
    EXPECT_EQ(g_nCallbacks, 1);
    CPC88Timer::Tick(1);
    EXPECT_EQ(g_nCallbacks, 2);
  }
}

class OpnaTest : public testing::Test {
 protected:
  OpnaTest() {
    CPC88Opna::m_pIntVectChangeCallback = [] { ++g_nCallbacks; };
    Reset(4);
  }

  static void Reset(int nMHz) {
    g_nCallbacks = 0;
    CPC88Opna::m_nBaseClock = nMHz;
    CPC88Opna::Reset();
  }
  static void Write(uint8_t btRegister, uint8_t btData) {
    CPC88Opna::WriteAddress(btRegister);
    CPC88Opna::WriteData(btData);
  }
  static int ClocksUntilFlag(int nFlag) {
    int nClocks = 0;
    // Single steps give the exact clock. The limit keeps a timer that never sets its flag from
    // hanging the test.
    for (; !(CPC88Opna::m_btStatus & nFlag) && nClocks < 100'000; ++nClocks) {
      CPC88Opna::Tick(1);
    }
    return nClocks;
  }
};

TEST_F(OpnaTest, PeriodsFollowValuePrescalerAndBaseClock) {
  // Timer A is 7 steps from overflowing and timer B 2.
  const int aanCases[][4] = {{4, 0x2D, 504, 2304}, {4, 0x2E, 252, 1152}, {8, 0x2F, 336, 1536}};
  for (const auto& [nMHz, nPreScaler, nPeriodA, nPeriodB] : aanCases) {
    Reset(nMHz);
    Write(0x25, 0xFD);
    Write(0x24, 0xFE);
    Write(0x26, 0xFE);
    // Writing the address alone sets the prescaler; no data follows.
    CPC88Opna::WriteAddress(nPreScaler);
    Write(0x27, 0x0F);
    EXPECT_EQ(ClocksUntilFlag(1), nPeriodA);
    EXPECT_EQ(ClocksUntilFlag(2), nPeriodB - nPeriodA);
    EXPECT_EQ(CPC88Opna::m_btStatus, 3);
  }
}

TEST_F(OpnaTest, OnlyStoppingRestartsARunningTimer) {
  Write(0x26, 0xFF);
  Write(0x27, 0x0A);
  CPC88Opna::Tick(152);
  Write(0x26, 0xFE);
  Write(0x27, 0x0A);
  CPC88Opna::WriteAddress(0x2E);
  // 1152 - 152 = 1000 clocks were left. Neither the new value nor the second start touches them,
  // but the prescaler halves them.
  EXPECT_EQ(ClocksUntilFlag(2), 500);

  CPC88Opna::Tick(100);
  Write(0x27, 0x28);
  CPC88Opna::Tick(5000);
  Write(0x27, 0x0A);
  // A full period of the new value, 2 * 16 * 36 clocks; the 100 that ran before the stop are
  // forgotten.
  EXPECT_EQ(ClocksUntilFlag(2), 1152);
}

TEST_F(OpnaTest, AStepOfManyPeriodsKeepsThePhase) {
  // Periods of 72 and 1152 clocks.
  Write(0x24, 0xFF);
  Write(0x25, 0x03);
  Write(0x26, 0xFF);
  Write(0x27, 0x0F);
  CPC88Opna::Tick(2300 * 1152 + 10);
  // Clears both flags while the timers run on. Both are 10 clocks into a period, since 1152 is 16
  // * 72.
  Write(0x27, 0x3F);
  EXPECT_EQ(ClocksUntilFlag(1), 72 - 10);
  EXPECT_EQ(ClocksUntilFlag(2), 1152 - 72);
}

TEST_F(OpnaTest, RequestsOnlyWhenAFlagRises) {
  constexpr int kPeriod = 72 * 1024;
  Write(0x27, 0x01);
  CPC88Opna::Tick(kPeriod);
  EXPECT_EQ(CPC88Opna::m_btStatus, 0);
  Write(0x27, 0x05);
  CPC88Opna::Tick(kPeriod);
  Write(0x27, 0x15);
  EXPECT_EQ(CPC88Opna::m_btStatus, 0);
  EXPECT_TRUE(CPC88Opna::m_bOpnaInterruptRequest);

  // The flag rises, but the request is still pending, so there is no callback. In the next period
  // the request is clear but the flag is already up, which gives none either.
  CPC88Opna::Tick(kPeriod);
  CPC88Opna::m_bOpnaInterruptRequest = false;
  CPC88Opna::Tick(kPeriod);
  EXPECT_EQ(g_nCallbacks, 1);
  Write(0x27, 0x15);
  CPC88Opna::Tick(kPeriod);
  EXPECT_EQ(g_nCallbacks, 2);
}

}  // namespace
