/*
 * Checks which dots a bit image job sets, and where images too wide for the line break. Dots holds
 * one list of row numbers per column, counted from the top. The lowest bit is the upper end, so
 * \x80 in a strip whose rows are spread two apart gives row 14.
 */
#include "printer/PrinterFixture.h"

namespace {

using PR201ImageTest = PrinterFixture;

TEST_F(PR201ImageTest, EachFormatPutsItsDotsInPlace) {
  const std::pair<std::string, Dots> aCases[] = {
      {"\33S0003\1\2\x80", {{0}, {2}, {14}}},
      {"\33D\33S0003\1\2\x80", {{0, 1}, {}, {2, 3}, {}, {14, 15}, {}}},
      {"\33D\33M\16\33S0001\x18", {{6, 8}, {}}},
      {"\33D\16\33S0001\1", {{0, 1}, {}, {}, {}}},
      {"\33D\33I0002\1\x80\2\1", {{0, 15}, {1, 8}}},
      {"\33J0001\33\1\x80", {{0, 1, 3, 4, 8, 23}}},
      {"\33D\33V0002\x80", {{14, 15}, {14, 15}}},
      {"\33W0002\1\2", {{0, 9}, {0, 9}}},
      {"\33e13\33U0002\1\2\4", {{0, 9, 18}, {}, {}, {0, 9, 18}, {}, {}}},
  };
  for (const auto& [strJob, vectDots] : aCases) {
    SwitchOn();
    Print(strJob);
    EXPECT_EQ(GetDots(Last<CPrinterImageObject>()), vectDots) << testing::PrintToString(strJob);
  }
}

TEST_F(PR201ImageTest, ImagesWrapAtTheRightMargin) {
  ExpectLayouts({
      {"\33I0000A\33U0000xxxB", "AB@0,0"},
      {"\33F2076\33U0300xxxA", "_@0,0 #100x24@2076,0 #200x24@0,26 A@200,26"},
      {"\33/001\33W0016xx\33W0001xx", "#16x16@0,0 #1x16@0,26"},
      // Not even one column of 16 dots fits into 9.
      {"\33Q\33/001\33D\33e18\33S0001x\17A", "A@0,0"},
  });

  // Sixteen columns fill the 16 dots before the right margin, so the last two, \2 and \4, start a
  // new image on the next line with rows 2 and 4.
  SwitchOn();
  Print("\33/001\33S0018" + Repeat("\1", 16) + "\2\4");
  EXPECT_EQ(GetDots(Last<CPrinterImageObject>()), (Dots{{2}, {4}}));
}

}  // namespace
