/*
 * Works the printer's dialog through its controls and checks both what it shows and what it does
 * to m_printer. InDialog runs a block of steps while the dialog is open. The answer to a nested
 * dialog or message box is arranged before the click that opens it, because the checks after the
 * click already expect the nested one to be closed. Page numbers count from 1 in the controls and
 * from 0 in the printer.
 */
#include <gmock/gmock.h>

#include "printer/ui/PrinterDialogFixture.h"

namespace {

using testing::ElementsAre;

class PrinterDialog : public PrinterDialogFixture {
 protected:
  // "2/4"
  std::string ShownPage() const {
    // The field must agree with the page that the preview is heading for, which counts from 0. The
    // slash in the result comes from the page count's own text.
    EXPECT_EQ(GetText(m_hwndDialog, kIdPrinterPage),
              std::to_string(CUlvPrinterPreviewWnd::GetTargetPage() + 1));
    return GetText(m_hwndDialog, kIdPrinterPage) + GetText(m_hwndDialog, kIdPrinterPageCount);
  }

  void ChoosePaper(int nIndex) { CUlvDialog::SetComboBoxSel(Item(kIdPaperList), nIndex); }

  // The notice that the printer's memory is full, while it can be seen.
  std::string ShownNotice() const {
    GtkWidget* hstcNotice = Item(kIdPrinterMemoryFull);
    // A hidden label still has its text, so only a mapped one counts as shown.
    return hstcNotice && gtk_widget_get_mapped(hstcNotice)
               ? GetText(m_hwndDialog, kIdPrinterMemoryFull)
               : "";
  }
};

TEST_F(PrinterDialog, PagesUpToTheHeadAndOpensOnTheFirstPage) {
  // The last two form feeds leave the head on a fourth page with nothing on it, and that page
  // counts: a typed 9 is cut down to 4.
  Print("A\fB\f\f");
  // The second opening shows that page 4, where the first one ended, is not remembered.
  for (int nOpening = 0; nOpening < 2; ++nOpening) {
    InDialog([&] {
      EXPECT_EQ(GetText(m_hwndDialog, kIdPrinterName), "PC-PR201");
      EXPECT_EQ(ShownPage(), "1/4");
      Type(m_hwndDialog, kIdPrinterPage, "9");
      EXPECT_EQ(ShownPage(), "4/4");
    });
  }
}

TEST_F(PrinterDialog, ChangesThePaperAndAsksBeforePagesAreLost) {
  InDialog([&] {
    EXPECT_THAT(
        GetItems(m_hwndDialog, kIdPaperList),
        ElementsAre("15 inch continuous", "10 inch continuous", "A4 Portrait", "A4 Landscape",
                    "A5 Portrait", "A5 Landscape", "B4 Portrait", "B4 Landscape", "B5 Portrait",
                    "B5 Landscape", "Postcard Portrait", "Postcard Landscape"));
    EXPECT_FALSE(IsEnabled(m_hwndDialog, kIdPaperCentering));
    ChoosePaper(2);
    EXPECT_EQ(m_printer.GetSelectedPaper(), kPaperA4Portrait);
    Click(m_hwndDialog, kIdPaperCentering);
    EXPECT_EQ(m_printer.m_nPaperX, 0);
  });
  Print("A\fB");
  InDialog([&] {
    Type(m_hwndDialog, kIdPrinterPage, "2");
    // After a refusal the list must go back to the old paper, entry 2, and the preview must stay
    // on page 2.
    ExpectMessageBox("Select Paper", "Delete paper?", kIdCancel);
    ChoosePaper(1);
    EXPECT_EQ(CUlvDialog::GetComboBoxSel(Item(kIdPaperList)), 2);
    EXPECT_EQ(ShownPage(), "2/2");

    ExpectMessageBox("Select Paper", "Delete paper?");
    ChoosePaper(1);
    EXPECT_EQ(m_printer.GetSelectedPaper(), kPaperContinuous10);
    EXPECT_EQ(ShownPage(), "1/1");
  });
}

TEST_F(PrinterDialog, FeedsByPagesLinesAndPointsAndFollowsThePaper) {
  const struct {
    int nUnit;
    int nSpin;
    const char* pszTyped;
    const char* pszAccepted;
    int nDots;
  } kCases[] = {
      {kIdFeedByLine, kIdFeedLineCount, "3", "3", 80},
      {kIdFeedByLine, kIdFeedLineCount, "0", "1", 26},
      {kIdFeedByLine, kIdFeedLineCount, "250", "100", 2666},
      {kIdFeedByPoint, kIdFeedPointCount, "72", "72", 160},
      {kIdFeedByPoint, kIdFeedPointCount, "1000", "999", 2220},
  };
  InDialog([&] {
    for (const auto& feed : kCases) {
      // Puts the head back at the top, as the expected distances are measured from there.
      m_printer.DeleteAllPages();
      WhenDialogOpens([&](GtkWidget* hwndFeed) {
        EXPECT_EQ(GetText(hwndFeed, kIdFeedLineCount), "1");
        EXPECT_EQ(GetText(hwndFeed, kIdFeedPointCount), "12");
        EXPECT_FALSE(IsEnabled(hwndFeed, feed.nSpin));
        Click(hwndFeed, feed.nUnit);
        Type(hwndFeed, feed.nSpin, feed.pszTyped);
        EXPECT_EQ(GetText(hwndFeed, feed.nSpin), feed.pszAccepted);
        Click(hwndFeed, kIdOk);
      });
      Click(m_hwndDialog, kIdPrinterFeed);
      // Continuous paper has 1760 dots to a page, so 2666 dots end on page 1 at 906.
      EXPECT_EQ(m_printer.m_nCurrentPage * 1760 + m_printer.m_nHeadY, feed.nDots);
    }
    m_printer.Initialize();
    m_printer.Reset();
    // With nothing chosen the dialog feeds a whole page. Two of the three answers accept, which
    // leads from page 1 to page 3.
    for (const int nResponse : {kIdOk, kIdCancel, kIdOk}) {
      AnswerDialog(nResponse);
      Click(m_hwndDialog, kIdPrinterFeed);
    }
    EXPECT_EQ(ShownPage(), "3/3");
  });
}

TEST_F(PrinterDialog, DeletesPagesOnlyAfterAConfirmation) {
  Print("A\f\rBB\f\rCCC");
  InDialog([&] {
    Type(m_hwndDialog, kIdPrinterPage, "3");
    // There are two ways to back out: accept the dialog and refuse the question, or cancel the
    // dialog, after which no question is expected.
    AnswerDialog(kIdOk);
    ExpectMessageBox("Delete Paper", "Delete page 3?", kIdCancel);
    Click(m_hwndDialog, kIdPrinterDelete);
    AnswerDialog(kIdCancel);
    Click(m_hwndDialog, kIdPrinterDelete);
    EXPECT_EQ(ShownPage(), "3/3");

    WhenDialogOpens([](GtkWidget* hwndDelete) {
      Type(hwndDelete, kIdDeletePageNo, "2");
      Click(hwndDelete, kIdOk);
    });
    ExpectMessageBox("Delete Paper", "Delete page 2?");
    Click(m_hwndDialog, kIdPrinterDelete);
    ASSERT_EQ(ShownPage(), "2/2");
    // The pages are told apart by the width of their text at 16 dots a character: A has 16, BB 32
    // and CCC 48. Page 2 is gone if 16 and 48 remain.
    EXPECT_EQ(m_printer.m_vectPages[0].front()->m_nCX, 16);
    EXPECT_EQ(m_printer.m_vectPages[1].front()->m_nCX, 48);

    WhenDialogOpens([](GtkWidget* hwndDelete) {
      Click(hwndDelete, kIdDeleteAllPages);
      EXPECT_FALSE(IsEnabled(hwndDelete, kIdDeletePageNo));
      Click(hwndDelete, kIdOk);
    });
    ExpectMessageBox("Delete Paper", "Delete all pages?");
    Click(m_hwndDialog, kIdPrinterDelete);
    EXPECT_EQ(ShownPage(), "1/1");
    // The printer has no pages left, yet the dialog still shows the one under the head as 1/1.
    EXPECT_EQ(m_printer.GetPageCount(), 0);
  });
}

TEST_F(PrinterDialog, ResetKeepsThePagesAndShowsTheFirst) {
  Print("A\fB");
  InDialog([&] {
    Type(m_hwndDialog, kIdPrinterPage, "2");
    for (const int nAnswer : {kIdCancel, kIdOk}) {
      ExpectMessageBox("Printer", "Reset Printer?", nAnswer);
      Click(m_hwndDialog, kIdPrinterReset);
      EXPECT_EQ(ShownPage(), nAnswer == kIdOk ? "1/2" : "2/2");
      // A form feed does not return the head to the left, so after A and B it stands at 32 until
      // the reset.
      EXPECT_EQ(m_printer.m_nHeadX, nAnswer == kIdOk ? 0 : 32);
    }
  });
}

TEST_F(PrinterDialog, OffersOnlyTheExportOptionsThatApply) {
  const auto GetEnabled = [](GtkWidget* hwndOptions) {
    return std::vector{IsEnabled(hwndOptions, kIdCopyZoom), IsEnabled(hwndOptions, kIdCopyBorder),
                       IsEnabled(hwndOptions, kIdCopySprocketHole)};
  };
  // Sprocket holes exist on continuous paper only, so the two papers differ in the third option.
  for (const int nPaper : {kPaperContinuous10, kPaperA5Portrait}) {
    m_printer.SelectPaper(nPaper);
    Print("\f");
    InDialog([&] {
      Type(m_hwndDialog, kIdPrinterPage, "2");
      WhenDialogOpens([&](GtkWidget* hwndOptions) {
        EXPECT_EQ(GetText(hwndOptions, kIdCopyPageNo), "2");
        EXPECT_THAT(GetItems(hwndOptions, kIdCopyZoom), ElementsAre("Same", "1/2", "1/4"));
        EXPECT_THAT(GetEnabled(hwndOptions), ElementsAre(true, true, nPaper == kPaperContinuous10));
        Click(hwndOptions, kIdCopyText);
        EXPECT_THAT(GetEnabled(hwndOptions), ElementsAre(false, false, false));
        Click(hwndOptions, kIdCancel);
      });
      Click(m_hwndDialog, kIdPrinterWrite);
    });
  }
}

TEST_F(PrinterDialog, SaysWhileTheMemoryIsFull) {
  Print("A\fB");
  InDialog([&] { EXPECT_EQ(ShownNotice(), ""); });
  // Lowering the limit to what the pages already use fills the memory without a huge job. Deleting
  // a page then brings the use below the limit again.
  m_printer.m_nMemoryLimit = m_printer.m_nPagesMemory;
  InDialog([&] {
    EXPECT_EQ(ShownNotice(), "The printer's memory is full. Later output was not printed.");
    WhenDialogOpens([](GtkWidget* hwndDelete) {
      Type(hwndDelete, kIdDeletePageNo, "2");
      Click(hwndDelete, kIdOk);
    });
    ExpectMessageBox("Delete Paper", "Delete page 2?");
    Click(m_hwndDialog, kIdPrinterDelete);
    EXPECT_EQ(ShownNotice(), "");
  });
}

}  // namespace
