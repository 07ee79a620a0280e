/*
 * Exports printed pages as PDF and as text, both through the dialog's Write button and by calling
 * WritePdf and WriteText directly. The results are read back with the poppler tools or as plain
 * files. Through the dialog, ExpectWrite arranges the answers to the options and then to the file
 * chooser, and the click on Write sets both off. Failures are provoked with a dangling link, a
 * file size limit, a poor locale and a sheet of no width.
 */
#include <gmock/gmock.h>

#include <clocale>
#include <cstdio>
#include <filesystem>

#include "common/TestFiles.h"
#include "common/TestMachine.h"
#include "printer/RandomPrintJob.h"
#include "printer/ui/PrinterDialogFixture.h"
#include "printer/ui/UlvPrinterExport.h"

namespace {

using NUlvPrinterExport::WritePdf;
using NUlvPrinterExport::WriteText;
using testing::ContainsRegex;
using testing::ElementsAre;

class PrinterExport : public PrinterDialogFixture {
 protected:
  // Text is converted to the locale's character set, so kanji need UTF-8 here. The setting holds
  // for the whole process, hence the destructor puts C back.
  PrinterExport() { EXPECT_TRUE(std::setlocale(LC_CTYPE, "C.UTF-8")); }
  ~PrinterExport() override { std::setlocale(LC_CTYPE, "C"); }

  // Says what is to happen after the Write button has been clicked.
  static void ExpectWrite(const std::string& fstrPath, std::function<void(GtkWidget*)> choose) {
    // Captures by value, because this runs only after ExpectWrite has returned and its parameters
    // are gone.
    WhenDialogOpens([=](GtkWidget* hwndOptions) {
      choose(hwndOptions);
      Click(hwndOptions, kIdOk);
    });
    ChooseFile(fstrPath);
  }

  void Write(const std::string& fstrPath, std::function<void(GtkWidget*)> choose) {
    ExpectWrite(fstrPath, choose);
    Click(m_hwndDialog, kIdPrinterWrite);
  }

  static void ChoosePdf(GtkWidget*) {}
  static void ChooseText(GtkWidget* hwndOptions) { Click(hwndOptions, kIdCopyText); }

  // Whether the PDF has any ink in a square of 4 by 4 dots.
  bool HasInk(int nX, int nY) const {
    const std::string strGrey =
        RunTool({"pdftoppm", "-gray", "-r", "160", "-x", std::to_string(nX), "-y",
                 std::to_string(nY), "-W", "4", "-H", "4", m_fstrPdf});
    // At 160 dpi a pixel is a dot, and the grey image ends with its 16 pixels of one byte each.
    // All FFh means that the square is white.
    return !strGrey.ends_with(std::string(16, '\xFF'));
  }

