/*
 * Keeps a date and time that advance with the main CPU's clocks, and lets the emulated program
 * read and set them bit by bit through two output ports. The time exists as plain numbers, which
 * the tick counts up, and as packed bytes in m_abtDateTime, which StoreDateTime must rebuild after
 * a change. Programs reach neither directly: commands copy between them and the shift register
 * m_abtDateTimeRatch. WriteCommand merely holds a command and a data bit, and WriteControl acts on
 * them at a rising edge, so the command has to be written first.
 */
#include "machine/PC88Calendar.h"

#include <algorithm>
#include <utility>

#include "machine/ClockCounter.h"

namespace {

constexpr uint8_t kPortCommand = 0x07;
constexpr uint8_t kPortData = 0x08;
constexpr uint8_t kPortStrobe = 0x02;
constexpr uint8_t kPortShift = 0x04;

constexpr int kCommandShift = 0x01;
constexpr int kCommandSet = 0x02;
constexpr int kCommandRead = 0x03;
constexpr int kCommandExtended = 0x07;
// An extended command does what its plain namesake does, and takes in the year as well.
constexpr int kWithYear = 0x10;

// Indices of the bytes in the shift register; StoreDateTime lists its values in the same order.
enum EByte { kSecond, kMinute, kHour, kDay, kMonthAndWeekday, kYear, kExtendedCommand };

constexpr int kFirstYearBit = 8 * kYear;
constexpr int kFirstCommandBit = 8 * kExtendedCommand;
// The bit positions come to 40 for the year, 48 for the extended command and 51 for the last of
// its four bits.
constexpr int kLastBit = kFirstCommandBit + 3;

constexpr int kFebruary = 2;
constexpr int kDecember = 12;

// Two decimal digits fit, so 59 becomes 0x59 and values must stay within 0 to 99.
uint8_t ToNibbles(int nHigh, int nLow) { return static_cast<uint8_t>(nHigh << 4 | nLow); }
uint8_t ToBcd(int nValue) { return ToNibbles(nValue / 10, nValue % 10); }
int FromBcd(uint8_t btValue) { return (btValue >> 4) * 10 + (btValue & 0x0F); }

// True when the field carries into the next.
bool CountUp(int& nField, int nLimit) {
  if (++nField < nLimit) return false;
  nField = 0;
  return true;
}

}  // namespace

void CPC88Calendar::Initialize() {
  m_nBaseClock = 4;
  std::tm timeStart{};
  // A zeroed tm has day 0, which is no date; with this the clock starts at midnight on 1 January
  // of year 00.
  timeStart.tm_mday = 1;
  SetDateTime(timeStart);
}

void CPC88Calendar::Reset() {
  // One second in clocks: 4,000,000 at 4 MHz.
  m_nCalendarCounterMax = m_nBaseClock * NClockCounter::kClocksPerMHz;
  m_nCalendarCounter = m_nCalendarCounterMax;
  m_nCalendarMode = EMode::kCommand;
  m_nCalendarCommand = 0;
  m_bCalendarDataOut = m_bCalendarDataIn = false;
  m_bCalendarStrobe = m_bCalendarShift = false;
  m_nCheckBit = kFirstCommandBit;
  m_abtDateTimeRatch[kExtendedCommand] = 0;
}

void CPC88Calendar::SetDateTime(const std::tm& time) {
  m_nSecond = time.tm_sec;
  m_nMinute = time.tm_min;
  m_nHour = time.tm_hour;
  m_nDay = time.tm_mday;
  m_nWDay = time.tm_wday;
  m_nMonth = time.tm_mon + 1;
  // tm_year counts from 1900, so 124 is kept as 24.
  m_nYear = time.tm_year % 100;
  StoreDateTime();
}

void CPC88Calendar::WriteCommand(uint8_t btPort10) {
  m_nCalendarCommand = btPort10 & kPortCommand;
  m_bCalendarDataOut = btPort10 & kPortData;
}

void CPC88Calendar::WriteControl(uint8_t btPort40) {
  const bool bStrobe = btPort40 & kPortStrobe;
  const bool bShift = btPort40 & kPortShift;
  // The new level is stored and the old one tested, so holding the line high does not repeat the
  // command. Strobe comes before shift: if one write raises both, the command runs first.
  if (!std::exchange(m_bCalendarStrobe, bStrobe) && bStrobe) ExecuteCommand();
  if (!std::exchange(m_bCalendarShift, bShift) && bShift) Shift();
}

void CPC88Calendar::Expire() {
  // The counter must have reached zero or less: at -5 with a period of 4,000,000 it becomes
  // 3,999,995 and one second is counted.
  for (int n = NClockCounter::Reload(m_nCalendarCounter, m_nCalendarCounterMax); n > 0; --n) {
    IncCanendar();
  }
}

