// The YM2608 sound chip's timer block: timers A and B, their prescaler, flags and interrupt.
//   port 44h out   register address; 2Dh-2Fh select the prescaler
//   port 44h in    bit 0 timer A flag, bit 1 timer B flag
//   port 45h out   register data: 24h and 25h timer A, 26h timer B, 27h timer control
// Not modelled: sound, every other register, and reading a register back.

#pragma once

#include <cstdint>

class CPC88Opna {
 public:
  static void Initialize();
  static void Reset();

  static void WriteAddress(uint8_t btAddress);
  static void WriteData(uint8_t btData);
  static uint8_t ReadData() { return 0xFF; }

  static void Tick(int nClocks) {
    if (m_bTimerAAcvive && (m_nTimerACounter -= nClocks) <= 0) [[unlikely]] {
      TimerAOverFlow();
    }
    if (m_bTimerBAcvive && (m_nTimerBCounter -= nClocks) <= 0) [[unlikely]] {
      TimerBOverFlow();
    }
  }

  static inline int m_nBaseClock = 4;
  static inline uint8_t m_btStatus = 0;
  // Stays set until the CPU accepts the interrupt, even if the flag is cleared before that.
  static inline bool m_bOpnaInterruptRequest = false;
  static inline void (*m_pIntVectChangeCallback)() = nullptr;

 private:
  static void WriteTimerControl(uint8_t btData);
  static void SetPreScaler(int nFM, int nPSG);
  static void SetTimerACounterMax();
  static void SetTimerBCounterMax();
  static void TimerAOverFlow();
  static void TimerBOverFlow();
  static void RaiseFlag(uint8_t btFlag);

  static inline int m_nAddress = 0;
  static inline int m_nPreScalerFM = 6;

  static inline bool m_bTimerAAcvive = false;
  static inline bool m_bTimerASetFlag = false;
  static inline int m_nTimerAValue = 0;
  static inline int m_nTimerACounter = 0;
  static inline int m_nTimerACounterMax = 0;

  static inline bool m_bTimerBAcvive = false;
  static inline bool m_bTimerBSetFlag = false;
  static inline int m_nTimerBValue = 0;
  static inline int m_nTimerBCounter = 0;
  static inline int m_nTimerBCounterMax = 0;
};
