/*
 * Decodes the CRT controller's commands and parameters and keeps two countdowns. m_nScreenCounter
 * covers a whole frame and leads to the vertical-sync request, while m_nScanLineCounter follows
 * the beam so that EndScanLines can charge the CPU for the DMA of each text row. Retime derives
 * the periods of both from the screen mode, row height and base clock, and RestartFrame loads
 * them, so Retime has to come first. The two wait flags are derived state: the commands and
 * setters that change their conditions call UpdateTVRamWait or UpdateGVRamWait afterwards.
 */
#include "machine/PC88Crtc.h"

#include <utility>

#include "machine/ClockCounter.h"

namespace {

// The top three bits select the command and the low five are left for operands. 0xE0 matches no
// case in WriteCommand, so it only ends a running parameter sequence.
constexpr uint8_t kCommandMask = 0xE0;
constexpr uint8_t kCommandReset = 0x00;
constexpr uint8_t kCommandStartDisplay = 0x20;
constexpr uint8_t kCommandSetInterruptMask = 0x40;
constexpr uint8_t kCommandReadLightPen = 0x60;
constexpr uint8_t kCommandLoadCursor = 0x80;
constexpr uint8_t kCommandResetInterrupt = 0xA0;
constexpr uint8_t kCommandResetCounters = 0xC0;

constexpr uint8_t kInterruptMaskBits = 0x03;
constexpr uint8_t kCursorShown = 0x01;

constexpr uint8_t kStatusVSync = 0x04;
constexpr uint8_t kStatusDisplayStarted = 0x10;

// The parameters of RESET that count; the others give sizes that are fixed here.
constexpr int kParamBlink = 1;
constexpr int kParamRowHeight = 2;
constexpr int kParamAttributes = 4;
constexpr int kBlinkShift = 6;
constexpr uint8_t kRowHeightMask = 0x1F;
constexpr int kAttrModeShift = 5;

constexpr int kLightPenBytes = 2;
constexpr int kBlinkUnit = 16;
constexpr int kDefaultRowHeight = 16;
constexpr uint8_t kWhiteText = 0xE0;

constexpr int kRowStall = 720;
constexpr int kRowStallWithMemoryWait = 1200;

// Times are for each MHz of the base clock.
struct STiming {
  int nFrameClocks;
  int nRetraceClocks;
  // In 64ths of a clock, so 2577 is about 40.27 clocks per MHz, or 161 clocks a line at a base
  // clock of 4.
  int nLineScanUnits;
  // Both rates are hundredths of a clock lost per clock run, a ratio, so Retime does not scale
  // them by the base clock.
  int nWaitRateWithText;
  int nWaitRateWithoutText;
};
constexpr STiming k400Lines25Rows{18050, 1933, 2577, 263, 337};
constexpr STiming k400Lines20Rows{17720, 1611, 2577, 304, 365};
constexpr STiming k200Lines25Rows{16020, 3505, 4005, 112, 170};
constexpr STiming k200Lines20Rows{16270, 3755, 4005, 120, 164};

const STiming& GetTiming(bool b400Lines, int nRowHeight) {
  // Heights of 8 or 16 fill 200 or 400 lines with 25 rows, and 10 or 20 with 20 rows. Other
  // heights go by the same test, so 12 takes the 20-row timing.
  const bool b25Rows = nRowHeight % 8 == 0;
  if (b400Lines) return b25Rows ? k400Lines25Rows : k400Lines20Rows;
  return b25Rows ? k200Lines25Rows : k200Lines20Rows;
}

}  // namespace

void CPC88Crtc::Initialize() {
  m_bHiresolution = true;
  m_nBaseClock = 4;
  m_bTVRamWait = false;
  m_bGVRamWait = false;
}

void CPC88Crtc::Reset() {
  m_nScreenLineCount = m_bHiresolution ? 400 : 200;
  m_nCommandMode = kModeNone;
  m_nCommandCounter = 0;

  m_nVDotPerChar = kDefaultRowHeight;
  m_nAttrMode = 0;
  m_nCursorBlinkTime = kBlinkUnit;
  m_nAttrBlinkTime = 2 * kBlinkUnit;
  m_bCursorEnable = true;
  m_nCursorX = 0;
  m_nCursorY = 0;
  m_bDisplayStarted = false;
  m_bDMAStarted = false;
  m_bVSyncInterruptRequest = false;
  m_bWidth80 = true;
  m_bSyncPulse = false;
  m_bCrtcUpdate = true;
  m_btLastTextAttr = kWhiteText;

  m_bGraphicDisplayEnable = true;
  m_bCPUAccessingGVRam = false;
  m_nTVRamWaitClock = m_bWaitOnDMA ? kRowStallWithMemoryWait : kRowStall;
  m_bTVRamWaitActive = false;
  m_bGVRamWaitActive = false;

  // Retime reads the line count and row height set above, and RestartFrame loads the periods that
  // it works out, so both come last and in this order.
  Retime();
  RestartFrame();
}

