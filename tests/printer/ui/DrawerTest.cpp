/*
 * Draws printed pages onto small cairo surfaces and checks where the ink falls, and extracts their
 * text as Shift_JIS. Expected positions are exact for dots, lines and graphic characters. Glyphs
 * depend on the installed fonts, so they are compared with other drawings made in the same run.
 * PrinterDrawer prints a job through the fixture's m_printer, has m_drawer draw a page of it into
 * a CPicture, and then asks that picture for its bounds or its pixels.
 */
#include <gmock/gmock.h>

#include <array>
#include <climits>
#include <cstdlib>

#include "printer/PrinterFixture.h"
#include "printer/RandomPrintJob.h"
#include "printer/ui/UlvPrinterDrawer.h"
#include "toolkit/UlvHolders.h"
#include "toolkit/UlvResource.h"

namespace {

using namespace std::string_literals;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

// Left, top, right and bottom; the last two lie just outside.
using Box = std::array<int, 4>;
// The starting values for the minima and maxima in Bounds, which returns them unchanged when it
// finds no ink.
constexpr Box kNoInk = {INT_MAX, INT_MAX, 0, 0};

// A part of the sheet at one pixel to the dot.
class CPicture {
 public:
  // Shifts the drawing so that the sheet's dot nLeft, nTop lands on pixel 0, 0. What lies outside
  // the square is clipped.
  CPicture(int nLeft, int nTop, int nSize)
      : m_pSurface(cairo_image_surface_create(CAIRO_FORMAT_A8, nSize, nSize)),
        m_pCairo(cairo_create(m_pSurface.get())),
        m_nSize(nSize) {
    cairo_translate(m_pCairo.get(), -nLeft, -nTop);
  }

  cairo_t* Cairo() const { return m_pCairo.get(); }

  int Ink(int nX, int nY) const {
    // Cairo may hold back drawing, so it has to be flushed before the pixels are read directly.
    // Rows are nStride bytes apart, which can be more than the width.
    cairo_surface_flush(m_pSurface.get());
    const int nStride = cairo_image_surface_get_stride(m_pSurface.get());
    return cairo_image_surface_get_data(m_pSurface.get())[nY * nStride + nX];
  }

  Box Bounds() const {
    // Leaves out the faint edge pixels of antialiasing, below about a quarter of full ink, which
    // would widen the box.
    constexpr int kFaint = 64;
    Box box = kNoInk;
    for (int nY = 0; nY < m_nSize; ++nY) {
      for (int nX = 0; nX < m_nSize; ++nX) {
        if (Ink(nX, nY) < kFaint) continue;
        // Rows are visited from top to bottom, so the bottom needs no maximum.
        box = {std::min(box[0], nX), std::min(box[1], nY), std::max(box[2], nX + 1), nY + 1};
      }
    }
    return box;
  }

  std::string Pixels() const {
    // A cairo context in an error state ignores further drawing. Two such pictures would be equal
    // without proving anything.
    EXPECT_EQ(cairo_status(Cairo()), CAIRO_STATUS_SUCCESS);
    std::string strPixels;
    for (int n = 0; n < m_nSize * m_nSize; ++n) {
      strPixels += static_cast<char>(Ink(n % m_nSize, n / m_nSize));
    }
    return strPixels;
  }

 private:
  // Must stay ahead of m_pCairo: members are initialized in the order of declaration, and the
  // context is created from this surface.
  CairoSurfacePtr m_pSurface;
  CairoPtr m_pCairo;
  int m_nSize;
};

class PrinterDrawer : public PrinterFixture {
 protected:
  // What the job prints, from the head's home position on.
  CPicture Draw(const std::string& strJob) {
    SwitchOn(kPaperA4Portrait);
    Print(strJob);
    return DrawPage(0);
  }

  CPicture DrawPage(int nPage) {
    // m_nPaperX and m_nPaperY give the sheet's corner as seen from the head's home position. Their
    // negatives are therefore that position on the sheet, and boxes count from there.
    CPicture picture(-m_printer.m_nPaperX, -m_printer.m_nPaperY, 100);
    m_drawer.DrawPrinterObjectToCairo(picture.Cairo(), &m_printer, nPage);
    return picture;
  }

