// Keys of the machine for tests, each written as its row and its bit: 0x86 is row 8, bit 6.

#pragma once

#include <gtk/gtk.h>

#include <set>

#include "frontend/UlvFrame.h"

using Keys = std::set<int>;

inline constexpr int kKana = 0x85;
inline constexpr int kShift = 0x86;

inline Keys PressedKeys(const NKeyMatrix::Matrix& abtMatrix = CPC88Z80Main::m_abtKeyMatrics) {
  Keys setKey;
  for (int nKey = 0; nKey < 8 * NKeyMatrix::kRowCount; ++nKey) {
    if ((abtMatrix[nKey / 8] >> nKey % 8 & 1) == 0) setKey.insert(nKey / 8 * 0x10 + nKey % 8);
  }
  return setKey;
}

// Hands the window a key event, as GTK would.
inline void SendKey(bool bPressed, unsigned nSymbol, unsigned nModifiers = 0) {
  GdkEventKey event{};
  event.type = bPressed ? GDK_KEY_PRESS : GDK_KEY_RELEASE;
  event.keyval = nSymbol;
  event.state = nModifiers;
  (bPressed ? CUlvFrame::OnKeyPressEvent : CUlvFrame::OnKeyReleaseEvent)(nullptr, &event, nullptr);
}
