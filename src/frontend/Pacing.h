// The rule that ties emulated time to real time.

#pragma once

#include <algorithm>
#include <cstdint>

namespace NPacing {

// How far the emulation may run ahead, which absorbs the coarseness of the timer and of sleeping.
inline constexpr uint32_t kLeadMs = 10;
// Speeds are in percent of real time; a speed of 0 or less has no limit.
inline constexpr int kRealSpeed = 100;

// Both times count from the start of the same measuring period.
constexpr bool IsSliceDue(uint32_t dwRealMs, uint32_t dwEmulatedMs, int nSpeed) {
  return nSpeed <= 0 ||
         nSpeed * (int64_t{dwRealMs} + kLeadMs) >= kRealSpeed * int64_t{dwEmulatedMs};
}

// The share of the emulated time that belongs to a period now ending. Any lead beyond it goes into
// the next period; were it forgotten, it would be taken afresh and the machine would run fast.
constexpr uint32_t GetSettledMs(uint32_t dwRealMs, uint32_t dwEmulatedMs, int nSpeed) {
  if (nSpeed <= 0) return dwEmulatedMs;
  return std::min<int64_t>(dwEmulatedMs, nSpeed * int64_t{dwRealMs} / kRealSpeed);
}

}  // namespace NPacing
