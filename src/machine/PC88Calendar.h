// The calendar clock: a shift register that the program clocks one bit at a time.
//   port 10h out   bits 0-2 command, bit 3 data
//   port 40h out   bit 1 strobe, bit 2 shift clock
//   port 40h in    bit 4 data
// Not modelled: the timing pulse output.

#pragma once

#include <array>
#include <cstdint>
#include <ctime>

class CPC88Calendar {
 public:
  static void Initialize();
  // The date and time run on across a reset.
  static void Reset();
  // Sets the clock from the host's, as localtime() gives it.
  static void SetDateTime(const std::tm& time);

  // Each takes the whole byte written to its port.
  static void WriteCommand(uint8_t btPort10);
  static void WriteControl(uint8_t btPort40);

  static void Tick(int nClocks) {
    if ((m_nCalendarCounter -= nClocks) <= 0) [[unlikely]] {
      Expire();
    }
  }

  static inline int m_nBaseClock = 4;
  static inline bool m_bCalendarDataIn = false;

 private:
  enum class EMode { kCommand = 1, kTime, kTimeAndYear };

  static void Expire();
  static void IncCanendar();
  static void IncDay();
  static void StoreDateTime();
  static void ExecuteCommand();
  static void StartShifting(EMode mode);
  static void LoadFromShiftRegister(bool bWithYear);
  static void Shift();
  static bool GetShiftBit();

  static inline int m_nCalendarCounter = 0;
  static inline int m_nCalendarCounterMax = 0;

  // A program can set any of these beyond its range.
  static inline int m_nSecond = 0;
  static inline int m_nMinute = 0;
  static inline int m_nHour = 0;
  static inline int m_nDay = 1;
  static inline int m_nWDay = 0;
  static inline int m_nMonth = 1;
  static inline int m_nYear = 0;
  // The same moment in the form in which the chip shifts it out.
  static inline std::array<uint8_t, 6> m_abtDateTime{};
  static inline std::array<int, 13> m_anDayLast{0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

  // 48 bits of date and time, then the 4 bits of the extended command.
  static inline std::array<uint8_t, 7> m_abtDateTimeRatch{};
  static inline int m_nCheckBit = 0;
  static inline EMode m_nCalendarMode = EMode::kCommand;
  static inline int m_nCalendarCommand = 0;
  static inline bool m_bCalendarDataOut = false;
  static inline bool m_bCalendarStrobe = false;
  static inline bool m_bCalendarShift = false;
};
