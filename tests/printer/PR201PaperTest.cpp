/*
 * Checks the geometry of the papers on offer, what a change of paper does to the pages, and how
 * feeds and ejects move the head. The first two papers are continuous, the others are cut sheets.
 * On a cut sheet the printable length leaves out the margins, and a line that would start beyond
 * it goes to the next sheet.
 */
#include <array>

#include "printer/PrinterFixture.h"

namespace {

using PR201PaperTest = PrinterFixture;

TEST_F(PR201PaperTest, EachOfferedPaperHasItsGeometry) {
  // Id, width, height, x centred, x not centred, y, printable length.
  constexpr std::array<int, 7> kPapers[] = {
      {2, 2400, 1760, -112, -112, 0, 1760}, {1, 1600, 1760, -160, -160, 0, 1760},
      {5, 1322, 1870, 427, 0, -38, 1794},   {6, 1870, 1322, 153, 0, -38, 1246},
      {3, 935, 1322, 620, 0, -38, 1246},    {4, 1322, 935, 427, 0, -38, 859},
      {11, 1618, 2292, 279, 0, -38, 2216},  {12, 2292, 1618, -58, -58, -38, 1542},
      {9, 1146, 1618, 515, 0, -38, 1542},   {10, 1618, 1146, 279, 0, -38, 1070},
      {13, 629, 932, 773, 0, -60, 796},     {14, 932, 629, 622, 0, -60, 493},
  };
  ASSERT_EQ(m_printer.GetSelectablePaperCount(), 12);
  for (int nIndex = 0; nIndex < 12; ++nIndex) {
    m_printer.SetPaperCentering(true);
    ASSERT_TRUE(m_printer.SelectPaper(m_printer.GetSelectablePaper(nIndex)));
    // Read this before centring is switched off, because SetPaperCentering moves the selected
    // paper at once. A centred sheet lies in the middle of the 2176 dots of a line: (2176 - 1322)
    // / 2 = 427 for paper 5.
    const int nCentredX = m_printer.m_nPaperX;
    // The result is false for continuous paper although the setting itself does change. Paper 12
    // gives true even though its x stays at -58, as it is wider than the line.
    EXPECT_EQ(m_printer.SetPaperCentering(false), nIndex >= 2);
    EXPECT_FALSE(m_printer.IsPaperCentering());
    EXPECT_EQ(m_printer.m_bCutSheet, nIndex >= 2);
    EXPECT_EQ((std::array{m_printer.GetSelectedPaper(), m_printer.m_nPaperWidth,
                          m_printer.m_nPaperHeight, nCentredX, m_printer.m_nPaperX,
                          m_printer.m_nPaperY, m_printer.m_nPrintableLength}),
              kPapers[nIndex]);
  }
  EXPECT_EQ(m_printer.GetSelectablePaper(-1), 0);
  EXPECT_EQ(m_printer.GetSelectablePaper(12), 0);
}

TEST_F(PR201PaperTest, OnlyAnAcceptedPaperClearsThePages) {
  Print("\33L001\f\nA\33r");
  for (const int nPaper : {0, 7, 8, 15}) {
    EXPECT_FALSE(m_printer.SelectPaper(nPaper));
  }
  EXPECT_EQ(Describe(), "p1 A@16,26");
  // The change drops the pages and turns the feed forward again, so C lands below B, but the left
  // margin of 16 dots stays.
  EXPECT_TRUE(m_printer.SelectPaper(kPaperB5Portrait));
  Print("B\nC");
  EXPECT_EQ(Describe(), "B@16,0 C@32,26");
}

TEST_F(PR201PaperTest, TheUserFeedsByPagesOrPoints) {
  EXPECT_FALSE(m_printer.PaperFeed(false, -1));
  EXPECT_TRUE(m_printer.PaperFeed(true, 0));
  EXPECT_TRUE(m_printer.PaperFeed(true, 2));
  // 72 points are one inch, or 160 dots, which is where A lands on page 2.
  EXPECT_TRUE(m_printer.PaperFeed(false, 72));
  EXPECT_EQ(m_printer.GetShownPageCount(), 3);
  Print("A");
  EXPECT_EQ(Describe(), "p2 A@0,160");
}

TEST_F(PR201PaperTest, AFeedPastTheEndOfASheetStartsTheNextAtItsFirstLine) {
  SwitchOn(kPaperPostcardLandscape);
  // 999 points are 2220 dots, far more than the 493 that can be printed here, yet the head goes no
  // further than the next sheet.
  m_printer.PaperFeed(false, 999);
  Print("A");
  EXPECT_EQ(Describe(), "p1 A@0,0");
}

TEST_F(PR201PaperTest, CutSheetsAreEjectedWhenFullOrOnRequest) {
  ExpectLayouts(
      {
          {Repeat("\n", 67) + "A\nB", "A@0,1786 p1 B@16,0"},
          {"\33v10,2." + Repeat("\n", 6) + "A\nB", "A@0,160 p1 B@16,0"},
          {"\33v99,0,90.\vA", "p1 A@0,0"},
          {"\n\33r\nA", "A@0,53"},
          {"\33b\33c1A", "A@0,0"},
          {"A\33b\33bB", "A@0,0 p1 B@16,0"},
          {"\33a\33aA", "p1 A@0,0"},
          {"A\33c1B", "A@0,0 p1 B@0,0"},
          {"\33V0001x\33bA", "#1x16@0,0 p1 A@1,0"},
      },
      kPaperA4Portrait);
  // On continuous paper the eject sequences do nothing, and \33c1 takes the head back to the left
  // without a new page.
  ExpectLayouts({{"A\33a\33b\33c1B", "A@0,0 B@0,0"}});
}

}  // namespace
