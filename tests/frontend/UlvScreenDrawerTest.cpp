/*
 * Sets up text, attributes, graphics planes and ports, lets the view draw a frame, and compares
 * the pixels with strings of one character a pixel. Most pixel helpers draw before they read and
 * so use up a pending change, which matters to a test that checks the result of UpdateFrame();
 * RgbPixel() reads the last frame as it stands. The machine and the drawer are static state, so
 * loops call Start() again to undo the ports of the case before. The graphic mode tests keep one
 * memory pattern through such restarts and vary the mode and the ports.
 */
#include <gmock/gmock.h>

#include "frontend/TestScreen.h"

namespace {

using testing::ElementsAre;

class ScreenDrawerTest : public testing::Test, public CTestScreen {
 protected:
  // A pixel of the next frame is 0-7 for the palette, one of "KBRMGCYW" for the fixed colours, "."
  // for the background and "#" for black.
  static std::string Pixels(int nX, int nY, int nCount, int nStride) {
    CUlvView::UpdateFrame();
    std::string strPixels;
    for (int n = 0; n < nCount; ++n) {
      // The buffer holds one byte a pixel, an index into the drawer's colour table, and the string
      // follows the order of that table: 13 is fixed cyan, "C", and 16 is the background.
      strPixels +=
          "01234567KBRMGCYW.#"[CUlvScreenDrawer::m_pbtScreenDataBits[nY * 640 + nX + n * nStride]];
    }
    return strPixels;
  }
  static std::string Across(int nX, int nY, int nCount = 8) { return Pixels(nX, nY, nCount, 1); }
  static std::string Down(int nX, int nY, int nCount) { return Pixels(nX, nY, nCount, 640); }

  // The first pixel of each of a row's cells.
  static std::string Cells(int nRow, int nFirst, int nCount) {
    // Suits 25 rows of 16 lines. The third line of the cell is below an overline, and glyph 0x80
    // has a dot in its first column there, so one pixel tells the cell's colour.
    return Pixels(nFirst * 8, nRow * 16 + 2, nCount, 8);
  }

  static Bytes RgbPixel(int nX, int nY) {
    const uint8_t* pbtPixel = &CUlvScreenDrawer::m_pbtScreenDataBits2[(nY * 640 + nX) * 3];
    return {pbtPixel, pbtPixel + 3};
  }

  static void RunFrames(int nFrames) {
    while (nFrames-- > 0) {
      CPC88Crtc::Tick(72200);
    }
  }

