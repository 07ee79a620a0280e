/*
 * Checks that text given to AddIMEChar is typed on the key matrix stroke by stroke. StepTypedText
 * is one pass; a stroke takes 75 passes with at most its shift or kana key down, then 25 with the
 * key itself. TakeStrokes samples the second part of each stroke, so it must start at a stroke's
 * first pass.
 */
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include "frontend/PressedKeys.h"
#include "frontend/Ulvane.h"

namespace {

constexpr int kPassesBeforeKey = 75;
constexpr int kPassesWithKey = 25;

// Runs so many passes, through all of which the matrix must stay the same.
Keys RunPasses(int nCount) {
  // The first pass may change the matrix; the remaining ones are compared with its result.
  CUlvane::StepTypedText();
  const NKeyMatrix::Matrix abtFirst = CPC88Z80Main::m_abtKeyMatrics;
  while (--nCount > 0) {
    CUlvane::StepTypedText();
    EXPECT_EQ(CPC88Z80Main::m_abtKeyMatrics, abtFirst);
  }
  return PressedKeys();
}

std::vector<Keys> TakeStrokes() {
  std::vector<Keys> vectStroke;
  while (true) {
    RunPasses(kPassesBeforeKey);
    const Keys setKey = RunPasses(kPassesWithKey);
    // No key in the key phase means that the text has run out, as characters that cannot be typed
    // take no stroke at all.
    if (setKey.empty()) return vectStroke;
    vectStroke.push_back(setKey);
  }
}

std::vector<Keys> Type(const std::string& gstrText) {
  CUlvane::AddIMEChar(gstrText);
  return TakeStrokes();
}

TEST(TypedText, ShiftLeadsTheKeyAndEqualCharactersAreParted) {
  CUlvane::AddIMEChar("Aa");
  EXPECT_EQ(RunPasses(kPassesBeforeKey), Keys{kShift});
  EXPECT_EQ(RunPasses(kPassesWithKey), (Keys{kShift, 0x21}));
  // All keys are up here; otherwise the machine would see 21 held down and miss the second letter.
  EXPECT_EQ(RunPasses(kPassesBeforeKey), Keys{});
  EXPECT_EQ(RunPasses(kPassesWithKey), Keys{0x21});
  EXPECT_EQ(RunPasses(1), Keys{});
}

TEST(TypedText, TextBecomesStrokes) {
  // CR and LF together make one Return. A voiced kana takes two strokes, the kana and then its
  // mark.
  const std::pair<std::string, std::vector<Keys>> aCase[] = {
      {"b \t\r\n", {{0x22}, {0x96}, {0xA0}, {0x17}}},
      {"\\|_", {{0x54}, {0x54, kShift}, {0x77, kShift}}},
      {"Ａ１", {{0x21, kShift}, {0x61}}},
      {"がパ", {{0x44, kKana}, {0x20, kKana}, {0x26, kKana}, {0x53, kKana}}},
      {"漢字\x01", {}},
      // Not in CP932; an extension character whose second byte is "\"; not UTF-8 at all.
      {"a😀bé", {{0x21}, {0x22}}},
      {"a纊b", {{0x21}, {0x22}}},
      {"a\xFF\xE3z", {{0x21}, {0x52}}},
  };
  for (const auto& [gstrText, vectStroke] : aCase) {
    EXPECT_EQ(Type(gstrText), vectStroke) << gstrText;
  }
}

TEST(TypedText, SignsAndKanaLieAsOnAJisKeyboard) {
  struct SCase {
    const char* pszText;
    const char* pszKeys;
    Keys setHeld;
  };
  const SCase aCase[] = {
      {"!\"#$%&'()=~`{+*}<>?", "123456789-^@[;:],./", {kShift}},
      {"ﾇﾌｱｳｴｵﾔﾕﾖﾜﾎﾍｰ", "1234567890-^\\", {kKana}},
      {"ﾀﾃｲｽｶﾝﾅﾆﾗｾﾞﾟ", "qwertyuiop@[", {kKana}},
      {"ﾁﾄｼﾊｷｸﾏﾉﾘﾚｹﾑ", "asdfghjkl;:]", {kKana}},
      {"ﾂｻｿﾋｺﾐﾓﾈﾙﾒ", "zxcvbnm,./", {kKana}},
      {"ｧｩｪｫｬｭｮｦｨ｢｣ｯ､｡･", "34567890e[]z,./", {kKana, kShift}},
  };
  for (const auto& [pszText, pszKeys, setHeld] : aCase) {
    // The expected strokes come from typing the unshifted keys in the same places and adding the
    // held keys to each.
    std::vector<Keys> vectStroke = Type(pszKeys);
    for (Keys& setKey : vectStroke) {
      setKey.insert(setHeld.begin(), setHeld.end());
    }
    EXPECT_EQ(Type(pszText), vectStroke) << pszText;
  }
  // Place 77 has no character that types it unshifted, so the table above cannot express this one.
  EXPECT_EQ(Type("ﾛ"), (std::vector<Keys>{{0x77, kKana}}));
}

TEST(TypedText, EscapeCancelsTheRestAndDoesNotReachTheMachine) {
  CUlvane::m_bDirectInputUse = false;
  CUlvane::AddIMEChar("ABC");
  SendKey(true, 'x');
  // After 50 of the 75 leading passes only the shift of "A" is down, and the held x is kept from
  // the matrix.
  EXPECT_EQ(RunPasses(50), Keys{kShift});
  SendKey(false, 'x');
  SendKey(true, GDK_KEY_Escape, GDK_MOD1_MASK);
  EXPECT_EQ(RunPasses(1), Keys{kShift}) << "Alt+Escape is the window manager's";

  SendKey(true, GDK_KEY_Escape);
  // Three letters would take 300 passes, so this covers all that was cancelled.
  EXPECT_EQ(RunPasses(300), Keys{});
  SendKey(false, GDK_KEY_Escape);
  EXPECT_EQ(RunPasses(1), Keys{});
  EXPECT_EQ(Type("d"), std::vector<Keys>{{0x24}});
}

TEST(TypedText, AnEventWithAUnicodeSymbolIsTypedInEventMode) {
  // GDK writes a Unicode character as 0x01000000 plus its code point, here U+3042.
  constexpr unsigned kHiraganaA = 0x01003042;
  SendKey(true, kHiraganaA);
  EXPECT_TRUE(TakeStrokes().empty());
  CUlvane::m_bDirectInputUse = false;
  SendKey(true, kHiraganaA);
  EXPECT_EQ(TakeStrokes(), (std::vector<Keys>{{0x63, kKana}}));
}

}  // namespace
