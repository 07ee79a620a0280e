// Devices count main-CPU clocks down to their next event.

#pragma once

namespace NClockCounter {

inline constexpr int kClocksPerMHz = 1'000'000;

// Brings a counter that has reached zero or less back above zero by whole periods, so that no clock
// is lost. Returns the number of periods that had passed.
inline int Reload(int& nCounter, int nPeriod) {
  const int nPeriods = -nCounter / nPeriod + 1;
  nCounter += nPeriods * nPeriod;
  return nPeriods;
}

}  // namespace NClockCounter