void CPC88Crtc::WriteCommand(uint8_t btData) {
  m_nCommandMode = kModeNone;
  m_nCommandCounter = 0;
  switch (btData & kCommandMask) {
    case kCommandReset:
      StopDisplay();
      m_bCrtcUpdate = true;
      m_nCommandMode = kModeReset;
      break;
    case kCommandStartDisplay:
      m_bDisplayStarted = true;
      UpdateTVRamWait();
      m_btLastTextAttr = kWhiteText;
      [[fallthrough]];
    case kCommandResetCounters:
      RestartFrame();
      ClearVSyncRequest();
      m_bCrtcUpdate = true;
      break;
    case kCommandSetInterruptMask:
      if (btData & kInterruptMaskBits) StopDisplay();
      break;
    case kCommandReadLightPen:
      m_nCommandMode = kModeLightPen;
      break;
    case kCommandLoadCursor:
      m_bCursorEnable = btData & kCursorShown;
      m_nCommandMode = kModeLoadCursor;
      break;
    case kCommandResetInterrupt:
      ClearVSyncRequest();
      break;
  }
}

void CPC88Crtc::WriteParam(uint8_t btData) {
  if (m_nCommandMode == kModeReset) {
    WriteResetParam(btData);
  } else if (m_nCommandMode == kModeLoadCursor) {
    if (m_nCommandCounter++ == 0) {
      m_nCursorX = btData;
    } else {
      m_nCursorY = btData;
      m_nCommandMode = kModeNone;
    }
  }
}

void CPC88Crtc::WriteResetParam(uint8_t btData) {
  // The position alone decides what a byte means, so the counter also advances over the ignored
  // parameters 0 and 3. Parameter 4 ends the sequence, and WriteParam drops whatever follows.
  switch (m_nCommandCounter++) {
    case kParamBlink:
      // A byte of 0x80 gives (2 + 1) * 16 = 48 frames for the cursor and 96 for the attribute.
      m_nCursorBlinkTime = ((btData >> kBlinkShift) + 1) * kBlinkUnit;
      m_nAttrBlinkTime = 2 * m_nCursorBlinkTime;
      break;
    case kParamRowHeight:
      m_nVDotPerChar = (btData & kRowHeightMask) + 1;
      // The countdowns already running are left alone; they pick up the new periods when they are
      // next reloaded.
      Retime();
      break;
    case kParamAttributes:
      m_nAttrMode = btData >> kAttrModeShift;
      m_nCommandMode = kModeNone;
      break;
  }
}

uint8_t CPC88Crtc::ReadStatus() {
  return (m_bDisplayStarted ? kStatusDisplayStarted : 0) |
         (m_bVSyncInterruptRequest ? kStatusVSync : 0);
}

uint8_t CPC88Crtc::ReadParam() {
  if (m_nCommandMode == kModeLightPen && ++m_nCommandCounter == kLightPenBytes) {
    m_nCommandMode = kModeNone;
  }
  return 0;
}

void CPC88Crtc::SetWidth80(bool bWidth80) {
  if (std::exchange(m_bWidth80, bWidth80) != bWidth80) m_bCrtcUpdate = true;
}

void CPC88Crtc::SetSyncPulse(bool bLevel) {
  const bool bRising = bLevel && !m_bSyncPulse;
  m_bSyncPulse = bLevel;
  if (!bRising) return;
  ClearVSyncRequest();
  // Only the frame countdown goes back to its start, the retrace. The beam's counters and the
  // blink count run on.
  m_nScreenCounter = m_nVCycleTiming;
}

void CPC88Crtc::SetDMAStarted(bool bStarted) {
  m_bDMAStarted = bStarted;
  UpdateTVRamWait();
}

void CPC88Crtc::SetGraphicDisplayEnable(bool bEnable) {
  m_bGraphicDisplayEnable = bEnable;
  UpdateGVRamWait();
}

void CPC88Crtc::SetCPUAccessingGVRam(bool bAccessing) {
  m_bCPUAccessingGVRam = bAccessing;
  UpdateGVRamWait();
}

