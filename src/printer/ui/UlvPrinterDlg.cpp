/*
 * Runs the printer's dialog through static functions that share one target printer and one preview
 * window. DoModal sets the target before it starts the dialog, since the dialog procedure and the
 * handlers read it. The procedure builds the controls, creates the preview, fills the controls and
 * only then connects the signals. From there a handler that changes the printer or the preview
 * ends with SetChildren, which reads the state back into the controls and can rebuild the page.
 * Writing a page to a file skips that step, as it changes nothing shown.
 */
#include "printer/ui/UlvPrinterDlg.h"

#include <algorithm>

#include "printer/ui/UlvPrinterCopyDlg.h"
#include "printer/ui/UlvPrinterExport.h"
#include "printer/ui/UlvPrinterPaperDelDlg.h"
#include "printer/ui/UlvPrinterPaperFeedDlg.h"
#include "printer/ui/UlvPrinterSpin.h"
#include "toolkit/UlvFileDlg.h"
#include "toolkit/UlvUtility.h"

namespace {

using NUlvResource::GetResStr;

struct SPaperName {
  EPaper ePaper;
  const char* pszName;
};
constexpr SPaperName kPaperNames[] = {
    {kPaperContinuous10, "10 inch continuous"},
    {kPaperContinuous15, "15 inch continuous"},
    {kPaperA5Portrait, "A5 Portrait"},
    {kPaperA5Landscape, "A5 Landscape"},
    {kPaperA4Portrait, "A4 Portrait"},
    {kPaperA4Landscape, "A4 Landscape"},
    {kPaperA3Portrait, "A3 Portrait"},
    {kPaperA3Landscape, "A3 Landscape"},
    {kPaperB5Portrait, "B5 Portrait"},
    {kPaperB5Landscape, "B5 Landscape"},
    {kPaperB4Portrait, "B4 Portrait"},
    {kPaperB4Landscape, "B4 Landscape"},
    {kPaperPostcardPortrait, "Postcard Portrait"},
    {kPaperPostcardLandscape, "Postcard Landscape"},
};

// A code that is not in the table gives an empty name. SetPaperControls still adds a row for it,
// so the rows keep matching the printer's paper indexes.
const char* GetPaperName(int nPaper) {
  for (const auto& [ePaper, pszName] : kPaperNames) {
    if (ePaper == nPaper) return GetResStr(pszName);
  }
  return "";
}

struct SFileType {
  const char* pszTitle;
  const char* pszFilter;
  const char* pszExtension;
};
constexpr SFileType kPdfFile = {"Write PDF", "PDF(pdf)|*.pdf||", "pdf"};
constexpr SFileType kTextFile = {"Write Text", "Text(txt)|*.txt||", "txt"};

// The caption is a resource key that is looked up here, but the question must come already looked
// up, because it may have a page number in it. Any answer other than OK counts as a refusal.
bool Confirm(GtkWidget* hwndDialog, const char* pszCaption, const std::string& gstrQuestion) {
  return CUlvDialog::ShowMessageBox(hwndDialog, 0, kButtonsOkCancel, GetResStr(pszCaption),
                                    gstrQuestion) == kIdOk;
}

// For a handler that needs only the dialog.
template <void (*Handler)(GtkWidget* hwndDialog)>
void OnSignal(GtkWidget* /*hwndItem*/, GtkWidget* hwndDialog) {
  Handler(hwndDialog);
}

}  // namespace

int CUlvPrinterDlg::DoModal() {
  // The target is static because the handlers are, so only one of these dialogs can run at a time:
  // a second would turn the handlers of the first to its own printer.
  m_pTargetPrinter = m_pPrinter;
  return ExecuteDialog(kDialogPrinter, m_hwndParent, DlgProc);
}

bool CUlvPrinterDlg::DlgProc(GtkWidget* hwndDialog, bool bInit, int nDialogID) {
  // The preview is static and outlives the dialog, so its window has to be destroyed on the
  // closing call.
  if (!bInit) {
    m_wndPreview.Destroy();
    return true;
  }
  if (!BuildDialog(hwndDialog, nDialogID)) return false;
  m_wndPreview.m_pTargetPrinter = m_pTargetPrinter;
  m_wndPreview.Create(GetDlgItem(hwndDialog, kIdPreviewContainer),
                      GetDlgItem(hwndDialog, kIdPreviewScroller));
  // The preview must have its printer and its window by now, because SetChildren sets its target
  // page. No handler is connected yet, so this first fill calls none of them.
  SetChildren(hwndDialog, true, false);
  ConnectDlgItem(hwndDialog, kIdPaperList, "changed", OnSignal<DoPrinterPaper>);
  ConnectDlgItem(hwndDialog, kIdPaperCentering, "toggled", OnSignal<DoPrinterPaperCenter>);
  ConnectDlgItem(hwndDialog, kIdPrinterPage, "value_changed", OnSignal<DoPrinterPage>);
  for (const int nID : {kIdPrinterWrite, kIdPrinterDelete, kIdPrinterFeed, kIdPrinterReset}) {
    ConnectDlgItem(hwndDialog, nID, "clicked", OnClickedSignalPrinterOperate);
  }
  return true;
}

