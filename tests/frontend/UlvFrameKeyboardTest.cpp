// Real keys, pressed on the X server, and the input method.

#include <gdk/gdkkeysyms.h>

#include "frontend/AppTest.h"
#include "frontend/PressedKeys.h"

namespace {

class Keyboard : public CAppTest {
 protected:
  void StartWithFocus(const std::vector<std::string>& vectArgument = {}) {
    Start(vectArgument);
    // xdotool types into the focused window, so this waits for the window to appear and then to
    // get the focus.
    Do("search --sync --onlyvisible --name Ulvane windowfocus --sync");
  }

  static void Do(const std::string& strCommands) {
    ASSERT_EQ(std::system(("xdotool " + strCommands).c_str()), 0);
    RunPendingEvents();
  }

  // The set must match exactly, so an extra key fails and {} means that no key is down. One
  // matching moment is enough.
  [[nodiscard]] static bool MachineSees(const Keys& setKey) {
    return RunUntil([&] {
      CUlvane::StepTypedText();
      return PressedKeys() == setKey;
    });
  }

  // Runs the main loop for a tenth of a second; false if the machine saw the key at any time.
  [[nodiscard]] static bool MachineNeverSees(int nKey) {
    bool bSeen = false;
    const gint64 nEnd = g_get_monotonic_time() + G_USEC_PER_SEC / 10;
    EXPECT_TRUE(RunUntil([&] {
      CUlvane::StepTypedText();
      bSeen |= PressedKeys().contains(nKey);
      return g_get_monotonic_time() >= nEnd;
    }));
    return !bSeen;
  }

  static void ExpectKeysToComeAndGo() {
    Do("keydown Shift_L keydown a keydown Left");
    EXPECT_TRUE(MachineSees({0x21, 0xA2, 0xE2, kShift}));
    // Shift goes up before the letter, so a key pressed as "A" is released as "a"; both input
    // modes must still pair the two.
    Do("keyup Shift_L keyup Left keyup a");
    EXPECT_TRUE(MachineSees({}));
  }

  static bool IsPopupShown() {
    const THolder<GList, g_list_free> pWindows(gtk_window_list_toplevels());
    for (const GList* pLink = pWindows.get(); pLink; pLink = pLink->next) {
      // The popup is recognised by its drawing area child. A window without a child fails the type
      // check and is passed over.
      if (GTK_IS_DRAWING_AREA(gtk_bin_get_child(GTK_BIN(pLink->data)))) {
        return gtk_widget_get_mapped(GTK_WIDGET(pLink->data));
      }
    }
    return false;
  }
};

TEST_F(Keyboard, DirectInputReadsTheHeldKeys) {
  StartWithFocus();
  ExpectKeysToComeAndGo();
}

TEST_F(Keyboard, F10GoesToTheMachineAndNotToTheMenu) {
  StartWithFocus();
  Do("keydown F10");
  EXPECT_TRUE(MachineSees({0x95, 0xC4, kShift}));
  // F10 is GTK's usual key for opening the menu bar, and an open menu would hold the grab.
  EXPECT_EQ(gtk_grab_get_current(), nullptr);
}

TEST_F(Keyboard, AKeyPressedWithAltGoesToTheMenuOnlyUntilItIsLetGo) {
  constexpr int kKeyB = 0x22;
  StartWithFocus();
  // Alt is let go before B, as xdotool's own chord does.
  for (const char* pszPress : {"keydown Alt_L keydown b keyup Alt_L", "key alt+b"}) {
    // Each chord toggles Boost, so the state to compare with is read afresh in each round.
    const bool bBoost = IsChecked(kMenuBoost);
    Do(pszPress);
    // In the first round B is still down with Alt already up, and must stay hidden until its own
    // release.
    EXPECT_TRUE(MachineNeverSees(kKeyB)) << pszPress;
    EXPECT_NE(IsChecked(kMenuBoost), bBoost) << pszPress;
    Do("keyup b");
  }
  Do("keydown b");
  EXPECT_TRUE(MachineSees({kKeyB}));
  Do("keyup b");
  EXPECT_TRUE(MachineSees({}));

  // A key held from before Alt comes back with Alt's release.
  Do("keydown Left keydown Alt_L");
  EXPECT_TRUE(MachineSees({}));
  Do("keyup Alt_L");
  EXPECT_TRUE(MachineSees({0xA2}));
  Do("keyup Left");
  EXPECT_TRUE(MachineSees({}));
}

TEST_F(Keyboard, EventModeGetsLettersPastAnIdleInputMethod) {
  StartWithFocus({"-directinput:off"});
  ExpectKeysToComeAndGo();
}

TEST_F(Keyboard, EventModeLetsGoWhenAMenuOpensOrTheFocusLeaves) {
  Start({"-directinput:off", "-imedisable:on", "-basic:n80v1"});
  SendKey(true, GDK_KEY_Left);
  EXPECT_TRUE(MachineSees({0xA2, 0x82, kShift}));
  OpenMenu();
  // No release was sent for Left, so the empty set comes from the opening of the menu.
  EXPECT_TRUE(MachineSees({}));

  SendKey(true, '!', GDK_SHIFT_MASK);
  EXPECT_TRUE(MachineSees({0x61, kShift}));
  CUlvFrame::OnFocusOutEvent(nullptr, nullptr, nullptr);
  EXPECT_TRUE(MachineSees({}));
}

TEST_F(Keyboard, ComposedTextIsShownInAPopupAndThenTyped) {
  StartWithFocus({"-directinput:off"});
  // GTK's own input method composes a character from its code point.
  Do("key ctrl+shift+u 3 0 4 2");
  EXPECT_TRUE(RunUntil(IsPopupShown));
  // Space ends the composition. U+3042, the hiragana "a", then arrives as one key together with
  // the kana key.
  Do("key space");
  EXPECT_TRUE(MachineSees({0x63, kKana}));
  EXPECT_FALSE(IsPopupShown());
}

TEST_F(Keyboard, PlainAsciiIsTypedOnlyOutOfPreEditing) {
  Start();
  GtkIMContext* pIMC = CUlvFrame::m_pIMC.get();
  g_signal_emit_by_name(pIMC, "commit", "a");
  g_signal_emit_by_name(pIMC, "preedit-start");
  g_signal_emit_by_name(pIMC, "commit", "B");
  CUlvane::StepTypedText();
  // One step has pressed only the Shift of "B". Had the "a" from before pre-editing been queued,
  // it would come first and show as 0x21.
  EXPECT_EQ(PressedKeys(), Keys{kShift});
}

TEST_F(Keyboard, PasteTypesTheClipboard) {
  Start();
  // The first paste comes before the test has put any text on the clipboard.
  Choose(kMenuPasteText);
  gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), "€z", -1);
  Choose(kMenuPasteText);
  // The euro sign has no key and is skipped, which leaves the key of "z".
  EXPECT_TRUE(MachineSees({0x52}));
}

}  // namespace
