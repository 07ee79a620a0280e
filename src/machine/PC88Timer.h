// The interval timer: it asks for an interrupt 600 times a second and has no port.

#pragma once

class CPC88Timer {
 public:
  static void Initialize();
  static void Reset();

  static void Tick(int nClocks) {
    if ((m_nTimerCounter -= nClocks) <= 0) [[unlikely]] {
      Expire();
    }
  }

  static inline int m_nBaseClock = 4;
  // Stays set until the CPU accepts the interrupt.
  static inline bool m_bTimerInterruptRequest = false;
  static inline void (*m_pIntVectChangeCallback)() = nullptr;

 private:
  static void Expire();

  static inline int m_nTimerCounter = 0;
  static inline int m_nTimerCounterMax = 0;
};
