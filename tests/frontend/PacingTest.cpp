/*
 * Checks the arithmetic that ties emulated time to real time, with the speed in percent and 0
 * setting no limit. IsSliceDue decides whether another slice may run, and GetSettledMs how much
 * emulated time is written off when a period ends.
 */
#include <gtest/gtest.h>

#include "frontend/Pacing.h"

namespace {

TEST(Pacing, EmulatedTimeMayLeadByTenMillisecondsTimesTheSpeed) {
  struct SCase {
    int nSpeed;
    uint32_t dwRealMs;
    uint32_t dwLastDueMs;
  };
  // The last case is the morning after a night with a dialog open.
  for (const auto& [nSpeed, dwRealMs, dwLastDueMs] : {SCase{100, 0, 10},
                                                      {100, 990, 1000},
                                                      {200, 490, 1000},
                                                      {25, 990, 250},
                                                      {400, 43'000'000, 172'000'040}}) {
    // At 200 percent, (490 + 10) * 2 gives 1000, the last moment allowed.
    EXPECT_TRUE(NPacing::IsSliceDue(dwRealMs, dwLastDueMs, nSpeed)) << nSpeed;
    EXPECT_FALSE(NPacing::IsSliceDue(dwRealMs, dwLastDueMs + 1, nSpeed)) << nSpeed;
  }
  EXPECT_TRUE(NPacing::IsSliceDue(0, UINT32_MAX, 0));
}

TEST(Pacing, OnlyALeadIsCarriedIntoTheNextPeriod) {
  EXPECT_EQ(NPacing::GetSettledMs(1000, 1010, 100), 1000U);
  EXPECT_EQ(NPacing::GetSettledMs(1000, 2020, 200), 2000U);
  // A lag is dropped: all 300 ms are settled, not 5000.
  EXPECT_EQ(NPacing::GetSettledMs(5000, 300, 100), 300U);
  EXPECT_EQ(NPacing::GetSettledMs(1000, 90'000, 0), 90'000U);
}

}  // namespace
