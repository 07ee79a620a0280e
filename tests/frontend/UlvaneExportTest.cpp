/*
 * Fills the emulated memories with known bytes, has them exported as an XWD screenshot, as raw RAM
 * files or as clipboard text, and checks the result in detail. ExportTest sends the files to a
 * temporary folder, so a listing of that folder shows exactly which were written. TextCopyTest
 * needs GTK, since its text travels through the real clipboard.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "common/D88Builder.h"
#include "common/GtkTest.h"
#include "frontend/TestScreen.h"
#include "frontend/Ulvane.h"

namespace {

using testing::ElementsAre;

class ExportTest : public testing::Test, public CTestScreen {
 protected:
  ExportTest() {
    CUlvane::m_fstrModuleDir = m_folder.Path();
    CUlvane::m_fstrWriteFileName = m_folder.Path("screen.xwd");
  }

  static Bytes TakeScreenshot() {
    EXPECT_TRUE(CUlvane::DoClipboardCopyBitmap());
    return ReadBytes(CUlvane::m_fstrWriteFileName);
  }

  static std::vector<uint32_t> ReadHeader(const Bytes& vectFile) {
    // Joins the 100 header bytes into 25 big-endian fields: the bytes 0, 0, 0, 100 give 100, the
    // size of the header.
    std::vector<uint32_t> vectField(25);
    for (size_t n = 0; n < 100; ++n) {
      vectField[n / 4] = vectField[n / 4] << 8 | vectFile.at(n);
    }
    return vectField;
  }

  // Bit n of the mask is argument n.
  static bool WriteRam(unsigned nMask) {
    const auto bit = [nMask](int n) { return (nMask >> n & 1) != 0; };
    return CUlvane::WriteRam(bit(0), bit(1), bit(2), bit(3), bit(4), bit(5), bit(6), bit(7), bit(8),
                             bit(9));
  }
  static constexpr unsigned kAllRam = 0x3FF;

  CTempFolder m_folder;
};

TEST_F(ExportTest, AScreenshotHasTheColourTableAndThePixels) {
  // Offset 15999 is the last byte of a plane of 80 by 200 bytes. Its two lowest bits are 01, 10
  // and 11 in planes 0 to 2, so the last two pixels are 2 + 4 = 6 and 1 + 4 = 5.
  PutPlanes(15999, 0x01, 0x02, 0x03);
  // Colour 2 gets red 1 and blue 2 from the first byte and green 3 from the second. Scaled from 7
  // to 255 these are 36, 73 and 109, and the file repeats each byte to make a 16-bit level.
  Out(0x56, {1 << 3 | 2, 0x40 | 3});
  CUlvView::UpdateFrame();
  const Bytes vectFile = TakeScreenshot();
  // 100 header bytes, 18 colours of 12 bytes and 640 * 400 pixels of one byte.
  ASSERT_EQ(vectFile.size(), 256316u);
  EXPECT_THAT(ReadHeader(vectFile), ElementsAre(100, 7, 2, 8, 640, 400, 0, 1, 32, 1, 32, 8, 640, 3,
                                                0, 0, 0, 8, 18, 18, 640, 400, 64, 64, 0));
  EXPECT_THAT(Bytes(&vectFile[100 + 2 * 12], &vectFile[100 + 3 * 12]),
              ElementsAre(0, 0, 0, 2, 36, 36, 109, 109, 73, 73, 7, 0));
  EXPECT_THAT(Bytes(vectFile.end() - 3, vectFile.end()), ElementsAre(0, 6, 5));
}

TEST_F(ExportTest, TheVideoArtBoardCanBeShotBeforeItsFirstFrame) {
  // 0x041F has the five low bits set, for blue 255, and bit 10, the lowest of the six green bits,
  // for 1 * 255 / 63 = 4.
  PutVABPixel(319, 199, 0x041F);
  Out(0xB4, 0x41);
  const Bytes vectFile = TakeScreenshot();
  ASSERT_EQ(vectFile.size(), 768100u);
  EXPECT_THAT(ReadHeader(vectFile),
              ElementsAre(100, 7, 2, 24, 640, 400, 0, 1, 32, 1, 32, 24, 1920, 5, 0xFF0000, 0x00FF00,
                          0x0000FF, 8, 0, 0, 640, 400, 64, 64, 0));
  EXPECT_THAT(Bytes(vectFile.end() - 3, vectFile.end()), ElementsAre(0, 4, 255));
  // The screenshot draws the frame itself and must not mark it as shown, or the window would miss
  // the change.
  EXPECT_TRUE(CUlvView::UpdateFrame()) << "the window has yet to show it";
}

TEST_F(ExportTest, EachChoiceWritesItsMemory) {
  InsertDisk(CD88Builder().Build());
  Start(kBasicN88V2);
  // Each memory ends in a byte of its own.
  CPC88Z80Main::m_abtMainRam[0x7FFF] = 1;
  CPC88Z80Main::m_abtMainRam[0xFFFF] = 2;
  CPC88Z80Main::m_abtFastTVRam.back() = 3;
  PutPlanes(0x3FFF, 4, 5, 6);
  CPC88Z80Sub::m_abtSubRam.back() = 7;
  CPC88Z80Main::m_abtExRam[0x1FFFF] = 8;
  CPC88Z80Main::m_abtExRam[0x3FFFF] = 9;

  const struct {
    bool bFastTVRam;
    int nArgument;
    const char* pszName;
    size_t nSize;
    uint8_t btLast;
  } kCases[] = {
      {true, 0, "main0.ram", 32768, 1},  {true, 1, "main1.ram", 32768, 3},
      {false, 1, "main1.ram", 32768, 2}, {false, 2, "fast_tv.ram", 4096, 3},
      {true, 3, "slow_tv.ram", 4096, 2}, {true, 4, "gv0.ram", 16384, 4},
      {true, 5, "gv1.ram", 16384, 5},    {true, 6, "gv2.ram", 16384, 6},
      {true, 7, "sub.ram", 16384, 7},    {true, 8, "ex0.ram", 131072, 8},
      {true, 9, "ex1.ram", 131072, 9},
  };
  for (const auto& test : kCases) {
    // Fast text RAM covers the top 4 KB of main RAM: main1.ram ends in 3 with it and in 2 without.
    // Each of the two text files holds the memory that is hidden at the time.
    ResetTo(kBasicN88V1, test.bFastTVRam);
    EXPECT_TRUE(WriteRam(1 << test.nArgument));
    ASSERT_THAT(m_folder.List(), ElementsAre(test.pszName));
    const Bytes vectFile = ReadBytes(m_folder.Path(test.pszName));
    ASSERT_EQ(vectFile.size(), test.nSize) << test.pszName;
    EXPECT_EQ(vectFile.back(), test.btLast) << test.pszName;
    // The next case expects its own file to be the only one.
    std::filesystem::remove(m_folder.Path(test.pszName));
  }
}

TEST_F(ExportTest, LeavesOutTheTextVRamInUseAndAnAbsentDiskUnit) {
  // A request for memory that is left out still counts as a success.
  EXPECT_TRUE(WriteRam(1 << 2 | 1 << 7));
  ResetTo(kBasicN88V1, false);
  EXPECT_TRUE(WriteRam(1 << 3));
  EXPECT_THAT(m_folder.List(), ElementsAre());
}

TEST_F(ExportTest, AFailureIsReportedAndLeavesTheOldFile) {
  WriteText(m_folder.Path("screen.xwd"), "old");
  WriteText(m_folder.Path("main0.ram"), "old");
  {
    // The limit lets through files of 16384 bytes, such as gv0.ram, and stops the larger ones.
    // WriteRam goes on after a failure, and main1.ram is not left behind half written.
    const CFileSizeLimit limit(16384);
    EXPECT_FALSE(CUlvane::DoClipboardCopyBitmap());
    EXPECT_FALSE(WriteRam(kAllRam));
  }
  EXPECT_EQ(ReadText(m_folder.Path("screen.xwd")), "old");
  EXPECT_EQ(ReadText(m_folder.Path("main0.ram")), "old");
  EXPECT_THAT(m_folder.List(), ElementsAre("gv0.ram", "gv1.ram", "gv2.ram", "main0.ram",
                                           "screen.xwd", "slow_tv.ram"));
}

class TextCopyTest : public CGtkTest, public CTestScreen {
 protected:
  static std::string CopyText() {
    CUlvView::UpdateFrame();
    EXPECT_TRUE(CUlvane::DoClipboardCopyText());
    // GTK returns allocated text, which GCharPtr releases once it has been copied into the string.
    return GCharPtr(gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD))).get();
  }
};

TEST_F(TextCopyTest, CopiesTheTextThatCanBeSeen) {
  const std::string strFull(80, 'x');
  PutText(0, 1, "!\x1F\x7F\xA0\xE0~\xA1\xB1\xDF \xFF");
  PutText(1, 0, strFull);
  PutText(2, 0, "abcd");
  // Secret, then semigraphic.
  PutPairs(2, {0, 0x00, 1, 0x01, 2, 0x00, 3, 0xF8, 4, 0xE8});
  PutText(24, 0, strFull);
  // Codes without a printable character become blanks, and blanks at the end of a row are dropped:
  // the secret b and the semigraphic d leave just "a c". Rows 3 to 23 give the 21 empty lines.
  EXPECT_EQ(CopyText(),
            " !    ~。ア゜\n" + strFull + "a c\n" + std::string(21, '\n') + strFull + "\n");

  Start(kBasicN88V2, kColorText, 20);
  // Clearing bit 0 selects 40 columns, where every second byte is displayed: "a1 2c3" becomes "a
  // c". Row 20 lies below a screen of 20 rows.
  Out(0x30, 0x00);
  PutText(19, 0, "a1 2c3");
  PutText(20, 0, "below");
  EXPECT_EQ(CopyText(), std::string(19, '\n') + "a c\n");
}

}  // namespace
