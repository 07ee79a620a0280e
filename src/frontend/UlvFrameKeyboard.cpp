// Keeps track of which host keys are held. With direct input the X server is asked for the whole
// keyboard shortly after any key event; without it each event stands for its own key.
//
// A key that went down with Alt is the menu's: with direct input it stays hidden from the machine
// until it is let go, even when Alt is let go first. Only its press event tells that Alt was held,
// so a key that the X server shows down before that event has been handled waits for it.

#include <X11/XKBlib.h>
#include <gdk/gdkkeysyms.h>
#include <gdk/gdkx.h>

#include "frontend/UlvFrame.h"
#include "frontend/Ulvane.h"

namespace {

constexpr guint kKeyboardPollMs = 10;
// X gives a character without a key symbol of its own this one, plus its code point.
constexpr unsigned kUnicodeSymbolBase = 0x01000000;
constexpr unsigned kLastUnicodeSymbol = kUnicodeSymbolBase + 0xFFFF;

// Types the text of an event that stands for no key.
void TypeEventText(const GdkEventKey& event) {
  const unsigned nSymbol = NKeyMatrix::KeyValueConvert(event.keyval);
  if (nSymbol == GDK_KEY_VoidSymbol && event.length > 0) {
    CUlvane::AddIMEChar(event.string);
  } else if (!CUlvane::m_bDirectInputUse && nSymbol >= kUnicodeSymbolBase &&
             nSymbol <= kLastUnicodeSymbol) {
    const gunichar2 wChar = nSymbol - kUnicodeSymbolBase;
    const GCharPtr pgszChar(g_utf16_to_utf8(&wChar, 1, nullptr, nullptr, nullptr));
    if (pgszChar) CUlvane::AddIMEChar(pgszChar.get());
  }
}

}  // namespace

void CUlvFrame::StartKeyboard() {
  ClearKeyboardState();
  m_bInitializedKeyCodes = false;
  m_bDirtyKeyboardState = true;
  m_nTimeOutID.Reset(g_timeout_add(kKeyboardPollMs, TimeOutCallback, nullptr));
}

void CUlvFrame::ClearKeyboardState() {
  m_abtKeyboardState = {};
  m_nModKeyState = 0;
  m_bitsAnnouncedKeyCodes.reset();
  m_bitsAltKeyCodes.reset();
  m_bAdoptHeldKeys = true;
}

void CUlvFrame::UpdateAllKeyMatrics() {
  CPC88Z80Main::m_abtKeyMatrics = NKeyMatrix::Build(m_abtKeyboardState, m_nModKeyState,
                                                    CPC88Z80Main::m_nBasicMode == kBasicN80V1);
}

bool CUlvFrame::IsPressedESC() {
  const bool bAlt = NKeyMatrix::IsHeld(m_abtKeyboardState, GDK_KEY_Alt_L) ||
                    NKeyMatrix::IsHeld(m_abtKeyboardState, GDK_KEY_Alt_R) ||
                    (m_nModKeyState & GDK_MOD1_MASK);
  return m_bHaveFocus && !bAlt && NKeyMatrix::IsHeld(m_abtKeyboardState, GDK_KEY_Escape);
}

gboolean CUlvFrame::OnKeyPressEvent(GtkWidget*, GdkEventKey* pEvent, gpointer) {
  return HandleKeyEvent(pEvent, true);
}

gboolean CUlvFrame::OnKeyReleaseEvent(GtkWidget*, GdkEventKey* pEvent, gpointer) {
  return HandleKeyEvent(pEvent, false);
}

bool CUlvFrame::HandleKeyEvent(GdkEventKey* pEvent, bool bPressed) {
  m_bHaveFocus = true;
  m_bDirtyKeyboardState = true;
  m_bIMEchoedKey = false;
  if (pEvent->hardware_keycode < kKeyCodeCount) {
    const size_t nCode = pEvent->hardware_keycode;
    if (bPressed) {
      m_bitsAnnouncedKeyCodes[nCode] = true;
      // Not cleared by a press without Alt: that is the key repeating after Alt was let go.
      if (pEvent->state & GDK_MOD1_MASK) m_bitsAltKeyCodes[nCode] = true;
    } else {
      m_bitsAltKeyCodes[nCode] = false;
    }
  }
  const bool bFiltered = m_pIMC && gtk_im_context_filter_keypress(m_pIMC.get(), pEvent);

  // Even an idle input method claims every letter, only to hand it straight back.
  if (!CUlvane::m_bDirectInputUse && (!bFiltered || m_bIMEchoedKey)) {
    m_nModKeyState = pEvent->state;
    const int nIndex = NKeyMatrix::GetKeyIndex(pEvent->keyval);
    if (nIndex != NKeyMatrix::kNoIndex) m_abtKeyboardState[nIndex] = bPressed;
  }
  if (bPressed && !bFiltered) TypeEventText(*pEvent);
  return bFiltered;
}

