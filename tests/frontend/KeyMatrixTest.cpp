/*
 * Checks how host keys become pressed places of the emulated keyboard matrix. Hold looks up an
 * index for each named symbol, marks it in a table of held keys and hands that table with the
 * modifier state to Build. PressedKeys then reads the matrix back as a set of row and bit codes.
 * The tests compare whole sets, so a surplus key fails them as surely as a missing one.
 */
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <sstream>

#include "frontend/KeyMatrix.h"
#include "frontend/PressedKeys.h"

namespace {

// The host keys are given by the names of their symbols.
Keys Hold(const std::string& strNames, int nModifiers = 0, bool bTwoCursorKeys = false) {
  NKeyMatrix::HostKeys abtKeys{};
  std::istringstream names(strNames);
  for (std::string strName; names >> strName;) {
    const int nIndex = NKeyMatrix::GetKeyIndex(gdk_keyval_from_name(strName.c_str()));
    // A symbol without an index holds nothing down, and at() throws instead of writing past the
    // table.
    if (nIndex != NKeyMatrix::kNoIndex) abtKeys.at(nIndex) = 1;
  }
  return PressedKeys(NKeyMatrix::Build(abtKeys, nModifiers, bTwoCursorKeys));
}

TEST(KeyMatrix, EachPlainKeyPressesItsOwnPlace) {
  // Row by row; a dash is a place that the next test covers, or one without a key.
  std::istringstream names(
      "KP_0 KP_1 KP_2 KP_3 KP_4 KP_5 KP_6 KP_7 "
      "KP_8 KP_9 KP_Multiply KP_Add KP_Equal KP_Separator KP_Decimal - "
      "at a b c d e f g  h i j k l m n o  p q r s t u v w "
      "x y z bracketleft yen bracketright asciicircum minus "
      "0 1 2 3 4 5 6 7  8 9 colon semicolon comma period slash underscore "
      "Home Up Right - F12 - - Control_L  F11 F1 F2 F3 F4 F5 space Escape "
      "Tab Down Left End Sys_Req KP_Subtract KP_Divide -  Next Prior - - - - - - "
      "- - - - - - - -  Henkan_Mode Muhenkan - Zenkaku_Hankaku");
  std::string strName;
  for (int nPlace = 0; names >> strName; ++nPlace) {
    if (strName == "-") continue;
    // Dashes are counted too, so the place gives the code: "a" is place 17, row 2 bit 1, thus
    // 0x21.
    EXPECT_EQ(Hold(strName), Keys{nPlace / 8 * 0x10 + nPlace % 8}) << strName;
  }
}

TEST(KeyMatrix, NewerKeysAlsoPressTheirOlderFormsAndSynonymsFindTheirKeys) {
  // F6 presses its own place C0 and also shift with 91, the place of F1. Insert and Delete share
  // 83 and differ by shift, so Delete with Shift_L leaves 86 released.
  const std::pair<const char*, Keys> aCase[] = {
      {"F6", {0x91, 0xC0, kShift}},
      {"F7", {0x92, 0xC1, kShift}},
      {"F10 Delete", {0x95, 0xC4, 0x83, 0xC7, kShift}},
      {"Insert", {0x83, 0xC6, kShift}},
      {"Delete Shift_L", {0x83, 0xC7, 0xE2}},
      {"BackSpace Shift_R", {0x83, 0xC5, 0xE3, kShift}},
      {"Return", {0x17, 0xE0}},
      {"KP_Enter", {0x17, 0xE1}},
      {"Control_R A backslash", {0x87, 0x21, 0x54}},
      {"KP_Home KP_Left KP_Begin KP_Prior KP_Delete", {0x07, 0x04, 0x05, 0x11, 0x16}},
      {"KP_Up KP_Right KP_Down KP_Next KP_End KP_Insert", {0x10, 0x06, 0x02, 0x03, 0x01, 0x00}},
      {"Kanji Mode_switch", {0xD3, 0xD0}},
      {"XF86AudioPlay Cyrillic_a", {}},
  };
  for (const auto& [pszNames, setKey] : aCase) {
    EXPECT_EQ(Hold(pszNames), setKey) << pszNames;
  }
}

TEST(KeyMatrix, ModifiersLockKeysAndAltHidesEverything) {
  // The modifier masks press places without any host key being held.
  EXPECT_EQ(Hold("", GDK_SHIFT_MASK | GDK_LOCK_MASK | GDK_MOD5_MASK), (Keys{kShift, 0xA7, kKana}));
  EXPECT_EQ(Hold("a F6", GDK_MOD1_MASK | GDK_LOCK_MASK), Keys{});
}

TEST(KeyMatrix, WithTwoCursorKeysDownAndLeftAreShiftedUpAndRight) {
  // Left keeps its own place A2 and adds shift with 82, the place of Right.
  EXPECT_EQ(Hold("Left", 0, true), (Keys{0xA2, 0x82, kShift}));
  EXPECT_EQ(Hold("Down", 0, true), (Keys{0xA1, 0x81, kShift}));
  EXPECT_EQ(Hold("Up", 0, true), Keys{0x81});
}

TEST(KeyMatrix, TheTwoBackslashKeysAreToldApartByTheirShiftedSymbols) {
  using NKeyMatrix::GetKeyIndex;
  EXPECT_EQ(GetKeyIndex('\\', '_'), '_');
  EXPECT_EQ(GetKeyIndex('\\', '|'), '|');
  EXPECT_EQ(GetKeyIndex('\\', 0), '\\');
  // An ordinary key is found by its first symbol, whatever its shifted one is.
  EXPECT_EQ(GetKeyIndex('2', '@'), '2');
  EXPECT_EQ(GetKeyIndex(GDK_KEY_VoidSymbol, GDK_KEY_Meta_L), GetKeyIndex(GDK_KEY_Alt_L));
}

}  // namespace