// Setting a control calls its handler, which finds nothing to change; so no signal lock is needed.
void CUlvPrinterDlg::SetChildren(GtkWidget* hwndDialog, bool bFirstPage, bool bRebuild) {
  SetStaticText(GetDlgItem(hwndDialog, kIdPrinterName),
                NUlvResource::GetParallelDeviceNameFromID(m_pTargetPrinter->GetDeviceID()));
  SetPaperControls(hwndDialog);
  ShowControl(GetDlgItem(hwndDialog, kIdPrinterMemoryFull), m_pTargetPrinter->IsMemoryFull());

  const int nPages = m_pTargetPrinter->GetShownPageCount();
  // The target page may lie past the end after a deletion: with 4 pages left, index 4 becomes 3.
  // std::clamp needs an upper bound that is not below the lower one, so this relies on at least
  // one page being shown.
  const int nPage = bFirstPage ? 0 : std::clamp(m_wndPreview.GetTargetPage(), 0, nPages - 1);
  // The preview gets its page before the spin control does. In the other order DoPrinterPage would
  // find two different pages and start another SetChildren inside this one.
  m_wndPreview.SetTargetPage(nPage);
  NUlvPrinterSpin::Set(GetDlgItem(hwndDialog, kIdPrinterPage), nPage + 1, nPages);
  SetStaticText(GetDlgItem(hwndDialog, kIdPrinterPageCount), NUlvUtility::FormatStr("/%d", nPages));
  if (bRebuild) m_wndPreview.RebuildPage();
}

void CUlvPrinterDlg::SetPaperControls(GtkWidget* hwndDialog) {
  GtkWidget* hwndList = GetDlgItem(hwndDialog, kIdPaperList);
  // The list is filled once, while it is empty; later calls only move the selection. Its rows
  // follow the printer's paper index, which DoPrinterPaper needs to turn a row back into a paper.
  // If no paper matches the selected one, row 0 is chosen.
  const bool bFill = GetComboBoxItemCount(hwndList) == 0;
  int nSelected = 0;
  for (int nIndex = 0; nIndex < m_pTargetPrinter->GetSelectablePaperCount(); ++nIndex) {
    const int nPaper = m_pTargetPrinter->GetSelectablePaper(nIndex);
    if (bFill) AddComboBoxItem(hwndList, GetPaperName(nPaper));
    if (nPaper == m_pTargetPrinter->GetSelectedPaper()) nSelected = nIndex;
  }
  SetComboBoxSel(hwndList, nSelected);

  GtkWidget* hbtnCentering = GetDlgItem(hwndDialog, kIdPaperCentering);
  EnableControl(hbtnCentering, m_pTargetPrinter->IsAblePaperCentering());
  SetCheckButtonChecked(hbtnCentering, m_pTargetPrinter->IsPaperCentering());
}

void CUlvPrinterDlg::OnClickedSignalPrinterOperate(GtkWidget* hbtnClicked, GtkWidget* hwndDialog) {
  switch (GetDlgItemID(hwndDialog, hbtnClicked)) {
    case kIdPrinterWrite:
      return DoPrinterCopy(hwndDialog);
    case kIdPrinterDelete:
      return DoPrinterPaperDelete(hwndDialog);
    case kIdPrinterFeed:
      return DoPrinterPaperFeed(hwndDialog);
    case kIdPrinterReset:
      return DoPrinterReset(hwndDialog);
  }
}

void CUlvPrinterDlg::DoPrinterPaper(GtkWidget* hwndDialog) {
  const int nPaper =
      m_pTargetPrinter->GetSelectablePaper(GetComboBoxSel(GetDlgItem(hwndDialog, kIdPaperList)));
  // The tests run in order, so SelectPaper is reached only for a different paper and, if there are
  // pages, only after the user agrees to lose them. On Cancel bChanged is false, and SetChildren
  // puts the list back on the old paper without a rebuild.
  const bool bChanged = nPaper != 0 && nPaper != m_pTargetPrinter->GetSelectedPaper() &&
                        (m_pTargetPrinter->GetPageCount() == 0 ||
                         Confirm(hwndDialog, "Select Paper", GetResStr("Delete paper?"))) &&
                        m_pTargetPrinter->SelectPaper(nPaper);
  if (bChanged) m_wndPreview.ChangePaper();
  SetChildren(hwndDialog, bChanged, bChanged);
}

void CUlvPrinterDlg::DoPrinterPaperCenter(GtkWidget* hwndDialog) {
  const bool bCentering = IsCheckButtonChecked(GetDlgItem(hwndDialog, kIdPaperCentering));
  if (!m_pTargetPrinter->IsAblePaperCentering()) return;
  // When SetChildren sets the check box, both values are equal and the handler ends here.
  if (bCentering == m_pTargetPrinter->IsPaperCentering()) return;
  m_pTargetPrinter->SetPaperCentering(bCentering);
  SetChildren(hwndDialog, false, true);
}

