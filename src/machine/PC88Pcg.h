// The PCG board: RAM that stands in for either half of the text font, and three tone channels.
//   port 00h out      data byte
//   port 01h out      address bits 0-7
//   port 02h out      bits 0-1 address bits 8-9, bit 4 write, bit 5 take the byte from the font,
//                     bits 3, 6 and 7 tone channels 0, 1 and 2 on
//   port 03h out      bits 0-1 bank and display of codes 00h-7Fh, bits 2-3 of codes 80h-FFh,
//                     bit 4 the bank written to
//   port 0Ch-0Eh out  the channels' counts
//   port 0Fh out      the interval timer's control word
// Not modelled: the timer's counting and its modes; the front end makes the tones from the counts.

#pragma once

#include <array>
#include <cstdint>

class CPC88Pcg {
 public:
  static constexpr int kBankSize = 0x400;
  static constexpr int kChannelCount = 3;
  static constexpr int kSilent = -1;

  static void Initialize();
  static void Reset();

  // nPort is 0 to 3 for ports 00h-03h, nIndex 0 to 3 for ports 0Ch-0Fh.
  static void WritePcgPort(int nPort, uint8_t btData);
  static void WriteITimerPort(int nIndex, uint8_t btData);

  static inline std::array<uint8_t, 2 * kBankSize> m_abtPcgRam{};
  // One entry for codes 00h-7Fh and one for 80h-FFh. The renderer clears the update flags.
  static inline std::array<int, 2> m_anPcgBank{};
  static inline std::array<bool, 2> m_abPcgDisplay{};
  static inline std::array<bool, 2> m_abPcgUpdate{};

  static inline int (*m_pCurTextFontRomGetCallback)(int nOffset) = nullptr;
  static inline void (*m_pPcgSoundOutputCallback)(int nChannel, int nCount) = nullptr;

 private:
  enum class ELoadMode { kNone, kLow, kHigh, kLowThenHigh };

  static void WriteRam();
  static void SelectBanks(uint8_t btData);
  static void SwitchTones(uint8_t btData);
  static void WriteCount(int nChannel, uint8_t btData);
  static void WriteControlWord(uint8_t btData);
  static void ReportTone(int nChannel);

  static inline int m_nPcgAddress = 0;
  static inline uint8_t m_btPcgData = 0;
  static inline int m_nPcgSetBank = 0;

  static inline std::array<bool, kChannelCount> m_abPcgSoundPortStatus{};
  static inline std::array<ELoadMode, kChannelCount> m_anITimerMode{};
  static inline std::array<int, kChannelCount> m_anITimerCounter{};
  static inline std::array<bool, kChannelCount> m_abITimerMsb{};
  static inline std::array<bool, kChannelCount> m_abITimerBcd{};
};
