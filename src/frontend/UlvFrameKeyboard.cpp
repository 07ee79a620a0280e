// Keeps track of which host keys are held. With direct input the X server is asked for the whole
// keyboard shortly after any key event; without it each event stands for its own key.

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
  if (!CUlvane::m_bDirectInputUse) ClearKeyboardState();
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

void CUlvFrame::ReadHostKeyboard() {
  GdkWindow* pWindow = gtk_widget_get_window(m_hWnd.get());
  Display* pDisplay = GDK_WINDOW_XDISPLAY(pWindow);
  if (!std::exchange(m_bInitializedKeyCodes, true)) {
    for (size_t nCode = 0; nCode < m_anKeyCodes.size(); ++nCode) {
      m_anKeyCodes[nCode] = NKeyMatrix::GetKeyIndex(XkbKeycodeToKeysym(pDisplay, nCode, 0, 0),
                                                    XkbKeycodeToKeysym(pDisplay, nCode, 0, 1));
    }
  }

  std::array<char, std::tuple_size_v<decltype(m_anKeyCodes)> / 8> acHeld;
  XQueryKeymap(pDisplay, acHeld.data());
  m_abtKeyboardState = {};
  for (size_t nCode = 0; nCode < m_anKeyCodes.size(); ++nCode) {
    const bool bHeld = acHeld[nCode / 8] & 1 << nCode % 8;
    const int nIndex = m_anKeyCodes[nCode];
    if (bHeld && nIndex != NKeyMatrix::kNoIndex) m_abtKeyboardState[nIndex] = 1;
  }

  GdkModifierType modifiers{};
  gdk_window_get_pointer(pWindow, nullptr, nullptr, &modifiers);
  m_nModKeyState = modifiers;
}