  static void SetInterlace(bool bInterlace) {
    CUlvScreenDrawer::m_bInterlace = bInterlace;
    // The interlace flag is set directly and not through a port, so a redraw has to be asked for,
    // or the next frame could be skipped as unchanged.
    CPC88Z80Main::m_bGVRamUpdate = true;
  }
};

TEST_F(ScreenDrawerTest, AttributePairsGiveEitherTheStartOrTheEndOfARun) {
  // Colour attributes.
  constexpr uint8_t kB = 0x28, kR = 0x48, kG = 0x88;
  // A first column of 0 makes the columns starts, any other makes them ends. A run has at least
  // one cell even if its column does not advance: with ends 4, 1, 6, blue fills columns 0 to 3,
  // red gets column 4 alone, green column 5, and the last pair the rest.
  const struct {
    Bytes vectPairs;
    const char* pszCells;
  } kCases[] = {
      {{0, kB, 2, kR, 5, kG}, "BBRRRGGG"},
      {{2, kB, 5, kR, 80, kG}, "BBRRRGGG"},
      {{0, kB, 0, kR, 0, kG}, "BRGGGGGG"},
      {{4, kB, 1, kR, 6, kG, 200, kB}, "BBBBRGBB"},
  };
  PutText(0, 0, std::string(80, '\x80'));
  for (const auto& test : kCases) {
    PutPairs(0, test.vectPairs);
    EXPECT_EQ(Cells(0, 0, 8), test.pszCells);
  }

  // The twentieth pair lasts to the end of the row, whatever follows it in memory.
  for (const int nFirstColumn : {0, 1}) {
    Bytes vectPairs;
    for (int nPair = 0; nPair < 20; ++nPair) {
      vectPairs.push_back(nFirstColumn + nPair);
      vectPairs.push_back(nPair < 19 ? kB : kR);
    }
    PutPairs(0, vectPairs);
    // Counted from 0, the last pair starts at column 19. Counted from 1, the pair before it ends
    // at 19 and the last would end at 20, yet red must reach column 79.
    EXPECT_EQ(Cells(0, 18, 62), "B" + std::string(61, 'R'));
  }
}

TEST_F(ScreenDrawerTest, ColourAndEffectsAreSetApartAndTheColourRunsOn) {
  PutText(0, 0, "\x80\x80\x80\x80");
  PutText(1, 0, "\x80");
  // Reversed, then red too, then underlined instead.
  PutPairs(0, {1, 0x04, 2, 0x48, 80, 0x20});
  PutPairs(1, {80, 0x88});
  // The glyph is a single dot at the left, "W0000000". Reversed it gives "0WWWWWWW", then the same
  // in red, and the third cell is red still but no longer reversed.
  EXPECT_EQ(Across(0, 0, 24), "0WWWWWWW0RRRRRRRR0000000");
  EXPECT_EQ(Down(639, 13, 3), "0RR");
  EXPECT_EQ(Down(639, 30, 2), "00") << "a line ends with its row";

  // The new code makes the frame be drawn again. Cell 0 has an effect but no colour of its own, so
  // it takes the green that row 1 left behind.
  PutText(0, 1, "\x81");
  EXPECT_EQ(Across(0, 0), "0GGGGGGG") << "the last colour of a frame is the first of the next";
  Out(0x51, 0x20);
  EXPECT_EQ(Across(0, 0), "0WWWWWWW");
}

TEST_F(ScreenDrawerTest, DrawsLinesReverseAndSemigraphics) {
  // Lines take two scan lines and are reversed along with the glyph, as 0x34 shows. In
  // semigraphics bits 0 to 3 go down the left half and 4 to 7 down the right, four scan lines
  // each: 0x29 sets bits 0, 3 and 5. With 20 rows the glyph keeps 16 lines, and the four below it
  // are blank, reversed or underlined.
  const struct {
    int nRows;
    char chCode;
    uint8_t btAttr;
    const char* pszLeftEdge;
    const char* pszRightEdge;
  } kCases[] = {
      {25, '\x80', 0x00, "WWWWWWWWWWWWWWWW", "0000000000000000"},
      {25, '\x80', 0x01, "0000000000000000", "0000000000000000"},
      {25, '\x80', 0x05, "WWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWW"},
      {25, '\x00', 0x10, "WW00000000000000", "WW00000000000000"},
      {25, '\x80', 0x20, "WWWWWWWWWWWWWWWW", "00000000000000WW"},
      {25, '\x80', 0x34, "0000000000000000", "00WWWWWWWWWWWW00"},
      {25, '\x29', 0x80, "WWWW00000000WWWW", "0000WWWW00000000"},
      {25, '\x20', 0x80, "0000000000000000", "0000WWWW00000000"},
      {20, '\x80', 0x20, "WWWWWWWWWWWWWWWW00WW", "000000000000000000WW"},
      {20, '\x80', 0x04, "0000000000000000WWWW", "WWWWWWWWWWWWWWWWWWWW"},
  };
  for (const auto& test : kCases) {
    Start(kBasicN88V2, kMonochromeText, test.nRows);
    // The length is given because one of the codes is zero, which would end a C string.
    PutText(test.nRows - 1, 79, {&test.chCode, 1});
    PutPairs(test.nRows - 1, {0, 0x00, 79, test.btAttr});
    const int nHeight = 400 / test.nRows;
    EXPECT_EQ(Down(632, 400 - nHeight, nHeight), test.pszLeftEdge) << +test.btAttr;
    EXPECT_EQ(Down(639, 400 - nHeight, nHeight), test.pszRightEdge) << +test.btAttr;
  }
}

TEST_F(ScreenDrawerTest, TextIsTransparentAndFortyColumnsShowTheEvenCodes) {
  PutPlanes(0, 0xFF, 0x00, 0x00);
  PutText(0, 0, "\xA3\xFF \xFF");
  EXPECT_EQ(Across(0, 1, 24), "W1W111WWWWWWWWWW00000000");
  // Forty columns double each dot and skip the odd codes: 0xA3 fills 16 pixels, the 0xFF after it
  // is dropped, and the space follows. The graphics still cover only the first 8 pixels.
  Out(0x30, 0x00);
  EXPECT_EQ(Across(0, 1, 32), "WW11WW110000WWWW0000000000000000");
  SetInterlace(true);
  EXPECT_EQ(Down(0, 0, 4), "W#W#");
}

TEST_F(ScreenDrawerTest, TextNeedsTheDisplayTheDmaAndItsLayer) {
  const std::pair<int, int> kSwitchesOff[] = {
      {0x51, 0x00}, {0x51, 0x43}, {0x68, 0x80}, {0x53, 0x01}};
  for (const auto& [nPort, nData] : kSwitchesOff) {
    // Starting again turns the display back on, so that each round tests one switch by itself.
    Start(kBasicN88V2);
    PutText(0, 0, "\x80");
    EXPECT_EQ(Cells(0, 0, 1), "W");
    Out(nPort, nData);
    EXPECT_EQ(Cells(0, 0, 1), "0") << nPort << " " << nData;
  }
}

TEST_F(ScreenDrawerTest, TextWithoutAttributesIsReadAcrossTheEndsOfTheFastVRam) {
  Start(kBasicN88V2, kPlainText);
  // The slow text VRAM, which lies hidden under the fast one.
  Out(0x32, 0x10);
  // Zeros in the slow copy would show up in the picture if a row were read from there.
  Write(0xF000, 0x00);
  Write(0xFFFF, 0x00);
  Out(0x32, 0x00);
  for (const uint16_t wBoundary : {0xF000, 0x0000}) {
    Write(wBoundary - 1, 0xC0);
    Write(wBoundary, 0x03);
    // The first row takes 80 bytes, so the second begins one byte before the boundary and its
    // second cell lies on it. For 0xF000 the start is 0xEFAF; for 0x0000 the subtraction wraps to
    // 0xFFAF, and the row runs from 0xFFFF on to 0x0000.
    const uint16_t wStart = wBoundary - 81;
    Out(0x64, wStart);
    Out(0x64, wStart >> 8);
    EXPECT_EQ(Across(0, 16, 16), "WW000000000000WW") << wBoundary;
  }
}

TEST_F(ScreenDrawerTest, TheCursorAndBlinkingTextFollowTheFrameCount) {
  PutText(1, 3, "\x80");
  PutPairs(1, {0, 0x00, 3, 0x02, 4, 0x00});
  Out(0x51, 0x81);
  Out(0x50, {2, 1});
  std::string strCursor, strBlinking;
  // The cursor shows in the last 7 frames of 16, and blinking text is hidden in the last 7 of 32.
  // The 33rd frame shows both cycles starting over.
  for (int nFrame = 0; nFrame < 33; ++nFrame, RunFrames(1)) {
    const std::string strCells = Cells(1, 2, 2);
    strCursor += strCells[0];
    strBlinking += strCells[1];
  }
  EXPECT_EQ(strCursor, "000000000WWWWWWW000000000WWWWWWW0");
  EXPECT_EQ(strBlinking, "WWWWWWWWWWWWWWWWWWWWWWWWW0000000W");

  // This makes 41 frames, which is 9 into a cursor cycle, where a cursor would be visible; a "0"
  // therefore means that it is off the screen.
  RunFrames(8);
  // Column 82 of row 0 would land on column 2 of row 1, the cell checked here, if the position
  // were simply counted through from the first cell.
  for (const auto& [nColumn, nRow] : {std::pair<uint8_t, uint8_t>{82, 0}, {255, 255}}) {
    Out(0x51, 0x81);
    Out(0x50, {nColumn, nRow});
    EXPECT_EQ(Cells(1, 2, 1), "0") << "a cursor off the screen";
  }
}

TEST_F(ScreenDrawerTest, ChoosesTheFont) {
  Start(kBasicN80V2);
  PutText(0, 0, "\x9F\xA0\xDF\xE0");
  EXPECT_EQ(Across(0, 0, 32), "W00WWWWWW0W00000WW0WWWWWWWW00000");
  Out(0x33, 0x90);
  // Of the four codes only 0xA0 and 0xDF change, so the switch covers that range, and its
  // neighbours 0x9F and 0xE0 keep their glyphs.
  EXPECT_EQ(Across(0, 0, 32), "W00WWWWWW000000WW000000WWWW00000");
  CPC88Z80Main::m_bOptionFont = CPC88Z80Main::m_bGVRamUpdate = true;
  EXPECT_EQ(Across(0, 0, 16), "0WW000000W0WWWWW");
}

TEST_F(ScreenDrawerTest, ThePcgReplacesEitherHalfOfTheFont) {
  CPC88::m_bPcgEnable = true;
  Start(kBasicN88V2);
  PutText(0, 0, "\x01\x81");
  EXPECT_EQ(Across(0, 0, 16), "0000000WW000000W");

  // The first row of glyph 1 in bank 1, which neither half shows yet.
  Out(0x03, 0x18);
  Out(0x00, 0xF0);
  // Glyph 1 times its eight rows gives address 8.
  Out(0x01, 0x08);
  Out(0x02, {0x10, 0x00});
  EXPECT_FALSE(CUlvView::UpdateFrame());
  Out(0x03, 0x03);
  EXPECT_EQ(Across(0, 0, 16), "WWWW0000W000000W");
  Out(0x03, 0x0C);
  EXPECT_EQ(Across(0, 0, 16), "0000000WWWWW0000");

  CPC88Z80Main::m_bOptionFont = true;
  // The option font replaces the PCG only in the lower half; code 0x81 still shows the pattern
  // 0xF0.
  EXPECT_EQ(Across(0, 0, 16), "WWWWWWW0WWWW0000") << "the option font shows without a reset";
}

// The last eight dots of the last line hold the colours 0 to 7. At 320 dots the two screens of the
// N80 V2 modes end in 00112233 and 04040404.
class GraphicModesTest : public ScreenDrawerTest {
 protected:
  struct SMode {
    const char* pszName;
    EBasicMode eMode;
    std::vector<std::pair<int, int>> vectOutputs;
    const char* pszLastPixels;
  };