void CPC88Calendar::IncCanendar() {
  // The && chain stops at the first field that does not carry, so a minute advances only when the
  // seconds wrap from 59 to 0.
  if (CountUp(m_nSecond, 60) && CountUp(m_nMinute, 60) && CountUp(m_nHour, 24)) IncDay();
  StoreDateTime();
}

void CPC88Calendar::IncDay() {
  m_nWDay = (m_nWDay + 1) % 7;
  // A month that does not exist has no days, so it ends at the first midnight.
  if (++m_nDay <= (m_nMonth <= kDecember ? m_anDayLast[m_nMonth] : 0)) return;
  m_nDay = 1;
  if (++m_nMonth <= kDecember) return;
  m_nMonth = 1;
  m_nYear = (m_nYear + 1) % 100;
}

void CPC88Calendar::StoreDateTime() {
  m_abtDateTime = {ToBcd(m_nSecond),
                   ToBcd(m_nMinute),
                   ToBcd(m_nHour),
                   ToBcd(m_nDay),
                   ToNibbles(m_nMonth, m_nWDay),
                   ToBcd(m_nYear)};
  // Refreshed here because the year may just have changed. Two digits suffice for the test, and
  // year 00 counts as a leap year.
  m_anDayLast[kFebruary] = m_nYear % 4 == 0 ? 29 : 28;
}

void CPC88Calendar::ExecuteCommand() {
  // An extended 3 becomes 0x13: the flag asks for the year, and the rest selects the same case as
  // a plain 3. Other values do nothing.
  const int nCommand = m_nCalendarCommand == kCommandExtended
                           ? kWithYear + m_abtDateTimeRatch[kExtendedCommand]
                           : m_nCalendarCommand;
  const bool bWithYear = nCommand & kWithYear;
  switch (nCommand & ~kWithYear) {
    case kCommandShift:
      StartShifting(bWithYear ? EMode::kTimeAndYear : EMode::kTime);
      break;
    case kCommandSet:
      LoadFromShiftRegister(bWithYear);
      break;
    case kCommandRead:
      std::copy_n(m_abtDateTime.begin(), bWithYear ? kYear + 1 : kYear, m_abtDateTimeRatch.begin());
      break;
  }
}

void CPC88Calendar::StartShifting(EMode mode) {
  m_nCalendarMode = mode;
  m_nCheckBit = 0;
  // The first bit is on the line before any shift pulse, so a program reads first and then pulses.
  m_bCalendarDataIn = GetShiftBit();
}

void CPC88Calendar::LoadFromShiftRegister(bool bWithYear) {
  m_nSecond = FromBcd(m_abtDateTimeRatch[kSecond]);
  m_nMinute = FromBcd(m_abtDateTimeRatch[kMinute]);
  m_nHour = FromBcd(m_abtDateTimeRatch[kHour]);
  m_nDay = FromBcd(m_abtDateTimeRatch[kDay]);
  m_nMonth = m_abtDateTimeRatch[kMonthAndWeekday] >> 4;
  m_nWDay = m_abtDateTimeRatch[kMonthAndWeekday] & 0x0F;
  // A plain set keeps the present year.
  if (bWithYear) m_nYear = FromBcd(m_abtDateTimeRatch[kYear]);
  StoreDateTime();
  // The second starts afresh, so the new time lasts a full second before its first tick.
  m_nCalendarCounter = m_nCalendarCounterMax;
}

void CPC88Calendar::Shift() {
  // Only the extended command really shifts; the date and time stay put and the position moves.
  if (m_nCheckBit > kLastBit) {
    // Drops the oldest bit to make room at the top, so the last four bits sent form the command.
    m_abtDateTimeRatch[kExtendedCommand] >>= 1;
    m_nCheckBit = kLastBit;
  }
  uint8_t& btByte = m_abtDateTimeRatch[m_nCheckBit / 8];
  const int nMask = 1 << m_nCheckBit % 8;
  // The outgoing bit replaces the one just read, so reading the register out also fills it for a
  // later set command.
  btByte = m_bCalendarDataOut ? btByte | nMask : btByte & ~nMask;

  ++m_nCheckBit;
  m_bCalendarDataIn = GetShiftBit();
  // A run ends after 40 bits, or 48 with the year; further bits then go to the extended command.
  const int nEnd = m_nCalendarMode == EMode::kTime ? kFirstYearBit : kFirstCommandBit;
  if (m_nCalendarMode != EMode::kCommand && m_nCheckBit >= nEnd) {
    m_nCalendarMode = EMode::kCommand;
    m_nCheckBit = kFirstCommandBit;
  }
}

bool CPC88Calendar::GetShiftBit() {
  // Bits leave each byte lowest first: position 9 is bit 1 of the minutes.
  return m_abtDateTimeRatch[m_nCheckBit / 8] >> m_nCheckBit % 8 & 1;
}
