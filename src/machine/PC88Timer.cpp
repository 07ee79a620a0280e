/*
 * Counts clocks down and raises an interrupt request at expiry, reporting it only if none was
 * pending. Reset derives the period from m_nBaseClock, so the clock must be set before it.
 */
#include "machine/PC88Timer.h"

#include "machine/ClockCounter.h"

namespace {

constexpr int kInterruptsPerSecond = 600;

}  // namespace

void CPC88Timer::Initialize() { m_nBaseClock = 4; }

void CPC88Timer::Reset() {
  m_bTimerInterruptRequest = false;
  m_nTimerCounterMax = m_nBaseClock * NClockCounter::kClocksPerMHz / kInterruptsPerSecond;
  m_nTimerCounter = m_nTimerCounterMax;
}

void CPC88Timer::Expire() {
  if (!m_bTimerInterruptRequest) {
    m_bTimerInterruptRequest = true;
    m_pIntVectChangeCallback();
  }
  NClockCounter::Reload(m_nTimerCounter, m_nTimerCounterMax);
}
