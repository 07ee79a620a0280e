// The two 8255s, wired back to back, through which the main CPU and the disk unit talk. On each
// side:
//   port FCh       port A, which is the other side's port B
//   port FDh       port B, which is the other side's port A
//   port FEh       port C, whose halves the other side sees exchanged
//   port FFh out   a mode word, or one bit of port C
// Not modelled: the strobed modes; of a mode word only the directions count.

#pragma once

#include <array>
#include <cstdint>

class CPC88Ppi {
 public:
  static void Initialize() {}
  static void Reset();

  // Ports A, B and C as the main CPU sees them.
  static inline std::array<uint8_t, 3> m_abtPortData{};
  // True for an input: A, B, C lower and C upper of the main side, then of the disk unit.
  static inline std::array<bool, 8> m_abPortDir{};
  // Either side has written since the disk unit last polled.
  static inline bool m_bUpdate = false;

  static inline void (*m_pATNActivateCallback)() = nullptr;
};
