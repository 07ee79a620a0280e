/*
 * Checks how printed pieces become objects on pages, what happens at page ends, and how the memory
 * of pages is counted. A piece that touches the last object and matches it extends that object;
 * otherwise a new one begins. Some tests lower m_nMemoryLimit to the memory in use, which makes
 * the printer full at once. From then on bytes are still parsed and move the head, but leave
 * nothing on the pages.
 */
#include "printer/PrinterFixture.h"

namespace {

using PrinterPageTest = PrinterFixture;

// A change to \33E or a blank does not end a run, but \33P, another font, a line or half height
// does. In the fifth job C starts at 16 + 1 + 16 = 33.
TEST_F(PrinterPageTest, CharactersMergeWhileTheyTouchAndLookAlike) {
  ExpectLayouts({
      {"AB\33EC\33\2D", "ABC_D@0,0"},
      {"A\rB", "A@0,0 B@0,0"},
      {"A\nB", "A@0,0 B@16,26"},
      {"A\33!B", "A@0,0 B@16,0"},
      {"\33XA\33\1B\33YC", "A_B@0,0 C@33,0"},
      {"A\33PB", "A@0,0 B@16,0"},
      {"A\33s1B", "A@0,0 B@16,0"},
      {"A\33V0001xB", "A@0,0 #1x16@16,0 B@17,0"},
  });
}

// \33T18 feeds 24 dots, just the height of a \33U strip, so the next strip touches it and can join
// if it is as wide. The normal feed of 26 leaves a gap of two dots.
TEST_F(PrinterPageTest, StripsMergeWhileTheyFormARectangle) {
  ExpectLayouts({
      {"\33U0002xxx\33U0003xxx", "#5x24@0,0"},
      {"\33U0002xxx\33W0003xx", "#2x24@0,0 #3x16@2,0"},
      {"\33T18\33U0002xxx\r\n\33W0002xx", "#2x40@0,0"},
      {"\33T18\33U0002xxx\r\n\33U0003xxx", "#2x24@0,0 #3x24@0,24"},
      {"\33U0002xxx\r\n\33U0002xxx", "#2x24@0,0 #2x24@0,26"},
  });
}

TEST_F(PrinterPageTest, JoinedImagesKeepEveryDot) {
  CPrinterPage page;
  const auto Add = [&page](int nX, int nY, int nWidth, int nHeight, int nDotX, int nDotY) {
    auto pImage = std::make_unique<CPrinterImageObject>(nX, nY, 1, 1, 1, nWidth, nHeight);
    pImage->SetPixel(nDotX, nDotY, 1);
    page.AddPrinterObject(std::move(pImage));
  };
  // Each of these pieces completes a rectangle with what is there, to the right or below. Its dots
  // move by its offset: dot 2 of the piece at y 16 becomes 18, and dot 19 of the piece at y 24
  // becomes 43.
  Add(0, 0, 1, 8, 0, 7);
  Add(1, 0, 1, 8, 0, 1);
  Add(0, 8, 2, 8, 1, 0);
  Add(0, 16, 2, 8, 0, 2);
  Add(2, 0, 1, 24, 0, 23);
  Add(0, 24, 3, 20, 2, 19);
  ASSERT_EQ(page.size(), 1u);
  EXPECT_EQ(GetDots(dynamic_cast<const CPrinterImageObject&>(*page.back())),
            (Dots{{7, 18}, {1, 8}, {23, 43}}));

  Add(0, 44, 3, 8, 0, 0);  // not under whole bytes
  EXPECT_EQ(page.size(), 2u);
}

// A is 24 high and ends at 1757, within the 1760 dots of the page. Twice as high it ends at 1781,
// so it also shows on the next page at 1733 - 1760 = -27. A cut sheet has no such neighbour.
TEST_F(PrinterPageTest, WhatCrossesThePerforationShowsOnBothPages) {
  const std::string strToLastLine = Repeat("\n", 65);
  ExpectLayouts({
      {strToLastLine + "A", "A@0,1733"},
      {strToLastLine + "\33e21AB", "AB@0,1733 p1 AB@0,-27"},
  });
  ExpectLayouts({{Repeat("\n", 67) + "\33e81A", "A@0,1786"}}, kPaperA4Portrait);
}

TEST_F(PrinterPageTest, DeletingPagesKeepsTheHeadOnItsOwn) {
  Print("A\fB\fC\n");
  EXPECT_FALSE(m_printer.DeletePage(-1));
  EXPECT_TRUE(m_printer.DeletePage(3));
  // C's page moves down to number 1 and the head goes with it, so D follows on the line below C.
  EXPECT_TRUE(m_printer.DeletePage(1));
  Print("D");
  EXPECT_EQ(Describe(), "A@0,0 p1 C@32,0 D@48,26");

  // This is the page the head is on, so printing goes on at the top left of the page that takes
  // its place.
  m_printer.DeletePage(1);
  Print("E\f\f\n");
  EXPECT_EQ(Describe(), "A@0,0 p1 E@0,0");
  // The blank pages that the form feeds went over do not count.
  EXPECT_EQ(m_printer.GetPageCount(), 2);

  m_printer.DeleteAllPages();
  EXPECT_EQ(m_printer.GetShownPageCount(), 1);
  Print("F");
  EXPECT_EQ(Describe(), "F@0,0");
}

TEST_F(PrinterPageTest, AFullPrinterTakesEveryByteButKeepsNothingMore) {
  const std::string strFill = "AB\r\n\33J0001xyz";
  // Then a program that prints for ever at the start of a line, and something on later pages.
  const std::string strMore = Repeat("\rC", 200) + "\f\f\33J0003xyzxyzxyz\n\33e21D\f";
  Print(strFill + strMore);
  const auto GetHead = [this] {
    return std::vector{m_printer.m_nCurrentPage, m_printer.m_nHeadX, m_printer.m_nHeadY};
  };
  // The head after the same bytes with memory to spare, kept as a copy because SwitchOn starts
  // over. The full printer must end at the same place.
  const std::vector<int> vectHead = GetHead();

  SwitchOn();
  Print(strFill);
  const std::string strFilled = Describe();
  m_printer.m_nMemoryLimit = m_printer.m_nPagesMemory;
  EXPECT_TRUE(m_printer.IsMemoryFull());
  Print(strMore);
  EXPECT_EQ(Describe(), strFilled);
  EXPECT_EQ(m_printer.GetPageCount(), 1);
  EXPECT_EQ(m_printer.m_nPagesMemory, m_printer.m_nMemoryLimit);
  EXPECT_EQ(GetHead(), vectHead);
}

TEST_F(PrinterPageTest, DeletingPagesGivesTheirMemoryBack) {
  EXPECT_EQ(m_printer.m_nPagesMemory, 0u);
  // The long run on page 1 is what gets deleted later, so it sets how much room comes free.
  Print("A\f\r" + Repeat("B", 100) + "\f\r\33J0001xyz");
  m_printer.m_nMemoryLimit = m_printer.m_nPagesMemory;
  m_printer.DeletePage(1);
  EXPECT_FALSE(m_printer.IsMemoryFull());
  Print("C");
  EXPECT_EQ(Describe(), "A@0,0 p1 #1x24@0,0 C@1,0");

  // A run of characters grows until it fills the room that the deleted page left.
  Print(Repeat("C", 200));
  EXPECT_TRUE(m_printer.IsMemoryFull());
  const std::string strFull = Describe();
  // \r forces a new run, which has to be dropped because the memory is full.
  Print("\rD");
  EXPECT_EQ(Describe(), strFull);

  m_printer.DeleteAllPages();
  EXPECT_EQ(m_printer.m_nPagesMemory, 0u);
  Print("E");
  EXPECT_EQ(Describe(), "E@0,0");
  m_printer.Initialize();
  EXPECT_EQ(m_printer.m_nPagesMemory, 0u);
}

// Pages covered with text, with bit images, and with the strips that take the most memory.
TEST_F(PrinterPageTest, AThousandFullPagesFit) {
  constexpr int kPageDots = 2176 * 1760;
  const struct {
    // The last two jobs stack strips down the whole page: 74 * 24 = 1776 and 110 * 16 = 1760 dots.
    std::string strPage;
    size_t nLeast;
  } kCases[] = {
      {Repeat(Repeat("A", 80) + "\r\n", 66), 80 * 66 * sizeof(SPrinterCharacter)},
      {"\33T18" + Repeat("\33J2176" + std::string(3 * 2176, 'x') + "\r\n", 74), kPageDots / 8},
      {"\33T12" + Repeat("\33I2176" + std::string(2 * 2176, 'x') + "\r\n", 110), kPageDots / 8},
  };
  for (const auto& [strPage, nLeast] : kCases) {
    SwitchOn();
    Print(strPage);
    EXPECT_EQ(m_printer.m_nCurrentPage, 1);
    // The lower bound, one bit per dot for images, proves that the page was really filled; without
    // it the upper bound could hold for a page that is nearly empty.
    EXPECT_GT(m_printer.m_nPagesMemory, nLeast);
    EXPECT_LT(m_printer.m_nPagesMemory * 1000, CParallelPrinter::kMaxPagesMemory);
  }
}

}  // namespace