  static void Check(const std::vector<SMode>& vectModes) {
    Start(kBasicN88V2);
    // Read as blue, red and green bits, 0x55, 0x33 and 0x0F count from 0 to 7 across the byte.
    // Offset 15999 is the last byte of 200 lines of 80. The three offsets differ, so the patterns
    // for 640 and 320 dots stand side by side in memory.
    PutPlanes(15999, 0x55, 0x33, 0x0F);
    PutPlanes(7999, 0x33, 0x0F, 0x00);
    PutPlanes(0x2000 + 7999, 0x00, 0x00, 0x55);
    for (const SMode& mode : vectModes) {
      Start(mode.eMode);
      // Red up to column 78 and green in the last cell show where monochrome graphics take their
      // colour from the text attributes.
      PutPairs(24, {0, 0x48, 79, 0x88});
      for (const auto& [nPort, nData] : mode.vectOutputs) {
        Out(nPort, nData);
      }
      const std::string strExpected = mode.pszLastPixels;
      const int nCount = strExpected.size();
      for (const bool bInterlace : {false, true}) {
        SetInterlace(bInterlace);
        EXPECT_EQ(Across(640 - nCount, 398, nCount), strExpected) << mode.pszName;
        EXPECT_EQ(Across(640 - nCount, 399, nCount),
                  bInterlace ? std::string(nCount, '#') : strExpected)
            << mode.pszName;
      }
    }
  }
};

TEST_F(GraphicModesTest, N88) {
  // The bits of port 0x53 count in monochrome only: 0x0E hides nothing in colour, while 0x02 takes
  // out blue, so that colour 1 turns into background.
  Check({
      {"colour", kBasicN88V2, {{0x31, 0x19}, {0x53, 0x0E}}, "01234567"},
      {"colour, off", kBasicN88V2, {{0x31, 0x11}}, "########"},
      {"monochrome, off", kBasicN88V2, {{0x31, 0x01}}, "........"},
      {"monochrome", kBasicN88V1, {{0x31, 0x09}}, ".GGGGGGG"},
      {"monochrome, analog", kBasicN88V2, {{0x31, 0x09}}, ".4444444"},
      {"monochrome, blue only", kBasicN88V1, {{0x31, 0x09}, {0x53, 0x0C}}, ".G.G.G.G"},
      {"monochrome, no blue", kBasicN88V1, {{0x31, 0x09}, {0x53, 0x02}}, "..GGGGGG"},
  });
  CPC88::m_bHiresolution = false;
  // Blue and red are combined here, 0x55 | 0x33 = 0x77, and the green pattern takes no part.
  Check({{"400 lines at 15 kHz", kBasicN88V1, {{0x31, 0x08}, {0x53, 0x06}}, ".GGG.GGG"}});
}

TEST_F(GraphicModesTest, N80) {
  // At 320 dots each dot is two pixels wide, and the back screen shows through colour 0 of the
  // front one: 0000111122223333 over 0044004400440044 gives 0044111122223333. Swapped, the 4s lie
  // on top and the other screen fills the gaps.
  Check({
      {"V1, 640 colour", kBasicN80V1, {{0x31, 0x0C}}, "01234567"},
      {"V1, 640 monochrome", kBasicN80V1, {{0x31, 0x08}}, ".GGGGGGG"},
      {"V1, 320", kBasicN80V1, {{0x31, 0x18}}, "0011111111"},
      {"V2, 640", kBasicN80V2, {{0x31, 0x18}, {0x53, 0x04}}, "01234567"},
      {"V2, 640 hidden", kBasicN80V2, {{0x31, 0x18}, {0x53, 0x02}}, "########"},
      {"V2, 320", kBasicN80V2, {{0x31, 0x1C}}, "0044111122223333"},
      {"V2, 320 swapped", kBasicN80V2, {{0x31, 0x1C}, {0x33, 0x84}}, "0044114422443344"},
      {"V2, 320 front hidden", kBasicN80V2, {{0x31, 0x1C}, {0x53, 0x02}}, "0044004400440044"},
      {"V2, 320 back hidden", kBasicN80V2, {{0x31, 0x1C}, {0x53, 0x04}}, "0000111122223333"},
      {"V2, 320 both hidden", kBasicN80V2, {{0x31, 0x1C}, {0x53, 0x06}}, "########"},
      {"V2, 320 monochrome", kBasicN80V2, {{0x31, 0x0C}}, "..RRRRRRGGGGGGGG"},
      {"V2, layers 0 and 5", kBasicN80V2, {{0x31, 0x0C}, {0x53, 0x3C}}, "..RRRRRR..GGGGGG"},
      {"V2, layer 1", kBasicN80V2, {{0x31, 0x0C}, {0x53, 0x7A}}, "........GGGGGGGG"},
  });
}

TEST_F(ScreenDrawerTest, FourHundredLinesComeFromTwoPlanesAndIgnoreInterlace) {
  Start(kBasicN88V1, kColorText, 20);
  Out(0x31, 0x08);
  SetInterlace(true);
  PutPlanes(0, 0x00, 0x0F, 0xFF);
  PutPlanes(199 * 80, 0xF0, 0x3C, 0xFF);
  PutPairs(9, {80, 0x28});
  PutPairs(10, {80, 0x48});
  PutPairs(19, {80, 0xE8});
  EXPECT_EQ(Across(0, 199), "BBBB....");
  EXPECT_EQ(Across(0, 200), "....RRRR");
  EXPECT_EQ(Across(0, 399), "..WWWW..");
  Out(0x53, 0x04);
  EXPECT_EQ(Across(0, 199) + Across(0, 200), "BBBB............");
}

TEST_F(ScreenDrawerTest, N80V2TextCanStandBehindColourGraphics) {
  Start(kBasicN80V2);
  PutPlanes(0, 0x55, 0x33, 0x0F);
  PutText(0, 0, "\xFF");
  Out(0x33, 0x88);
  // Colour 0 lets the text through and the other colours cover it.
  EXPECT_EQ(Across(0, 0), "W1234567");
  Out(0x33, 0x08);
  EXPECT_EQ(Across(0, 0), "WWWWWWWW") << "not with the V1 ROM";
  Out(0x33, 0x88);
  Out(0x31, 0x10);
  EXPECT_EQ(Across(0, 0), "WWWWWWWW") << "black hides nothing";
}

TEST_F(ScreenDrawerTest, ConvertsThePalette) {
  const auto color = [](int nIndex) {
    const GdkColor& entry = CUlvScreenDrawer::m_aColorTable[nIndex];
    return std::array{entry.red, entry.green, entry.blue};
  };
  CUlvView::UpdateFrame();
  // Red and blue, then green.
  Out(0x54, {1 << 3 | 2, 0x40 | 3});
  Out(0x5B, {4 << 3 | 5, 0x40 | 6});
  Out(0x52, 0x20);
  EXPECT_TRUE(CUlvView::UpdateFrame());
  EXPECT_THAT(color(0), ElementsAre(36 * 257, 109 * 257, 73 * 257));
  EXPECT_THAT(color(7), ElementsAre(146 * 257, 219 * 257, 182 * 257));
  EXPECT_THAT(color(8 + 5), ElementsAre(0, 0xFFFF, 0xFFFF));
  EXPECT_THAT(color(16), ElementsAre(0xFFFF, 0, 0));
  EXPECT_THAT(color(17), ElementsAre(0, 0, 0));
}

TEST_F(ScreenDrawerTest, AFrameIsDrawnOnlyWhenSomethingVisibleChanged) {
  // The second call must find nothing left to draw, so a change is used up by one frame.
  const auto expectOneFrame = [](const char* pszChange) {
    EXPECT_TRUE(CUlvView::UpdateFrame()) << pszChange;
    EXPECT_FALSE(CUlvView::UpdateFrame()) << pszChange;
  };
  Start(kBasicN88V2, kColorText, 20);
  expectOneFrame("reset");
  // With 20 rows the last is row 19, so this text lies below the screen.
  PutText(20, 0, "A");
  EXPECT_FALSE(CUlvView::UpdateFrame());
  PutText(19, 79, "A");
  expectOneFrame("code");
  PutPairs(19, {0, 0x00, 79, 0x20});
  expectOneFrame("attribute");
  PutPlanes(0, 1, 1, 1);
  expectOneFrame("graphics");
  Out(0x31, 0x09);
  expectOneFrame("monochrome");
  Out(0x32, 0x00);
  expectOneFrame("text colours no longer from the palette");
}

TEST_F(ScreenDrawerTest, DrawsTheVideoArtBoard) {
  PutVABPixel(0, 0, 0xFFFF);
  PutVABPixel(1, 0, 0x001F);
  // Green has the upper 6 bits, then red and blue have 5 each: 0x21 of 63 becomes 0x86, 0x11 of 31
  // becomes 0x8C, and 4 of 31 becomes 0x21. Each board pixel covers two by two on the screen, so
  // this one reaches 639, 399.
  PutVABPixel(319, 199, 0x21 << 10 | 0x11 << 5 | 0x04);
  Out(0xB4, 0x41);
  ASSERT_TRUE(CUlvView::UpdateFrame());
  EXPECT_THAT(RgbPixel(1, 1), ElementsAre(255, 255, 255));
  EXPECT_THAT(RgbPixel(2, 0), ElementsAre(0, 0, 255));
  EXPECT_THAT(RgbPixel(639, 399), ElementsAre(0x8C, 0x86, 0x21));

  // Text is not visible while the board's picture is shown, so it must not cause a frame.
  PutText(0, 0, "A");
  EXPECT_FALSE(CUlvView::UpdateFrame());
  SetInterlace(true);
  EXPECT_TRUE(CUlvView::UpdateFrame());
  EXPECT_THAT(RgbPixel(1, 0), ElementsAre(255, 255, 255));
  EXPECT_THAT(RgbPixel(1, 1), ElementsAre(0, 0, 0));

  // Bit 0 alone switches between the pictures too.
  for (const int nMode : {0x40, 0x41}) {
    Out(0xB4, nMode);
    EXPECT_TRUE(CUlvView::UpdateFrame());
    EXPECT_FALSE(CUlvView::UpdateFrame());
  }
}

}  // namespace
