/*
 * Checks how bytes become characters: their code, set, width and spaces, then font, height and
 * position, and finally the characters that a job defines itself. Most tests switch the printer
 * on, print one job and look at the last text run, since the bytes before it just set the state.
 * In layouts _ is a blank, ? a two-byte character and #WxH an image. User-defined characters carry
 * their dot pattern in the run that prints them.
 */
#include "printer/PrinterFixture.h"

namespace {

using namespace std::string_literals;
using enum ECharacterSet;

class PR201TextTest : public PrinterFixture {
 protected:
  // The returned run belongs to the printer's pages, so finish with it before starting the next
  // job.
  const CPrinterTextObject& PrintAfresh(const std::string& strJob) {
    SwitchOn();
    Print(strJob);
    return Last<CPrinterTextObject>();
  }
  // The tuple holds copies of the values, which lets EXPECT_EQ compare characters field by field.
  static auto Fields(const SPrinterCharacter& character) {
    return std::tuple(character.wCode, character.eSet, character.nWidth, character.nLeftSpace,
                      character.nRightSpace);
  }
};

TEST_F(PR201TextTest, CodesSetsWidthsAndSpaces) {
  // Widths that are not whole dots are made up over several characters: three of \33E need 40
  // dots, so they get 13, 13 and 13 plus a left space of 1. With \34p2,1/5. a character takes a
  // fifth of 160 dots, 32 = 24 + 4 + 4, and the settings refused after it leave that in force.
  const std::pair<std::string, SPrinterCharacter> aCases[] = {
      {"A", {'A', kANK, 16}},
      {"\33Q\33NA", {'A', kANK, 16}},
      {"\33QA", {'A', kANK, 9}},
      {"\33EAAA", {'A', kANK, 13, 1}},
      {"\33P.", {'.', kANK, 7}},
      {"\33Pi", {'i', kANK, 10}},
      {"\33Pl", {'l', kANK, 14}},
      {"\x80", {0x20, kGraphic, 16}},
      {"\xE0", {0x40, kGraphic, 16}},
      {"\33&\xB1", {0x31, kHiragana, 16}},
      {"\33&\33$\xB1", {0xB1, kANK, 16}},
      {"\34w1,31.\16A", {'A', kANK, 32, 2, 62}},
      {"\34w1,2.\34w32,0.\34w5.\34w1,1,1.A", {'A', kANK, 16, 1, 2}},
      {"\34w1,2.\33e13\33\10", {0, kBlank, 24}},
      {"\16\33F0010", {0, kBlank, 10}},
      {"\34m1/1,1/2.A", {'A', kANK, 16}},

      {"\33K0!", {0x3021, kKanji, 24}},
      {"\34B\33K0!", {0x3021, kKanji, 24, 4, 4}},
      {"\34C\33K0!", {0x3021, kKanji, 21, 3, 2}},
      {"\34D\33K0!", {0x3021, kKanji, 21}},
      {"\34F\33K0!", {0x3021, kKanji, 16}},
      {"\34G\33K0!", {0x3021, kKanji, 26}},
      {"\03404S070\03404S071\33K0!", {0x3021, kKanji, 16, 4, 4}},
      {"\34p2,1/5.\34p3,1/6.\34p2,1/4.\34p2/1,6.\33K0!", {0x3021, kKanji, 24, 4, 4}},
      {"\34p2,1/10.\33K0!", {0x3021, kKanji, 24}},
      {"\34m1/1,1/2.\33K0!", {0x3021, kKanji, 12}},
      {"\34m1/1,1/2.\33t0!", {0x3021, kKanji, 24}},
      {"\34m1/1,1/2.\33t$\"", {0x2422, kKanji, 12}},
      {"\34m1/1,1/2.\33K(!", {0x2821, kKanji, 24}},
      {"\33Kv!", {0x2121, kKanji, 24}},
      {"\34B\33K\0A"s, {'A', kAscii, 12, 2, 2}},
      {"\33K\0\xB1"s, {0x31, kKatakana, 12}},
      {"\33K\0\x91"s, {0x31, kHiragana, 12}},
      {"\33t\33h1\0\xE0"s, {0x40, kHiragana, 24}},
  };
  for (const auto& [strJob, character] : aCases) {
    EXPECT_EQ(Fields(PrintAfresh(strJob).m_vectCharacters.back()), Fields(character))
        << testing::PrintToString(strJob);
  }
}

// Half height leaves 12 of 24 dots: M centres them at y 6 and L puts them at the bottom, y 12.
// Made twice as high by \33e23, the lower half is 24 dots at y 24 in a cell of 48.
TEST_F(PR201TextTest, FontsLinesAndHeights) {
  // Font type, line type, height and y of the last run.
  const std::pair<std::string, std::array<int, 4>> aCases[] = {
      {"\33!\03406F1-001A", {0x601, 0, 24, 0}},
      {"\03406F1-002A", {3, 0, 24, 0}},
      {"\03406F1-002\xB1", {1, 0, 24, 0}},
      {"\33!\33\"\03406F1-003\33t0!", {0x102, 0, 24, 0}},
      {"\33t\0A"s, {1, 0, 24, 0}},
      {"\33t\33h1\0A"s, {0x101, 0, 12, 6}},
      {"\33XA", {1, 0x201, 24, 0}},
      {"\33X\33_2\03404LS14A", {1, 0x102, 24, 0}},
      {"\33s1A", {1, 0, 12, 0}},
      {"\33s2\33e23A", {1, 0, 24, 24}},
      {"\33e81\16A", {1, 0, 24, 0}},
      {"\34m6/1,1/1,.A", {1, 0, 144, 0}},
      {"\34m1/2,2/1,L.\33K$\"", {1, 0, 12, 12}},
      {"\34m1/2,2/1,M.\33t0!", {0x101, 0, 12, 6}},
      {"\34m1/2,2/1,M.\33K0!", {1, 0, 24, 0}},
      {"\34m1/2,1/1.\34m2/1,1/1,H.\34m2/1,5/1.\34m2,1/1.\34m.\33K$\"", {1, 0, 24, 0}},
      {"\34m1/2,1/1,HH.\34m1/2,1/1,0H.\34m1/2,1/1H.\34m2/1,1/1,,.\33K$\"", {1, 0, 24, 0}},
      {"\33!\33X\33s2\33e22\33c1A", {1, 0, 24, 0}},
  };
  for (const auto& [strJob, anExpected] : aCases) {
    const CPrinterTextObject& run = PrintAfresh(strJob);
    EXPECT_EQ((std::array{run.m_style.nFontType, run.m_style.nLineType, run.m_nCY, run.m_nY}),
              anExpected)
        << testing::PrintToString(strJob);
  }
}

TEST_F(PR201TextTest, HalfHeightCharactersShareACellWithTheirPairAndTheirLine) {
  // An octal escape takes at most three digits, so \0001 is a zero byte and then the character 1.
  // The s suffix keeps the zero bytes in the string.
  const std::string strDigits = "\0001\0002\0003"s;
  // In the first job the first two characters share a cell, the first below and the second above,
  // and the third, left without a partner, is centred at y 6. In the last job the pair fills the
  // line of 48 dots, so the third wraps to 26 2/3 + 6, shown as 32.
  ExpectLayouts({
      {"\33t\33h1\33q" + strDigits, "1@0,12 2@0,0 3@24,6"},
      {"\33t\33h1\33q\33X" + strDigits, "_@0,0 1@0,12 2@0,0 _@24,0 3@24,6"},
      {"\33t\33h1\33q0!" + strDigits, "?@0,0 123@24,6"},
      {"\34m1/2,1/1,M.\34P\33K#1#2#3", "?@0,12 ?@0,0 ?@24,6"},
      {"\33X\33s2A", "_@0,0 A@0,12"},
      // In the last cell of a line too.
      {"\33/002A\33X\33s2B", "A@0,0 _@16,0 B@16,12"},
      {"\33/003\33t\33h10!\33q" + strDigits, "?@0,0 1@24,12 2@24,0 3@0,32"},
  });
  // The line is a blank run of its own with the full height of the cell, so the half-height
  // character carries no line type.
  EXPECT_EQ(PrintAfresh("\33X\33s2A").m_style.nLineType, 0);
  EXPECT_EQ(m_printer.m_vectPages[0].front()->m_nCY, 24);
}

// Letters stand around the sequences. A sequence that took too few bytes would print its
// arguments, and one that took too many would swallow a letter.
TEST_F(PR201TextTest, TheParserTakesExactlyTheBytesOfEachSequence) {
  ExpectLayouts({
      {"\33R003AB\33R000CD", "AAABD@0,0"},
      {"\33K\33R0020!0!", "???@0,0"},
      {"A\33\rB\33\33C\33zD\34zE\1\x1A\36F", "ABCDEF@0,0"},
      {"\33Cx\33O\n\33dx\33kx\33mx\33nx\33cxA", "A@0,0"},
      {"\33e51\33_3\33s3\33h2\33lx\33l1 \33R0xA", "1A@0,0"},
      {"\34c1,22,333.A\34c1xB\03406F2C\03404LS13D", "ABCD@0,0"},
      {"\33K0! \x80$\r$\xA1\0\n0!"s, "??@0,0"},
      {"\33K\33!\37\21\34A\35\36\33V0001x0!\33HA", "#1x16@0,26 ?A@1,26"},
  });
}

TEST_F(PR201TextTest, TwoByteUserCharacters) {
  // \33* is followed by 32 bytes, two for each of 16 columns, and \33+ by 72, three for each of
  // 24. The bits set are at the corners, where a wrong byte order or size would show.
  const std::string strSmall = "\33*v!\1\x80" + Repeat("\0"s, 30);
  const std::string strLarge = "\33+v!" + Repeat("\0"s, 71) + "\x80";
  // The same code is defined and printed twice. The run must keep both patterns, so the second
  // definition may not change what is already printed.
  const CPrinterTextObject& run = PrintAfresh("\33K" + strSmall + "v!" + strLarge + "v!");
  EXPECT_EQ(Fields(run.m_vectCharacters[0]), Fields({0x7621, kGaiji, 24}));
  Dots vectSmall(24), vectLarge(24);
  vectSmall.front() = {0, 15};
  vectLarge.back() = {23};
  ASSERT_EQ(run.m_vectPatterns.size(), 2u);
  // This forgets the definitions, but the printed run must still have its patterns.
  Print("\33c1");
  EXPECT_EQ(GetDots(run.m_vectPatterns[0]), vectSmall);
  EXPECT_EQ(GetDots(run.m_vectPatterns[1]), vectLarge);

  // A refused code takes no pattern bytes, so the letter after it prints. \x43 is the letter C,
  // written so because \x80C would be read as one long hex escape.
  ExpectLayouts({{"\33+x`A\33*u!B\33*v\x80\x43", "ABC@0,0"}});
  EXPECT_EQ(PrintAfresh(strLarge + "\33c1\33Kv!").m_vectCharacters[0].wCode, 0x2121);
}

TEST_F(PR201TextTest, OneByteUserCharactersBelongToTheirMode) {
  struct SSet {
    std::string strName;
    std::string strMode;
    int nColumnsSent;
    int nPatternWidth;
  };
  const SSet aSets[] = {
      {"1", "\33H", 18, 16},       {"2", "\33N", 18, 16},     {"3", "\33E", 15, 15},
      {"4", "\33Q", 14, 14},       {"50030", "\33P", 3, 3},   {"A", "\33&\33H", 18, 16},
      {"B", "\33&\33N", 18, 16},   {"C", "\33&\33E", 15, 15}, {"D", "\33&\33Q", 14, 14},
      {"E0040", "\33&\33P", 4, 4},
  };
  for (const SSet& set : aSets) {
    SwitchOn();
    // Three bytes make a column of 24 rows: \1 sets row 0, \2 row 8 + 1 = 9 and \4 row 16 + 2 =
    // 18.
    Print("\33l+\33l" + set.strName + "X" + Repeat("\1\2\4", set.nColumnsSent));
    for (const SSet& other : aSets) {
      // \r starts a new run, so that it holds the pattern of this X alone, and \33$ undoes the
      // \33& of the mode before.
      Print("\r\33$" + other.strMode + "X");
      const auto& vectPatterns = Last<CPrinterTextObject>().m_vectPatterns;
      // The pattern may appear in the mode of its own set and in none of the others.
      ASSERT_EQ(vectPatterns.size(), &other == &set ? 1u : 0u) << set.strName << other.strName;
      if (&other == &set) {
        EXPECT_EQ(GetDots(vectPatterns[0]), Dots(set.nPatternWidth, {0, 9, 18}));
      }
    }
  }

  // The digits after the set number 5 are 2 blank columns, 01 column sent and 1 blank column, so
  // the character is 2 + 1 + 1 = 4 wide and its dots are in the third column.
  const std::string strDefine = "\33P\33l52011X\1\1\1\33l+";
  const CPrinterTextObject& run = PrintAfresh(strDefine + "X");
  EXPECT_EQ(Fields(run.m_vectCharacters[0]), Fields({'X', kGaiji, 4}));
  EXPECT_EQ(GetDots(run.m_vectPatterns.at(0)), (Dots{{}, {}, {0, 8, 16}, {}}));
  EXPECT_TRUE(PrintAfresh(strDefine + "\33l-X").m_vectPatterns.empty());
  EXPECT_TRUE(PrintAfresh(strDefine + "\33l0X").m_vectPatterns.empty());
}

TEST_F(PR201TextTest, AFullSetOfUserCharactersTakesOnlyRedefinitions) {
  // Gives 64 codes, from ! to `, to each of two sets. The last of the 128, ` in set E, finds no
  // room.
  for (int nIndex = 0; nIndex < 128; ++nIndex) {
    Print((nIndex < 64 ? "\33l50010"s : "\33lE0010"s) + char('!' + nIndex % 64) + "xxx");
  }
  // Redefining ! with two columns still works when the set is full. _ is the last code that was
  // kept, and ` prints as a normal character.
  Print("\33lE0020!xxxxxx\33l+\33P\33&!_`");
  const CPrinterTextObject& run = Last<CPrinterTextObject>();
  EXPECT_EQ(Fields(run.m_vectCharacters[0]), Fields({'!', kGaiji, 2}));
  EXPECT_EQ(run.m_vectCharacters[1].eSet, kGaiji);
  EXPECT_EQ(run.m_vectCharacters[2].eSet, kANK);
}

}  // namespace