void CPC88Crtc::Retime() {
  const STiming& timing = GetTiming(m_bHiresolution, m_nVDotPerChar);
  m_nGVRamWaitRateTA = timing.nWaitRateWithText;
  m_nGVRamWaitRateTD = timing.nWaitRateWithoutText;
  m_nVCycleTiming = timing.nFrameClocks * m_nBaseClock;
  m_nVSyncTiming = timing.nRetraceClocks * m_nBaseClock;
  m_nHCycleTiming = timing.nLineScanUnits * m_nBaseClock;
  m_nVDisplayTiming = m_nVCycleTiming - m_nVSyncTiming;
  // The last period of the frame takes all that the other lines leave, retrace and rounding
  // included, so the beam's frame is exactly as long as m_nVCycleTiming. With 400 lines, 25 rows
  // and a base clock of 4 that is 72200 * 64 - 10308 * 399 = 507908 units.
  m_nVHSyncTiming =
      m_nVCycleTiming * kScanUnitsPerClock - m_nHCycleTiming * (m_nScreenLineCount - 1);
}

void CPC88Crtc::RestartFrame() {
  m_nVSyncCounter = 0;
  m_nHSyncCounter = 0;
  m_nCharLineCounter = 0;
  m_nScreenCounter = m_nVCycleTiming;
  m_nGVRamWaitExcess = 0;
  // The frame begins with the retrace, so the first line ends one line time after it.
  m_nScanLineCounter = m_nVSyncTiming * kScanUnitsPerClock + m_nHCycleTiming;
}

void CPC88Crtc::StopDisplay() {
  m_bDisplayStarted = false;
  UpdateTVRamWait();
  ClearVSyncRequest();
}

void CPC88Crtc::ClearVSyncRequest() {
  // The callback runs only when a request was really pending, so clearing twice is harmless.
  if (std::exchange(m_bVSyncInterruptRequest, false)) m_pIntVectChangeCallback();
}

void CPC88Crtc::UpdateTVRamWait() {
  m_bTVRamWaitActive = m_bTVRamWait && m_bDMAStarted && m_bDisplayStarted;
}

void CPC88Crtc::UpdateGVRamWait() {
  // The flag still holds the old state here, so the half access is charged only on the change to
  // active and not on repeated calls. A rate of 170 adds 85 hundredths.
  const bool bActive = m_bGVRamWait && m_bGraphicDisplayEnable && m_bCPUAccessingGVRam;
  // On average the CPU comes in halfway through one of the display's accesses.
  if (bActive && !m_bGVRamWaitActive) m_nGVRamWaitExcess += GetGVRamWaitRate() / 2;
  m_bGVRamWaitActive = bActive;
}

void CPC88Crtc::EndFrame() {
  if (!std::exchange(m_bVSyncInterruptRequest, true)) m_pIntVectChangeCallback();
  const int nFrames = NClockCounter::Reload(m_nScreenCounter, m_nVCycleTiming);
  m_nVSyncCounter = static_cast<uint16_t>(m_nVSyncCounter + nFrames);
}

int CPC88Crtc::EndScanLines() {
  int nWait = 0;
  while (m_nScanLineCounter <= 0) {
    if (++m_nHSyncCounter >= m_nScreenLineCount) {
      m_nHSyncCounter = 0;
      m_nScanLineCounter += m_nVHSyncTiming;
    } else {
      m_nScanLineCounter += m_nHCycleTiming;
    }
    if (++m_nCharLineCounter < m_nVDotPerChar) continue;
    m_nCharLineCounter = 0;
    if (m_bTVRamWaitActive) {
      const int nStall = GetRowStall();
      nWait += nStall;
      // The beam moves on while the CPU is stalled, so the loop may have more lines to end: 720
      // clocks are 46080 units, about four and a half lines of 10308.
      m_nScanLineCounter -= nStall * kScanUnitsPerClock;
    }
  }
  return nWait;
}

// A row of very few scan lines is over before its DMA is, and the CPU would never run again. The
// DMA of such a row is cut short to leave the CPU an eighth of the time.
int CPC88Crtc::GetRowStall() {
  // Sixteen lines of 10308 units last 2577 clocks, so a stall of 720 stands. A single line lasts
  // 161 clocks, and its stall is cut to 140.
  const int nRowClocks = m_nVDotPerChar * m_nHCycleTiming / kScanUnitsPerClock;
  return m_nTVRamWaitClock < nRowClocks ? m_nTVRamWaitClock : nRowClocks * 7 / 8;
}