void CUlvPrinterDlg::DoPrinterPage(GtkWidget* hwndDialog) {
  GtkWidget* hwndSpin = GetDlgItem(hwndDialog, kIdPrinterPage);
  // The spin control counts from 1 and the preview from 0, so a 3 in the control means page index
  // 2.
  const int nPage = NUlvPrinterSpin::Get(hwndSpin, m_pTargetPrinter->GetShownPageCount()) - 1;
  if (nPage == m_wndPreview.GetTargetPage()) return;
  m_wndPreview.SetTargetPage(nPage);
  SetChildren(hwndDialog, false, true);
}

void CUlvPrinterDlg::DoPrinterCopy(GtkWidget* hwndDialog) {
  CUlvPrinterCopyDlg dialog(hwndDialog);
  // The copy dialog starts on the previewed page. The page it hands back also counts from 0 and
  // goes to the export functions as it is.
  dialog.m_nPageCount = m_pTargetPrinter->GetShownPageCount();
  dialog.m_nCopyPageNo = m_wndPreview.GetTargetPage();
  dialog.m_bExistSheetFeeder = m_pTargetPrinter->m_bCutSheet;
  if (dialog.DoModal() != kIdOk) return;

  const SFileType& type = dialog.m_bCopyMetafile ? kPdfFile : kTextFile;
  CUlvFileDlg fileDialog(hwndDialog, false, GetResStr(type.pszTitle), GetResStr(type.pszFilter),
                         type.pszExtension);
  if (fileDialog.DoModal() != kIdOk) return;

  const std::string fstrPath = fileDialog.GetFileName(0);
  const int nPage = dialog.m_nCopyPageNo;
  const NUlvPrinterExport::SPdfOptions options = {dialog.m_nZoomOut, dialog.m_bDrawBorder,
                                                  dialog.m_bDrawSprocketHole};
  const bool bWritten =
      dialog.m_bCopyMetafile
          ? NUlvPrinterExport::WritePdf(*m_pTargetPrinter, nPage, options, fstrPath)
          : NUlvPrinterExport::WriteText(*m_pTargetPrinter, nPage, fstrPath);
  if (!bWritten)
    ShowResMessageBox(hwndDialog, "Printing Image", "An error occurred while writing.");
}

void CUlvPrinterDlg::DoPrinterPaperDelete(GtkWidget* hwndDialog) {
  CUlvPrinterPaperDelDlg dialog(hwndDialog);
  dialog.m_nPageCount = m_pTargetPrinter->GetShownPageCount();
  dialog.m_nDelPageNo = m_wndPreview.GetTargetPage();
  if (dialog.DoModal() != kIdOk) return;

  // The question shows the page counted from 1: index 2 is asked about as page 3, while DeletePage
  // gets the 2.
  const std::string gstrQuestion =
      dialog.m_bDelAllPages
          ? GetResStr("Delete all pages?")
          : NUlvResource::FormatResStr("Delete page %d?", dialog.m_nDelPageNo + 1);
  if (!Confirm(hwndDialog, "Delete Paper", gstrQuestion)) return;
  if (dialog.m_bDelAllPages) {
    m_pTargetPrinter->DeleteAllPages();
  } else {
    m_pTargetPrinter->DeletePage(dialog.m_nDelPageNo);
  }
  SetChildren(hwndDialog, false, true);
}

void CUlvPrinterDlg::DoPrinterPaperFeed(GtkWidget* hwndDialog) {
  CUlvPrinterPaperFeedDlg dialog(hwndDialog);
  if (dialog.DoModal() != kIdOk) return;
  // PaperFeed takes a number of pages when its first argument is true and of points when it is
  // false, so lines are multiplied out into points.
  switch (dialog.m_nPaperFeedUnit) {
    case CUlvPrinterPaperFeedDlg::kUnitPage:
      m_pTargetPrinter->PaperFeed(true, 1);
      break;
    case CUlvPrinterPaperFeedDlg::kUnitLine:
      m_pTargetPrinter->PaperFeed(false, dialog.m_nLineFeedCount * dialog.kPointsPerLine);
      break;
    case CUlvPrinterPaperFeedDlg::kUnitPoint:
      m_pTargetPrinter->PaperFeed(false, dialog.m_nPointFeedCount);
      break;
  }
  // Feeding can move the printer to another page. The preview follows, because SetChildren without
  // bFirstPage keeps the target set here as long as it is in range.
  m_wndPreview.SetTargetPage(m_pTargetPrinter->m_nCurrentPage);
  SetChildren(hwndDialog, false, true);
}

void CUlvPrinterDlg::DoPrinterReset(GtkWidget* hwndDialog) {
  if (!Confirm(hwndDialog, "Printer", GetResStr("Reset Printer?"))) return;
  m_pTargetPrinter->Reset();
  SetChildren(hwndDialog, true, true);
}
