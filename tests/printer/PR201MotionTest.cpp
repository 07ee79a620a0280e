/*
 * Prints jobs with margin, tab, feed and form sequences and checks where the characters land.
 * Layouts give text@x,y in dots, with p1 or p2 before what stands on a later page. A page of 66
 * lines has 1760 dots, so a line feed is 26 2/3 dots; the fraction is kept and positions are
 * rounded down.
 */
#include "printer/PrinterFixture.h"

namespace {

using PR201MotionTest = PrinterFixture;
using namespace std::string_literals;

// Columns count in the pitch in force: twelve of \33E, 13 1/3 dots each, make the same 160 dots as
// ten of 16. \33/137 would need 2192 of the 2176 dots, so the margin stays at 2.
TEST_F(PR201MotionTest, MarginsHoldTheHeadAndWrapTheLine) {
  ExpectLayouts({
      {Repeat("A", 137), Repeat("A", 136) + "@0,0 A@0,26"},
      {"\33L010A\rB", "A@160,0 B@160,0"},
      {"\33E\33L012A", "A@160,0"},
      {"\33L001\33/003ABC", "AB@16,0 C@16,26"},
      {"\33/002\33L002A", "A@0,0"},
      {"\33L002\33/002AB", "AB@32,0"},
      {"\33/002\33/137ABC", "AB@0,0 C@0,26"},
      {"\33L001\33F0100\33!A\33F0050B", "_@16,0 AB@116,0"},
  });
}

TEST_F(PR201MotionTest, HorizontalTabs) {
  std::string strManyStops = "\33(";
  // The stops run downwards so that the nearest one, 065, comes last. If the 37th were dropped,
  // the tab would go to 66 * 16 = 1056.
  for (int nColumn = 101; nColumn > 64; --nColumn) {
    strManyStops += std::to_string(1000 + nColumn).substr(1) + ',';
  }
  ExpectLayouts({
      {"\tA", "A@0,0"},
      {"\33(008,016,000,024.\tA\tB\tC", "A@112,0 BC@240,0"},
      {"\33(008,016.\t\tA", "A@112,0"},
      {"\33(008,016.\t\t\tA", "A@240,0"},
      {"\33L002\33E\33(013.\tA", "A@192,0"},
      {"\33(008.\33(016.\tA", "A@240,0"},
      {"\33(008,016.\33)008.\tA", "A@240,0"},
      {"\33(008.\0332\tA", "A@0,0"},
      {"\33(008.\33/005\tA", "A@0,0"},
      {"\33(008.\33(8,16.\tA", "16.@0,0 A@112,0"},
      {"\33(0080.\tA", ".A@0,0"},
      {strManyStops + "000.\tA", "A@1040,0"},  // column 65 is the 37th
  });
}

// A reversed feed can cross a page break: from 13 1/3 dots down page 2 it goes 26 2/3 back, so A
// starts at 1746 on page 1 and shows at -14 on page 2.
TEST_F(PR201MotionTest, LineAndFormFeeds) {
  ExpectLayouts({
      {"\33B\nA\33A\nB", "A@0,20 B@16,46"},
      {"\33T30\nA\33D\33T30\nB", "A@0,40 B@16,70"},
      {Repeat("\n", 66) + "A", "p1 A@0,0"},
      {"\37\25A\37\20\37\131B\37\130C", "AB@0,133 p1 C@32,293"},
      {"\n\fA", "p1 A@0,0"},
      {"\n\33c1\fA", "p1 A@0,26"},
      {"\f\f\33T10\n\33A\33r\nA\33f\nB", "p1 A@0,1746 p2 A@0,-14 B@16,13"},
      {"\n\33r\n\nA", "A@0,0"},
      {"\f\n\33r\fA", "A@0,1736"},
  });
}

TEST_F(PR201MotionTest, TallCharactersMakeRoomForThemselves) {
  ExpectLayouts({
      {"\33e31A\33e21B\17\nC", "A@0,0 B@16,0 C@32,74"},
      {"\33e21A\17\rB\nC", "A@0,0 B@0,24 C@16,50"},
      {"\33v12,1.\37\31\33e31A", "A@0,320"},
      // The page end belongs to the form, wherever that lies on the paper.
      {"\33v12,1.\f\33e21AB", "AB@0,320"},
  });
}

TEST_F(PR201MotionTest, FormsByLineNumbers) {
  ExpectLayouts({
      {"\vA" + Repeat("\v", 10) + "B", "A@0,160 p1 B@16,0"},
      {"\33v66,6." + Repeat("\n", 59) + "A\nB", "A@0,1573 p1 B@16,0"},
      {"\33v12.\fA\vB", "A@0,320 B@16,640"},
      {"\n\33v12.\fA", "A@0,346"},
      {"\33v12,2,4,7.\vA\vB\vC\vD", "A@0,80 B@16,160 C@32,240 D@48,320"},
      {"\33v12,2,4.\f\v\n\33r\vA\vB\vC", "A@0,400 B@16,320 C@32,240"},
      {"\33v12,2.\f\33r\nA\f\33f\f\33r\fB", "A@0,240 B@16,0"},
  });
  // \33v6. puts the form feed at 6 * 26 2/3 = 160 dots. A refused setting leaves it there, while
  // an accepted 12 would give 320.
  for (const std::string strWrong : {".", "0.", "100.", "12,10.", "12,2,0.", "12,2,12.", "12x"}) {
    ExpectLayouts({{"\33v6.\33v" + strWrong + "\fA", "A@0,160"}});
  }
}

// A table that goes on too long is cut at 127 lines: the feed covers 3386 dots, which is 1626 on
// page 1.
TEST_F(PR201MotionTest, FormsByTable) {
  ExpectLayouts({
      {"\35A\0A\0\36\fA"s, "A@0,26"},
      // Nothing counts before the top of the form or without 40h, and the second byte is no RS.
      {"\35@xA\36\1x@x`xAx\36\37\6A\37\1B", "A@0,53 B@16,80"},
      {"\35Ax@xCx@xAx\36\n\nA\nB", "A@0,53 B@16,106"},
      {"\35AxDx\36\37\3A\37\3B", "A@0,26 p1 B@16,0"},
      {"\35Ax" + Repeat("@x", 200) + "Ax\36\fA", "p1 A@0,1626"},
      {"\35\36\vA", "p1 A@0,0"},
  });
}

}  // namespace
