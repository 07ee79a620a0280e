#include "printer/PrinterFixture.h"

namespace {

using PrinterPageTest = PrinterFixture;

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
  EXPECT_TRUE(m_printer.DeletePage(1));
  Print("D");
  EXPECT_EQ(Describe(), "A@0,0 p1 C@32,0 D@48,26");

  m_printer.DeletePage(1);
  Print("E\f\f\n");
  EXPECT_EQ(Describe(), "A@0,0 p1 E@0,0");
  EXPECT_EQ(m_printer.GetPageCount(), 2);

  m_printer.DeleteAllPages();
  EXPECT_EQ(m_printer.GetShownPageCount(), 1);
  Print("F");
  EXPECT_EQ(Describe(), "F@0,0");
}

}  // namespace