  bool LookAlike(const std::string& strJob, const std::string& strOther) {
    const CPicture picture = Draw(strJob);
    // Two blank pictures would look alike too, so the first must have some ink.
    EXPECT_NE(picture.Bounds(), kNoInk) << testing::PrintToString(strJob);
    return picture.Pixels() == Draw(strOther).Pixels();
  }

  std::string Extract(const std::string& strJob, bool bCRLF = false) {
    SwitchOn();
    Print(strJob);
    // ExtractText has to replace this, even when the page has no text.
    std::string strText = "stale";
    m_drawer.ExtractText(&m_printer, 0, strText, bCRLF);
    return strText;
  }

  CUlvPrinterDrawer m_drawer;
};

// The user-defined character 7621h, with a stroke of 8 dots down from its top left corner.
const std::string kDefineStroke = "\33+v!\xFF" + std::string(71, '\0');

// Image data has three bytes to a column of 24 dots, with the lowest bit at the top. In the second
// case column 1 starts with 2, which is row 1, and column 2 has a 1 in its second byte, which is
// row 8: the box is 1, 1, 3, 9.
TEST_F(PrinterDrawer, PutsDotsLinesAndGraphicCharactersExactlyInPlace) {
  const std::pair<std::string, Box> kCases[] = {
      {"", kNoInk},
      {"\33J0003\0\0\0\2\0\0\0\1\0"s, {1, 1, 3, 9}},
      {"\n \33U0005\0\0\x80"s, {16, 49, 21, 50}},
      {"\33X  ", {0, 23, 32, 24}},
      {"\33X\33_2\03404LS14 ", {0, 0, 16, 2}},
      {"\x80", {0, 22, 16, 24}},
      {"\x81", {0, 18, 16, 24}},
      {"\x87", {0, 0, 16, 24}},
      {"\x88", {0, 0, 2, 24}},
      {"\x8E", {0, 0, 14, 24}},
      {"\x98", {7, 11, 16, 24}},
      {"\xE0", {0, 7, 16, 17}},
      {"\33e32\x9B", {0, 0, 18, 39}},
      {"\34w3,5.\xF8\x87", {27, 0, 43, 24}},  // F8h is empty, but takes its room
      {kDefineStroke + "\33Kv!", {0, 0, 1, 8}},
      {kDefineStroke + "\33tv!", {0, 23, 8, 24}},
      // Each use keeps the shape that the character had at the time.
      {kDefineStroke + "\33Kv!\33+v!\0\0\1"s + std::string(69, '\0') + "v!", {0, 0, 25, 17}},
  };
  for (const auto& [strJob, box] : kCases) {
    EXPECT_EQ(Draw(strJob).Bounds(), box) << testing::PrintToString(strJob);
  }
  // The last job has a single page, and drawing the missing next one must do nothing.
  EXPECT_EQ(DrawPage(1).Bounds(), kNoInk);
}

TEST_F(PrinterDrawer, DrawsOneByteCharactersWithTheirFullWidthGlyphs) {
  const std::string strNarrowKanji = "\33K\34F";           // 16 dots, as a one-byte character
  const std::string strHalfKanji = "\33K\34m1/1,1/2.";     // 12 dots, as one sent in kanji mode
  EXPECT_TRUE(LookAlike("A\\", strNarrowKanji + "#A!o"));  // Ａ￥
  EXPECT_TRUE(LookAlike("\xB1", strNarrowKanji + "%\""));  // ア
  // After ESC & the katakana codes print as hiragana: B1h gives あ here and ア above.
  EXPECT_TRUE(LookAlike("\33&\xB1\xB0\xDD", strNarrowKanji + "$\"!<$s"));     // あーん
  EXPECT_TRUE(LookAlike("\xF1\xEC", strNarrowKanji + "1_!|"));                // 円●
  EXPECT_TRUE(LookAlike("\33K\0A\0\xB1\0\x91"s, strHalfKanji + "#A%\"$\""));  // Ａアあ
}

TEST_F(PrinterDrawer, FindsJapaneseFontsInEitherLanguage) {
  // As in an English locale, where the fonts' names alone would lead to Latin fonts.
  setenv("FC_LANG", "en", true);
  const std::string strGothic = "\03406F1-003";
  for (const int nLanguage : {NUlvResource::kLanguageJapanese, NUlvResource::kLanguageEnglish}) {
    NUlvResource::SetUILanguage(nLanguage);
    // Empty boxes would all look the same.
    EXPECT_FALSE(LookAlike("\33K4A", "\33K;z"));
    EXPECT_FALSE(LookAlike(strGothic + "\33K4A", strGothic + "\33K;z"));
    // The two typefaces must differ as well, or both could have ended up in the same fallback
    // font.
    EXPECT_FALSE(LookAlike("\33K4A", strGothic + "\33K4A"));
  }
}

TEST_F(PrinterDrawer, DrawsBoldAndItalicDifferently) {
  EXPECT_FALSE(LookAlike("AA", "A\33!A"));
  EXPECT_FALSE(LookAlike("AA", "A\03406F1-001A"));
}

TEST_F(PrinterDrawer, TurnsAndShiftsGlyphsInVerticalWriting) {
  constexpr int kCell = 96;
  const struct {
    const char* pszCode;
    double dShift;
  } kCases[] = {{"0l", 0}, {"$\"", 0}, {"$c", 0.1}, {"!\"", 0.6}};  // 一 あ ゃ 、
  for (const auto& [pszCode, dShift] : kCases) {
    // The horizontal form, enlarged four times from 24 to 96 dots, serves as the measure for the
    // vertical one, so the test does not depend on a font's shapes.
    const auto [nLeft, nTop, nRight, nBottom] = Draw("\33e44\33K"s + pszCode).Bounds();
    EXPECT_LE(nBottom, kCell);
    // A quarter turn takes the top edge to the left and the right edge to the top.
    const double dMoved = dShift * kCell;
    // Without a shift, a box of 10, 20, 40, 90 turns into 20, 56, 90, 86. Small kana and
    // punctuation sit at the upper right in vertical writing, which is the upper left after the
    // turn, so their shift is subtracted from all four sides.
    const std::array adExpected = {nTop - dMoved, kCell - nRight - dMoved, nBottom - dMoved,
                                   kCell - nLeft - dMoved};
    EXPECT_THAT(Draw("\33e44\33t"s + pszCode).Bounds(), Pointwise(DoubleNear(2), adExpected))
        << pszCode;
  }
  // Brackets, the long vowel mark, arrows and ruled lines follow the direction of the writing, so
  // they look the same in both modes.
  EXPECT_TRUE(LookAlike("\33K!J!<\"*(@", "\33t!J!<\"*(@"));  // （ー→╂
}

TEST_F(PrinterDrawer, CarriesOnAfterCharactersThatCannotBeDrawn) {
  const STextStyle style = {.nHeight = 24};
  const CPrinterGaiji pattern('A', 8, 24);
  const auto Add = [&](SPrinterCharacter character, const CPrinterGaiji* pPattern = nullptr) {
    // Puts objects on the page directly, past the printer's own reading of bytes, to get
    // combinations such as a user-defined character without its pattern.
    m_printer.AddPrinterObject(
        std::make_unique<CPrinterTextObject>(0, 0, style, character, pPattern));
  };
  Add({'A', ECharacterSet::kANK, 0});
  Add({'A', ECharacterSet::kGaiji, 0}, &pattern);
  Add({'A', ECharacterSet::kGaiji, 16});     // no pattern left
  Add({0x2F21, ECharacterSet::kKanji, 24});  // unassigned
  Add({0x307F, ECharacterSet::kKanji, 24});  // outside JIS X 0208
  Print(" \x87");
  // The box starts at 16, after the blank: the block was drawn, and none of the objects at 0, 0
  // left any ink.
  EXPECT_THAT(DrawPage(0).Bounds(), ElementsAre(16, 0, 32, 24));
}

TEST_F(PrinterDrawer, DrawsSprocketHolesOnContinuousPaperOnly) {
  const auto DrawHoles = [&](int nLeft, int nTop) {
    CPicture picture(nLeft, nTop, 80);
    m_drawer.DrawSprocketHoleToCairo(picture.Cairo(), &m_printer, 0);
    return picture.Bounds();
  };
  // Circles of 25 dots, and half a line around them, 27 dots from the edges.
  constexpr Box kHole = {26, 26, 53, 53};
  EXPECT_EQ(DrawHoles(0, 0), kHole);
  // Across, the hole mirrors the one on the left: 80 - 53 = 27 and 80 - 26 = 54. Downwards it is
  // not mirrored, as 1760 is a multiple of 80 and the hole sits in the last 80 dots as the first
  // does in its own.
  EXPECT_THAT(DrawHoles(2400 - 80, 1760 - 80), ElementsAre(27, 26, 54, 53));
  EXPECT_EQ(DrawHoles(0, 1760), kNoInk);
  SwitchOn(kPaperA4Portrait);
  EXPECT_EQ(DrawHoles(0, 0), kNoInk);
}

TEST_F(PrinterDrawer, DrawsTheHeadOnItsOwnPageOnly) {
  SwitchOn(kPaperA4Portrait);
  Print("\f\n");
  CPicture picture(0, 0, 100);
  m_drawer.DrawPrinterHeadToCairo(picture.Cairo(), &m_printer, 0);
  EXPECT_EQ(picture.Bounds(), kNoInk);
  m_drawer.DrawPrinterHeadToCairo(picture.Cairo(), &m_printer, 1);
  // In sheet coordinates home is 38 dots down on A4, the line feed adds 26, and the head is 24
  // high. Its mark runs across the whole picture.
  EXPECT_THAT(picture.Bounds(), ElementsAre(0, 38 + 26, 100, 38 + 26 + 24));
}

TEST_F(PrinterDrawer, ExtractsTextAsShiftJIS) {
  const std::pair<std::string, std::string> kCases[] = {
      {"", ""},
      {"\33J0001abc", ""},
      {"A\33!B\33J0001abcC", "ABC\n"},
      {"A\r\n\n\n\nB", "A\nB\n"},
      {"A\33F0100B", "AB\n"},
      {"\xB1\x7F\xA0\x87\xF1\33&\xB2\xA0", "\xB1    \xB2 \n"},
      {"\33K4A\0A\0\x7F\0\xB1\0\x91"s,
       "\x8A\xBF"
       "A \xB1\xB1\n"},
      {"\33K0\x7F", "\x81\x40\n"},
      {kDefineStroke + "\33Kv!", "\x81\x40\n"},
      {"\33l4A" + std::string(42, 'x') + "\33l+\33QA", "A\n"},
  };
  // Images give no text, empty lines vanish, and a jump within a line adds no spaces. A one-byte
  // code without a character becomes a space, a two-byte one the full-width space 8140h. Hiragana
  // printed from one-byte codes come out as half-width katakana.
  for (const auto& [strJob, strText] : kCases) {
    EXPECT_EQ(Extract(strJob), strText) << testing::PrintToString(strJob);
  }
  EXPECT_EQ(Extract("A\nB", true), "A\r\nB\r\n");
}

TEST_F(PrinterDrawer, DrawsWhateverRandomBytesPrint) {
  for (uint32_t dwSeed = 0; dwSeed < 24; ++dwSeed) {
    SwitchOn(m_printer.GetSelectablePaper(dwSeed % m_printer.GetSelectablePaperCount()));
    Print(MakeRandomPrintJob(dwSeed, 6000));
    // The preview's five scales in turn.
    const double dScale = (18 << dwSeed % 5) / 160.0;
    // Goes one page past the end on purpose, since drawing a page that does not exist must leave
    // cairo without an error too.
    for (int nPage = 0; nPage <= m_printer.GetPageCount(); ++nPage) {
      const CPicture picture(0, 0, 300);
      cairo_scale(picture.Cairo(), dScale, dScale);
      m_drawer.DrawPrinterObjectToCairo(picture.Cairo(), &m_printer, nPage);
      ASSERT_EQ(cairo_status(picture.Cairo()), CAIRO_STATUS_SUCCESS) << dwSeed << ", " << nPage;
    }
  }
}

}  // namespace
