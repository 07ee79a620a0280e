/*
 * Keeps the two timers of the sound chip, their status flags and the interrupt request they raise.
 * Register writes set the timer values and the prescaler, from which the period of each timer is
 * worked out in clocks. The counters hold the clocks left; the overflow methods raise a flag if
 * that is enabled and load the next period. Initialize has to come before Reset, whose periods
 * depend on the base clock.
 */
#include "machine/PC88Opna.h"

#include "machine/ClockCounter.h"

namespace {

constexpr int kRegisterTimerAHigh = 0x24;
constexpr int kRegisterTimerALow = 0x25;
constexpr int kRegisterTimerB = 0x26;
constexpr int kRegisterTimerControl = 0x27;
constexpr int kRegisterPreScaler6 = 0x2D;
constexpr int kRegisterPreScaler3 = 0x2E;
constexpr int kRegisterPreScaler2 = 0x2F;

constexpr uint8_t kControlRunA = 0x01;
constexpr uint8_t kControlRunB = 0x02;
constexpr uint8_t kControlSetFlagA = 0x04;
constexpr uint8_t kControlSetFlagB = 0x08;
constexpr uint8_t kControlClearFlagA = 0x10;
constexpr uint8_t kControlClearFlagB = 0x20;

constexpr uint8_t kStatusFlagA = 0x01;
constexpr uint8_t kStatusFlagB = 0x02;

// The chip keeps its own 4 MHz whatever the CPU runs at. A timer counts up from its value, one step
// for so many prescaled clocks.
constexpr int kChipMHz = 4;
constexpr int kTimerAStep = 12;
constexpr int kTimerAOverflow = 1024;
constexpr int kTimerALowBits = 0x03;
constexpr int kTimerBStep = 192;
constexpr int kTimerBOverflow = 256;

}  // namespace

void CPC88Opna::Initialize() { m_nBaseClock = 4; }

void CPC88Opna::Reset() {
  m_btStatus = 0;
  m_nAddress = 0;
  m_nPreScalerFM = 6;
  m_bTimerAAcvive = m_bTimerBAcvive = false;
  m_bTimerASetFlag = m_bTimerBSetFlag = false;
  m_nTimerAValue = m_nTimerBValue = 0;
  // The periods need the prescaler and the timer values set above, and the counters need the
  // periods. With both values 0, timer A takes 6 * 12 * 1024 = 73728 clocks.
  SetTimerACounterMax();
  SetTimerBCounterMax();
  m_nTimerACounter = m_nTimerACounterMax;
  m_nTimerBCounter = m_nTimerBCounterMax;
  m_bOpnaInterruptRequest = false;
}

// The prescaler registers act as soon as they are addressed, without a data write.
void CPC88Opna::WriteAddress(uint8_t btAddress) {
  m_nAddress = btAddress;
  if (btAddress == kRegisterPreScaler6) SetPreScaler(6, 4);
  if (btAddress == kRegisterPreScaler3) SetPreScaler(3, 2);
  if (btAddress == kRegisterPreScaler2) SetPreScaler(2, 1);
}

void CPC88Opna::WriteData(uint8_t btData) {
  switch (m_nAddress) {
    case kRegisterTimerAHigh:
      // Timer A has ten bits, the upper eight written here. C8h with low bits of 1 gives 801, so
      // 223 steps or 16056 clocks at prescaler 6. A running count is not disturbed; the new period
      // serves from the next reload.
      m_nTimerAValue = btData << 2 | (m_nTimerAValue & kTimerALowBits);
      SetTimerACounterMax();
      break;
    case kRegisterTimerALow:
      m_nTimerAValue = (m_nTimerAValue & ~kTimerALowBits) | (btData & kTimerALowBits);
      SetTimerACounterMax();
      break;
    case kRegisterTimerB:
      m_nTimerBValue = btData;
      SetTimerBCounterMax();
      break;
    case kRegisterTimerControl:
      WriteTimerControl(btData);
      break;
  }
}

void CPC88Opna::WriteTimerControl(uint8_t btData) {
  // Must precede the new run bits: a stopped timer starts with a full period, while a running one
  // keeps its count when the program merely clears a flag.
  if (!m_bTimerAAcvive) m_nTimerACounter = m_nTimerACounterMax;
  if (!m_bTimerBAcvive) m_nTimerBCounter = m_nTimerBCounterMax;
  m_bTimerAAcvive = btData & kControlRunA;
  m_bTimerBAcvive = btData & kControlRunB;
  m_bTimerASetFlag = btData & kControlSetFlagA;
  m_bTimerBSetFlag = btData & kControlSetFlagB;
  if (btData & kControlClearFlagA) m_btStatus &= ~kStatusFlagA;
  if (btData & kControlClearFlagB) m_btStatus &= ~kStatusFlagB;
}

// The square-wave section's divider has no bearing on the timers.
void CPC88Opna::SetPreScaler(int nFM, int /*nPSG*/) {
  // Rescales the time left, so 1000 clocks become 500 when the prescaler goes from 6 to 3. The old
  // prescaler is needed here, before it is replaced.
  m_nTimerACounter = nFM * m_nTimerACounter / m_nPreScalerFM;
  m_nTimerBCounter = nFM * m_nTimerBCounter / m_nPreScalerFM;
  m_nPreScalerFM = nFM;
  SetTimerACounterMax();
  SetTimerBCounterMax();
}

void CPC88Opna::SetTimerACounterMax() {
  m_nTimerACounterMax =
      m_nPreScalerFM * kTimerAStep * (kTimerAOverflow - m_nTimerAValue) * (m_nBaseClock / kChipMHz);
}

void CPC88Opna::SetTimerBCounterMax() {
  m_nTimerBCounterMax =
      m_nPreScalerFM * kTimerBStep * (kTimerBOverflow - m_nTimerBValue) * (m_nBaseClock / kChipMHz);
}

void CPC88Opna::TimerAOverFlow() {
  // The timer goes on running even if its flag is disabled.
  if (m_bTimerASetFlag) RaiseFlag(kStatusFlagA);
  NClockCounter::Reload(m_nTimerACounter, m_nTimerACounterMax);
}

void CPC88Opna::TimerBOverFlow() {
  if (m_bTimerBSetFlag) RaiseFlag(kStatusFlagB);
  NClockCounter::Reload(m_nTimerBCounter, m_nTimerBCounterMax);
}

void CPC88Opna::RaiseFlag(uint8_t btFlag) {
  // A flag that is still set, or a request still pending, brings no second callback.
  if (!(m_btStatus & btFlag) && !m_bOpnaInterruptRequest) {
    m_bOpnaInterruptRequest = true;
    m_pIntVectChangeCallback();
  }
  m_btStatus |= btFlag;
}
