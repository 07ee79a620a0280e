/*
 * Turns port writes into changes of the board's character RAM and of its tones. The address ports
 * also carry control bits, and every write of address or data goes through WriteRam, which stores
 * a byte if writing is on and flags the half of the character set that shows it. The timer ports
 * assemble counts that ReportTone hands to the front end. Reset calls both the font and the sound
 * callback unchecked, so they must be set before it.
 */
#include "machine/PC88Pcg.h"

#include <utility>

namespace {

enum EPort { kPortData, kPortAddressLow, kPortAddressHigh, kPortBanks };
constexpr int kIndexControlWord = 3;

constexpr int kAddressWrite = 0x1000;
constexpr int kAddressFromFont = 0x2000;
constexpr std::array<uint8_t, CPC88Pcg::kChannelCount> kToneSwitches = {0x08, 0x40, 0x80};

// Port 03h has these two bits for each half of the font.
constexpr uint8_t kHalfBank = 0x01;
constexpr uint8_t kHalfDisplay = 0x02;
constexpr uint8_t kWriteBank = 0x10;

constexpr int kControlChannelShift = 6;
constexpr int kControlModeShift = 4;
constexpr uint8_t kControlBcd = 0x01;

// The board copies from the upper half of the font only.
uint8_t GetFontByte(int nOffset) {
  return CPC88Pcg::m_pCurTextFontRomGetCallback(CPC88Pcg::kBankSize + nOffset);
}

// Takes four packed digits: 0x1234 gives 1000 + 200 + 30 + 4 = 1234.
int FromBcd(int nCount) {
  return (nCount >> 12) * 1000 + (nCount >> 8 & 0x0F) * 100 + (nCount >> 4 & 0x0F) * 10 +
         (nCount & 0x0F);
}

}  // namespace

void CPC88Pcg::Initialize() { m_abtPcgRam.fill(0); }

void CPC88Pcg::Reset() {
  // Both banks start as copies of the font's upper half, so codes 80h-FFh, displayed from bank 0
  // below, look unchanged until the program stores something.
  for (int n = 0; n < kBankSize; ++n) {
    m_abtPcgRam[n] = m_abtPcgRam[kBankSize + n] = GetFontByte(n);
  }
  m_anPcgBank = {0, 0};
  m_abPcgDisplay = {false, true};
  m_abPcgUpdate = {true, true};
  m_nPcgAddress = 0;
  m_btPcgData = 0;
  m_nPcgSetBank = 0;

  m_abPcgSoundPortStatus.fill(false);
  m_anITimerCounter.fill(1);
  m_abITimerMsb.fill(false);
  m_abITimerBcd.fill(false);
  for (int nChannel = 0; nChannel < kChannelCount; ++nChannel) {
    ReportTone(nChannel);
  }
}

void CPC88Pcg::WritePcgPort(int nPort, uint8_t btData) {
  switch (nPort) {
    case kPortData:
      m_btPcgData = btData;
      WriteRam();
      break;
    case kPortAddressLow:
      m_nPcgAddress = (m_nPcgAddress & 0xFF00) | btData;
      WriteRam();
      break;
    case kPortAddressHigh:
      m_nPcgAddress = btData << 8 | (m_nPcgAddress & 0x00FF);
      SwitchTones(btData);
      WriteRam();
      break;
    case kPortBanks:
      SelectBanks(btData);
      break;
  }
}

void CPC88Pcg::WriteITimerPort(int nIndex, uint8_t btData) {
  if (nIndex >= 0 && nIndex < kChannelCount) WriteCount(nIndex, btData);
  if (nIndex == kIndexControlWord) WriteControlWord(btData);
}

// The write bit is a level, not an edge: every change of address or data stores a byte.
void CPC88Pcg::WriteRam() {
  if (!(m_nPcgAddress & kAddressWrite)) return;
  // The remainder keeps address bits 0-9 and drops the control bits: 0x1923, with write and tone 0
  // on, stores at 0x123 of the bank.
  const int nOffset = m_nPcgAddress % kBankSize;
  m_abtPcgRam[m_nPcgSetBank * kBankSize + nOffset] =
      m_nPcgAddress & kAddressFromFont ? GetFontByte(nOffset) : m_btPcgData;
  for (const int nHalf : {0, 1}) {
    if (m_abPcgDisplay[nHalf] && m_anPcgBank[nHalf] == m_nPcgSetBank) m_abPcgUpdate[nHalf] = true;
  }
}

// 0x1B shows codes 00h-7Fh from bank 1 and codes 80h-FFh from bank 0, and directs later writes to
// bank 1.
void CPC88Pcg::SelectBanks(uint8_t btData) {
  for (const int nHalf : {0, 1}) {
    const int nBank = btData >> 2 * nHalf & kHalfBank;
    const bool bDisplay = btData >> 2 * nHalf & kHalfDisplay;
    // A new bank for a hidden half needs no redraw; the flag is set when the half is next
    // displayed, since bDisplay changes then.
    if (bDisplay != m_abPcgDisplay[nHalf] || (bDisplay && nBank != m_anPcgBank[nHalf])) {
      m_abPcgUpdate[nHalf] = true;
    }
    m_anPcgBank[nHalf] = nBank;
    m_abPcgDisplay[nHalf] = bDisplay;
  }
  m_nPcgSetBank = btData & kWriteBank ? 1 : 0;
}

void CPC88Pcg::SwitchTones(uint8_t btData) {
  for (int nChannel = 0; nChannel < kChannelCount; ++nChannel) {
    const bool bOn = btData & kToneSwitches[nChannel];
    if (std::exchange(m_abPcgSoundPortStatus[nChannel], bOn) != bOn) ReportTone(nChannel);
  }
}

void CPC88Pcg::WriteCount(int nChannel, uint8_t btData) {
  int& nCount = m_anITimerCounter[nChannel];
  bool& bHighByte = m_abITimerMsb[nChannel];
  switch (m_anITimerMode[nChannel]) {
    case ELoadMode::kNone:
      break;
    case ELoadMode::kLow:
      nCount = btData;
      break;
    case ELoadMode::kHigh:
      nCount = btData << 8;
      break;
    case ELoadMode::kLowThenHigh:
      // The first byte replaces the low half and the second the high one, so 0x34 then 0x12 gives
      // 0x1234. In between, the tone is reported with the old high byte.
      nCount = bHighByte ? btData << 8 | (nCount & 0x00FF) : (nCount & 0xFF00) | btData;
      bHighByte = !bHighByte;
      break;
  }
  ReportTone(nChannel);
}

void CPC88Pcg::WriteControlWord(uint8_t btData) {
  const int nChannel = btData >> kControlChannelShift;
  if (nChannel >= kChannelCount) return;
  m_anITimerMode[nChannel] = static_cast<ELoadMode>(btData >> kControlModeShift & 0x03);
  // A control word restarts the pair, so the next byte counts as the low one even if the last pair
  // was left half done.
  m_abITimerMsb[nChannel] = false;
  m_abITimerBcd[nChannel] = btData & kControlBcd;
}

void CPC88Pcg::ReportTone(int nChannel) {
  const int nRaw = m_anITimerCounter[nChannel];
  const int nCount = m_abITimerBcd[nChannel] ? FromBcd(nRaw) : nRaw;
  m_pPcgSoundOutputCallback(nChannel, m_abPcgSoundPortStatus[nChannel] ? nCount : kSilent);
}
