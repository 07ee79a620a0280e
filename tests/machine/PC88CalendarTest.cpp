/*
 * Talks to the calendar clock through its two ports as a program would, one bit per strobe, and
 * compares whole moments. Setting shifts a moment in and then issues the set command; reading
 * issues the read command, switches to shifting and collects the bits. Time passes only through
 * Tick, which counts CPU clocks.
 */
#include <gmock/gmock.h>

#include "machine/PC88Calendar.h"

namespace {

// Clocks in a second at 4 MHz; at 8 MHz the same number is half a second.
constexpr int kSecond = 4'000'000;
enum ECommand { kShift = 1, kSet = 2, kRead = 3, kExtended = 7 };

// In hexadecimal a moment reads as it is shifted: year, month, weekday, day, hour, minute, second.
class CalendarTest : public testing::Test {
 protected:
  CalendarTest() {
    CPC88Calendar::Initialize();
    CPC88Calendar::Reset();
  }

  // The level is written twice: only its edge may count.
  static void Pulse(uint8_t btPort10, uint8_t btPort40) {
    CPC88Calendar::WriteCommand(btPort10);
    CPC88Calendar::WriteControl(btPort40);
    CPC88Calendar::WriteControl(btPort40);
    CPC88Calendar::WriteControl(0);
  }
  static uint64_t Exchange(uint64_t nOut, int nBits) {
    uint64_t nIn = 0;
    for (int n = 0; n < nBits; ++n) {
      // The bit has to be taken before the pulse, which moves the next one up. The lowest bit goes
      // first in both directions.
      nIn |= uint64_t{CPC88Calendar::m_bCalendarDataIn} << n;
      Pulse((nOut >> n & 1) << 3, 0x04);
    }
    return nIn;
  }
  static void Command(ECommand command, bool bWithYear) {
    // With the year, the command itself is shifted in as four bits, and kExtended on the port then
    // has it carried out.
    if (bWithYear) Exchange(command, 4);
    Pulse(bWithYear ? kExtended : command, 0x02);
  }
  static void Set(uint64_t nMoment, bool bWithYear = true) {
    Command(kShift, bWithYear);
    // Two digits of year make the difference between 48 and 40 bits.
    Exchange(nMoment, bWithYear ? 48 : 40);
    Command(kSet, bWithYear);
  }
  static uint64_t Read(bool bWithYear = true) {
    Command(kRead, bWithYear);
    Command(kShift, bWithYear);
    return Exchange(0, bWithYear ? 48 : 40);
  }
};

TEST_F(CalendarTest, CarriesFromSecondsToYears) {
  const std::pair<uint64_t, uint64_t> aCases[] = {
      {0x25'3'2'04'10'20'09, 0x25'3'2'04'10'20'10},
      {0x25'3'2'04'10'59'59, 0x25'3'2'04'11'00'00},
      {0x25'2'6'28'23'59'59, 0x25'3'0'01'00'00'00},
      {0x12'2'2'28'23'59'59, 0x12'2'3'29'00'00'00},
      {0x25'4'3'30'23'59'59, 0x25'5'4'01'00'00'00},
      {0x99'C'5'31'23'59'59, 0x00'1'6'01'00'00'00},
      // Nothing stops a program from setting nonsense.
      {0x25'3'2'04'10'20'1A, 0x25'3'2'04'10'20'21},
      {0x25'0'2'04'23'59'59, 0x25'1'3'01'00'00'00},
      {0x25'D'2'04'23'59'59, 0x26'1'3'01'00'00'00},
      {0xFF'F'F'FF'FF'FF'FF, 0x66'1'2'01'00'00'00},
  };
  for (const auto& [nBefore, nAfter] : aCases) {
    Set(nBefore);
    // The digits are weighed as they are: 1Ah counts as 10 + 10 = 20 and becomes 21, and a year of
    // FFh counts as 165, becomes 166 and keeps 66.
    CPC88Calendar::Tick(kSecond);
    EXPECT_EQ(Read(), nAfter) << std::hex << nBefore;
  }
}

TEST_F(CalendarTest, PlainCommandsLeaveTheYearAlone) {
  EXPECT_EQ(Read(), 0x00'1'0'01'00'00'00u);
  Set(0x24'1'1'01'00'00'00);
  // The year 24 set before stays, so this 28 February is followed by the 29th.
  Set(0x2'3'28'23'59'59, false);
  EXPECT_EQ(Read(false), 0x2'3'28'23'59'59u);
  CPC88Calendar::Tick(kSecond);
  EXPECT_EQ(Read(), 0x24'2'4'29'00'00'00u);
}

TEST_F(CalendarTest, KeepsTheHostsTimeAcrossAResetAndCountsEverySecond) {
  const std::time_t nMoment = 1'700'000'000;
  CPC88Calendar::SetDateTime(*std::gmtime(&nMoment));
  CPC88Calendar::m_nBaseClock = 8;
  CPC88Calendar::Reset();
  // At 8 MHz this is three and a half seconds, so 20 becomes 23.
  CPC88Calendar::Tick(7 * kSecond);
  EXPECT_EQ(Read(), 0x23'B'2'14'22'13'23u);

  // Setting the clock drops the half second that is left over.
  Set(0x23'B'2'14'00'00'00);
  // One clock short of a second; a half second kept from before would already have moved the clock
  // on.
  CPC88Calendar::Tick(2 * kSecond - 1);
  EXPECT_EQ(Read(), 0x23'B'2'14'00'00'00u);
}

}  // namespace
