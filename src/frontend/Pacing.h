// The rule that ties emulated time to real time.

#pragma once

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

}  // namespace NPacing
