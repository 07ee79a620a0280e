// The main board's start-up, its wait policy and its interrupt controller.

#include "machine/PC88Z80Main.h"

#include "machine/PC88Crtc.h"
#include "machine/PC88Opna.h"
#include "machine/PC88Timer.h"
#include "machine/PC88Usart.h"

namespace {

// Port E4h.
constexpr uint8_t kLevelMask = 0x07;
constexpr uint8_t kAnyLevel = 0x08;

// Port E6h.
constexpr uint8_t kEnableTimer = 0x01;
constexpr uint8_t kEnableVSync = 0x02;
constexpr uint8_t kEnableUsart = 0x04;

// Dynamic RAM comes up in stripes of cleared and set bits.
void FillAsAtPowerOn(std::span<uint8_t> abtRam) {
  constexpr size_t kStripeSize = 16;
  constexpr std::array<uint8_t, 8> kStripes{0x00, 0xFF, 0x00, 0xFF, 0xFF, 0x00, 0xFF, 0x00};
  for (size_t n = 0; n < abtRam.size(); ++n) {
    // The pattern repeats every 128 bytes, its second half the inverse of its first: offset 0x45
    // lies in stripe 4 and gets 0xFF.
    abtRam[n] = kStripes[n / kStripeSize % kStripes.size()];
  }
}

}  // namespace

void CPC88Z80Main::Initialize() {
  TZ80::Initialize();
  m_bFastROMEmulation = true;
  m_bWaitEmulation = false;
  m_bOldCompatible = false;
  m_bPcgEnable = false;
  m_bOptionFont = false;
  m_nBasicMode = kBasicN88V1;
  m_bHighSpeedMode = false;
  m_nBaseClock = 4;
  m_bSubSystemDisable = false;

  FillAsAtPowerOn(m_abtMainRam);
  FillAsAtPowerOn(m_abtFastTVRam);
  m_abtExRam.fill(0);
  m_abtGVRam.fill(0);
  m_abtGVRamX.fill(0);
  m_abtKeyMatrics.fill(0xFF);
}

void CPC88Z80Main::Reset() {
  TZ80::Reset();
  m_bN80BasicMode = m_nBasicMode == kBasicN80V1 || m_nBasicMode == kBasicN80V2;
  ResetWaitPolicy();
  ResetGraphicAccess();
  ResetMemoryMap();
  ResetInterrupts();
  ResetDisplay();
  m_awKanjiAddress.fill(0);
  m_pBeepOutputCallback(false, false);
  ResetPorts();
}

void CPC88Z80Main::ResetWaitPolicy() {
  // Only these two modes follow the speed switch. kBasicN88V2 is fast regardless of it, while
  // kBasicN80V2 is fast for graphics RAM but not for text RAM: with wait emulation on, it gets
  // text waits but neither M1 nor graphics waits.
  const bool bSwitchable = m_nBasicMode == kBasicN || m_nBasicMode == kBasicN88V1;
  m_bFastTVRamUse = bSwitchable ? m_bHighSpeedMode : m_nBasicMode == kBasicN88V2;
  m_bFastGVRamUse = m_bFastTVRamUse || m_nBasicMode == kBasicN80V2;

  m_bAlwaysMemWait = m_bWaitEmulation && m_nBaseClock == 8;
  m_bM1Wait = m_bWaitEmulation && !m_bFastGVRamUse;
  m_bTVRamWait = m_bWaitEmulation && !m_bFastTVRamUse;
  m_bGVRamWait = m_bWaitEmulation && !m_bFastGVRamUse;
}

void CPC88Z80Main::ResetInterrupts() {
  // True means blocked, the opposite sense to the enable bits of port E6h.
  m_bTimerInterruptMask = true;
  m_bVSyncInterruptMask = true;
  m_bUsartInterruptMask = true;
  m_bPsgInterruptMask = true;
  m_nInterruptLevel = 0;
  m_bPriorityInterrupt = false;
  m_nInterruptCounter = 0;
}

int CPC88Z80Main::DoInterrupt(uint8_t btVector) {
  // The sum is unsigned so that the count wraps at its limit instead of overflowing a signed int.
  m_nInterruptCounter = static_cast<int>(m_nInterruptCounter + 1U);
  // The accepted request is withdrawn before the callback below, or it would still be pending when
  // that runs. The sound chip's own timer flags in m_btStatus are left alone.
  switch (btVector) {
    case kVectorUsart:
      CPC88Usart::m_bReceiveInterruptRequest = false;
      break;
    case kVectorVSync:
      CPC88Crtc::m_bVSyncInterruptRequest = false;
      break;
    case kVectorTimer:
      CPC88Timer::m_bTimerInterruptRequest = false;
      break;
    case kVectorOpna:
      CPC88Opna::m_bOpnaInterruptRequest = false;
      break;
  }
  // The controller passes nothing more on until the program gives it a level again.
  m_nInterruptLevel = 0;
  m_bPriorityInterrupt = false;
  m_pIntVectChangeCallback();
  return TZ80::DoInterrupt(btVector);
}

// 0x05 gives level 5, and 0x08 gives level 0 with m_bPriorityInterrupt set. DoInterrupt clears
// both, so the program has to write here again after each interrupt.
void CPC88Z80Main::WriteIO_E4(int, uint8_t btData) {
  m_nInterruptLevel = btData & kLevelMask;
  m_bPriorityInterrupt = btData & kAnyLevel;
  m_pIntVectChangeCallback();
}

// The masks are the inverse of the bits written: 0x03 unmasks the timer and vertical sync and
// masks the USART. The PSG mask is not touched here.
void CPC88Z80Main::WriteIO_E6(int, uint8_t btData) {
  m_bTimerInterruptMask = !(btData & kEnableTimer);
  m_bVSyncInterruptMask = !(btData & kEnableVSync);
  m_bUsartInterruptMask = !(btData & kEnableUsart);
  m_pIntVectChangeCallback();
}