gboolean CUlvFrame::OnFocusInEvent(GtkWidget*, GdkEventFocus*, gpointer) {
  m_bHaveFocus = true;
  m_bDirtyKeyboardState = true;
  if (!CUlvane::m_bDirectInputUse) {
    ClearKeyboardState();
  } else if (gtk_widget_get_realized(m_hWnd.get())) {
    // The keys held now were pressed in another window, and send no events of their own.
    m_bitsAnnouncedKeyCodes |= QueryHeldKeyCodes(gtk_widget_get_window(m_hWnd.get()));
  } else {
    m_bAdoptHeldKeys = true;
  }
  if (m_pIMC) gtk_im_context_focus_in(m_pIMC.get());
  return TRUE;
}

gboolean CUlvFrame::OnFocusOutEvent(GtkWidget*, GdkEventFocus*, gpointer) {
  m_bHaveFocus = false;
  if (!CUlvane::m_bDirectInputUse) ClearKeyboardState();
  if (m_pIMC) gtk_im_context_focus_out(m_pIMC.get());
  return TRUE;
}

gboolean CUlvFrame::TimeOutCallback(gpointer) {
  if (CUlvane::m_bDirectInputUse && gtk_widget_is_drawable(m_hWnd.get()) &&
      std::exchange(m_bDirtyKeyboardState, false)) {
    ReadHostKeyboard();
  }
  return TRUE;
}

CUlvFrame::KeyCodes CUlvFrame::QueryHeldKeyCodes(GdkWindow* pWindow) {
  std::array<char, kKeyCodeCount / 8> acHeld;
  XQueryKeymap(GDK_WINDOW_XDISPLAY(pWindow), acHeld.data());
  KeyCodes bitsHeld;
  for (size_t nCode = 0; nCode < kKeyCodeCount; ++nCode) {
    bitsHeld[nCode] = acHeld[nCode / 8] & 1 << nCode % 8;
  }
  return bitsHeld;
}

void CUlvFrame::ReadHostKeyboard() {
  GdkWindow* pWindow = gtk_widget_get_window(m_hWnd.get());
  Display* pDisplay = GDK_WINDOW_XDISPLAY(pWindow);
  if (!std::exchange(m_bInitializedKeyCodes, true)) {
    for (size_t nCode = 0; nCode < m_anKeyCodes.size(); ++nCode) {
      m_anKeyCodes[nCode] = NKeyMatrix::GetKeyIndex(XkbKeycodeToKeysym(pDisplay, nCode, 0, 0),
                                                    XkbKeycodeToKeysym(pDisplay, nCode, 0, 1));
    }
  }

  const KeyCodes bitsHeld = QueryHeldKeyCodes(pWindow);
  m_bitsAnnouncedKeyCodes &= bitsHeld;
  m_bitsAltKeyCodes &= bitsHeld;
  if (std::exchange(m_bAdoptHeldKeys, false)) m_bitsAnnouncedKeyCodes = bitsHeld;

  // A key whose event is still to come is read again once that event has been handled.
  if ((bitsHeld & ~m_bitsAnnouncedKeyCodes).any()) m_bDirtyKeyboardState = true;
  const KeyCodes bitsShown = bitsHeld & m_bitsAnnouncedKeyCodes & ~m_bitsAltKeyCodes;
  m_abtKeyboardState = {};
  for (size_t nCode = 0; nCode < m_anKeyCodes.size(); ++nCode) {
    const int nIndex = m_anKeyCodes[nCode];
    if (bitsShown[nCode] && nIndex != NKeyMatrix::kNoIndex) m_abtKeyboardState[nIndex] = 1;
  }

  GdkModifierType modifiers{};
  gdk_window_get_pointer(pWindow, nullptr, nullptr, &modifiers);
  m_nModKeyState = modifiers;
}