  CTempFolder m_folder;
  const std::string m_fstrPdf = m_folder.Path("page.pdf");
  const std::string m_fstrText = m_folder.Path("page.txt");
};

TEST_F(PrinterExport, WritesWhatAZ80ProgramPrinted) {
  // Longer than the printer's queue, so the program has to wait while the printer is busy.
  const std::string strJob =
      std::string(1500, '\r') + "Hello\r\n\xB6\xC5\r\n\33K4A;z\33H\r\n\fNext\xFF";
  CTestMachine machine;
  CPC88Z80Main::m_pParallelDevice = &m_printer;
  machine.LoadProgram(ReadBytes(ULVANE_Z80_PROGRAM_DIR "/print.bin"));
  machine.LoadProgram({strJob.begin(), strJob.end()}, 0x1000);
  // In the first turn the program fills the queue and is held up by the busy signal. The Flush
  // makes room, and the second turn sends the rest.
  for (int nTurn = 0; nTurn < 2; ++nTurn) {
    machine.RunMilliseconds(40);
    EXPECT_EQ(m_printer.IsBusy(), nTurn == 0);
    m_printer.Flush();
  }

  InDialog([&] {
    Write(m_fstrPdf, ChoosePdf);
    Write(m_fstrText, ChooseText);
    Write(m_folder.Path("second.txt"), [](GtkWidget* hwndOptions) {
      ChooseText(hwndOptions);
      Type(hwndOptions, kIdCopyPageNo, "2");
    });
  });
  // The PDF has full-width letters and katakana, because one-byte characters are drawn with those
  // glyphs. The text file keeps them half-width.
  EXPECT_EQ(RunTool({"pdftotext", "-raw", "-enc", "UTF-8", m_fstrPdf, "-"}),
            "Ｈｅｌｌｏ\nカナ\n漢字\n\f");
  EXPECT_EQ(ReadText(m_fstrText), "Hello\r\nｶﾅ\r\n漢字\r\n");
  EXPECT_EQ(ReadText(m_folder.Path("second.txt")), "Next\r\n");
}

TEST_F(PrinterExport, ThePdfHasTheChosenSizeBorderAndHoles) {
  const auto Rewrite = [&](std::function<void(GtkWidget*)> choose) {
    // Without this an export that wrote nothing could pass on the PDF before it.
    std::remove(m_fstrPdf.c_str());
    Write(m_fstrPdf, choose);
  };
  InDialog([&] {
    Rewrite([](GtkWidget* hwndOptions) {
      CUlvDialog::SetComboBoxSel(CUlvDialog::GetDlgItem(hwndOptions, kIdCopyZoom), 1);
    });
    // The sheet of 2400 by 1760 dots is 15 by 11 inches, or 1080 by 792 points, and half of that
    // at this zoom.
    EXPECT_THAT(RunTool({"pdfinfo", m_fstrPdf}), ContainsRegex("Page size: +540 x 396 pts"));
    for (const int nSwitchedOff : {kIdCopyBorder, kIdCopySprocketHole}) {
      Rewrite([=](GtkWidget* hwndOptions) { Click(hwndOptions, nSwitchedOff); });
      EXPECT_THAT(RunTool({"pdfinfo", m_fstrPdf}), ContainsRegex("Page size: +1080 x 792 pts"));
      // Border and holes are on by default, and each round switches off one. The first square
      // touches the sheet's right edge at 2400, the second the left side of the top hole, which
      // starts at 26.
      EXPECT_EQ(HasInk(2396, 1000), nSwitchedOff != kIdCopyBorder);
      EXPECT_EQ(HasInk(25, 38), nSwitchedOff != kIdCopySprocketHole);
      EXPECT_FALSE(HasInk(1000, 10)) << "The head belongs to the preview";
    }
  });
}

TEST_F(PrinterExport, AFailureIsReportedOnce) {
  Print("A");
  // The link's target lies in a folder that does not exist, so writing fails even for root, whom
  // file permissions would not stop.
  std::filesystem::create_symlink("no such folder/page", m_folder.Path("link"));
  InDialog([&] {
    for (const auto choose : {ChoosePdf, ChooseText}) {
      ExpectWrite(m_folder.Path("link"), choose);
      AnswerDialog(GTK_RESPONSE_ACCEPT);
      ExpectMessageBox("Printing Image", "An error occurred while writing.");
      Click(m_hwndDialog, kIdPrinterWrite);
    }
  });
}

TEST_F(PrinterExport, AFailureLeavesTheOldFileWhole) {
  Print("More than eight bytes");
  ::WriteText(m_fstrPdf, "old");
  {
    // Lets a write begin but not finish. The limit ends with the block, so the failures after it
    // have causes of their own.
    const CFileSizeLimit limit(8);
    EXPECT_FALSE(WritePdf(m_printer, 0, {}, m_fstrPdf));
    EXPECT_FALSE(WriteText(m_printer, 0, m_fstrPdf));
  }
  Print("\33K4A");
  std::setlocale(LC_CTYPE, "C");
  EXPECT_FALSE(WriteText(m_printer, 0, m_fstrPdf)) << "ASCII has no kanji";
  m_printer.m_nPaperWidth = 0;
  EXPECT_FALSE(WritePdf(m_printer, 0, {}, m_fstrPdf)) << "cairo cannot draw on this";

  EXPECT_EQ(ReadText(m_fstrPdf), "old");
  // Nothing but the old file may remain, so a failed export must not leave a partial or temporary
  // file behind.
  EXPECT_THAT(m_folder.List(), ElementsAre("page.pdf"));
}

TEST_F(PrinterExport, ACodeWithoutACharacterBecomesAFullWidthSpace) {
  // 2F21h is unassigned; 2420h and 247Fh have no Shift_JIS form, yet print as blank cells.
  const std::pair<std::string, std::string> kCases[] = {
      {"\33K4A/!;z\33H", "漢\u3000字\r\n"},
      {"A\33K$ \33HB\33K/!\33HC\33K$\x7F\33HD", "A\u3000B\u3000C\u3000D\r\n"},
  };
  for (const auto& [strJob, strText] : kCases) {
    m_printer.DeleteAllPages();
    Print(strJob);
    ASSERT_TRUE(WriteText(m_printer, 0, m_fstrText));
    EXPECT_EQ(ReadText(m_fstrText), strText) << testing::PrintToString(strJob);
  }
}

TEST_F(PrinterExport, APageWithoutTextGivesAnEmptyFile) {
  Print("\33J0001abc");
  ASSERT_TRUE(WriteText(m_printer, 0, m_fstrText));
  EXPECT_EQ(ReadText(m_fstrText), "");
}

TEST_F(PrinterExport, WritesWhateverRandomBytesPrint) {
  Print(MakeRandomPrintJob(1, 8000));
  // Makes sure that the random job printed enough, as the loop would pass without checking
  // anything if there were no pages.
  ASSERT_GT(m_printer.GetPageCount(), 10);
  for (int nPage = 0; nPage < m_printer.GetPageCount(); ++nPage) {
    EXPECT_TRUE(WriteText(m_printer, nPage, m_fstrText)) << nPage;
    EXPECT_TRUE(WritePdf(m_printer, nPage, {}, m_fstrPdf)) << nPage;
  }
}

}  // namespace
