/*
 * Starts a machine with made-up system files and checks which part of which file ends up in each
 * ROM array. The ROM files carry a number in each 8 KB block, so the numbers read back show where
 * a block came from. The fonts are told apart by fill bytes and read through the same function
 * that supplies the text font. The machine also records the names it asks for, which shows the
 * search order.
 */
#include "machine/MachineFixture.h"

namespace {

using testing::ElementsAre;

// Every 8 KB holds its own number, counted from btFirst.
Bytes NumberedFile(size_t nSize, uint8_t btFirst) {
  Bytes vectFile(nSize);
  for (size_t n = 0; n < nSize; ++n) {
    vectFile[n] = btFirst + n / 0x2000;
  }
  return vectFile;
}

Bytes NumbersIn(std::span<const uint8_t> abtRom) {
  Bytes vectNumbers;
  // Looks at the last byte of each block, so a block that was only partly loaded does not pass.
  for (size_t n = 0x1FFF; n < abtRom.size(); n += 0x2000) {
    vectNumbers.push_back(abtRom[n]);
  }
  return vectNumbers;
}

int FontRow(int nCode, int nRow = 0) { return CPC88::PcgCurTextFontRomGet(nCode * 8 + nRow); }

TEST(SystemFilesTest, CombinedRomIsSplitAndWinsOverTheSeparateFiles) {
  CTestMachine machine({{"pc88.rom", NumberedFile(0x1C000, 1)},
                        {"n88.rom", NumberedFile(0x8000, 50)},
                        {"n80_2.rom", NumberedFile(0x8000, 20)},
                        {"n80_3.rom", NumberedFile(0xA000, 30)}});
  // The 0x1C000 bytes are 14 blocks, numbered 1 to 14. N-BASIC is put together from blocks 12 to
  // 14 and block 5, and block 6 is in none of these arrays.
  EXPECT_THAT(NumbersIn(Main::m_abtN88BasicRom), ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(NumbersIn(Main::m_abtNBasicRom), ElementsAre(12, 13, 14, 5));
  EXPECT_THAT(NumbersIn(Main::m_abtIERom), ElementsAre(7, 8, 9, 10));
  EXPECT_THAT(NumbersIn(Sub::m_abtSubRom), ElementsAre(11));
  EXPECT_THAT(NumbersIn(Main::m_abtN80BasicRom), ElementsAre(20, 21, 22, 23));
  EXPECT_THAT(NumbersIn(Main::m_abtN80V2BasicRom), ElementsAre(30, 31, 32, 33));
  EXPECT_THAT(NumbersIn(Main::m_abtN80V2IERom), ElementsAre(34));
  EXPECT_THAT(machine.m_vectFilesAskedFor, testing::Not(testing::Contains("n88.rom")));
}

TEST(SystemFilesTest, SeparateRomsMayBeShortMissingOrUnderTheirOtherNames) {
  CTestMachine machine({{"n88.rom", NumberedFile(0x4000, 1)},
                        {"8801-4th.rom", NumberedFile(0x8000, 5)},
                        {"n88_2.rom", NumberedFile(0x2000, 9)},
                        {"disk.rom", NumberedFile(0x2000, 10)},
                        {"n80_2.rom", NumberedFile(0x8000, 20)}});
  EXPECT_THAT(NumbersIn(Main::m_abtN88BasicRom), ElementsAre(1, 2, 0, 0));
  // Each 8 KB bank has a file of its own. Only the first block of the 32 KB file is used, and
  // banks without a file read as zero.
  EXPECT_THAT(NumbersIn(Main::m_abtIERom), ElementsAre(5, 0, 9, 0));
  EXPECT_THAT(NumbersIn(Sub::m_abtSubRom), ElementsAre(10));
  // Neither name of the N-BASIC file exists, so the first three blocks of n80_2.rom stand in for
  // it.
  EXPECT_THAT(NumbersIn(Main::m_abtNBasicRom), ElementsAre(20, 21, 22, 0));
  EXPECT_THAT(machine.m_vectFilesAskedFor,
              ElementsAre("pc88.rom", "n88.rom", "n80.rom", "8801-n80.rom", "n88_0.rom",
                          "8801-4th.rom", "n88_1.rom", "n88_2.rom", "n88_3.rom", "disk.rom",
                          "n80_2.rom", "n80_3.rom", "kanji1.rom", "pc88.fnt", "font.rom",
                          "pc-8801.fon", "kanji2.rom", "hirafont.rom", "optfont.rom"));
}

TEST(SystemFilesTest, EachKindOfFontFileFillsItsShareOfTheKanjiRom) {
  Bytes vectFile(0x20000, 0x22);
  // The first 2 KB differ from the rest, which shows whether a file begins with the text font, as
  // pc88.fnt does, or with the tall font, as kanji1.rom does.
  std::fill_n(vectFile.begin(), 0x800, 0x11);
  const struct {
    const char* szName;
    int nTallFont, nTextFont, nSpace, nKanji;
  } aCases[] = {{"kanji1.rom", 0x11, 0x22, 0x22, 0x22},
                {"pc88.fnt", 0x22, 0x11, 0x11, 0xFF},
                {"font.rom", 0x22, 0x11, 0x11, 0xFF},
                {"pc-8801.fon", 0x00, 0x11, 0x11, 0xFF},
                {"none", 0xFF, 0xFF, 0x00, 0xFF}};
  for (const auto& test : aCases) {
    SCOPED_TRACE(test.szName);
    CTestMachine machine({{test.szName, vectFile}});
    EXPECT_EQ(Main::m_abtKanjiRom[0], test.nTallFont);
    EXPECT_EQ(FontRow('A'), test.nTextFont);
    EXPECT_EQ(FontRow(' '), test.nSpace);
    // These two rows must be blank whichever file was loaded, even with none.
    EXPECT_EQ(FontRow(0x60) | FontRow(0xFC, 7), 0);
    EXPECT_EQ(Main::m_abtHiraRom.back(), test.nTextFont);
    EXPECT_EQ(Main::m_abtKanjiRom[0x1800], test.nKanji);
    EXPECT_EQ(Main::m_abtKanjiRom.back(), 0xFF);
  }
}

TEST(SystemFilesTest, OptionFontReplacesOnlyTheGlyphsThatItDraws) {
  Bytes vectOption(0x800);
  vectOption['A' * 8 + 7] = 0x3C;
  CTestMachine machine({{"font.rom", Bytes(0x800, 0x11)}, {"optfont.rom", vectOption}});
  EXPECT_EQ(FontRow('A', 7), 0x11);
  Main::m_bOptionFont = true;
  EXPECT_EQ(FontRow('A', 7), 0x3C);
  // A glyph is replaced as a whole: one drawn row in 'A' blanks its other seven. 'B' has no drawn
  // row in the option font and keeps the normal shape.
  EXPECT_EQ(FontRow('A'), 0x00);
  EXPECT_EQ(FontRow('B'), 0x11);
}

}  // namespace
