#include "printer/ui/UlvPrinterPaperFeedDlg.h"

#include "printer/ui/UlvPrinterSpin.h"

CUlvPrinterPaperFeedDlg::CUlvPrinterPaperFeedDlg(GtkWidget* hwndParent) : CUlvDialog(hwndParent) {
  m_nPaperFeedUnit = kUnitPage;
  m_nLineFeedCount = 1;
  m_nPointFeedCount = kPointsPerLine;
}

int CUlvPrinterPaperFeedDlg::DoModal() {
  return ExecuteDialog(kDialogPrinterPaperFeed, m_hwndParent, DlgProc);
}

bool CUlvPrinterPaperFeedDlg::DlgProc(GtkWidget* hwndDialog, bool bInit, int nDialogID) {
  if (!bInit) return true;
  if (!BuildDialog(hwndDialog, nDialogID)) return false;
  SetChildren(hwndDialog);
  for (const int nID : {kIdFeedByPage, kIdFeedByLine, kIdFeedByPoint}) {
    ConnectDlgItem(hwndDialog, nID, "toggled", OnFeedUnitChange);
  }
  ConnectDlgItem(hwndDialog, kIdFeedLineCount, "value_changed", OnLineFeedCountChange);
  ConnectDlgItem(hwndDialog, kIdFeedPointCount, "value_changed", OnPointFeedCountChange);
  return true;
}

void CUlvPrinterPaperFeedDlg::SetChildren(GtkWidget* hwndDialog) {
  SetRadioButtonSel(GetDlgItem(hwndDialog, kIdFeedByPage), m_nPaperFeedUnit);
  NUlvPrinterSpin::Set(GetDlgItem(hwndDialog, kIdFeedLineCount), m_nLineFeedCount, kMaxLines,
                       m_nPaperFeedUnit == kUnitLine);
  NUlvPrinterSpin::Set(GetDlgItem(hwndDialog, kIdFeedPointCount), m_nPointFeedCount, kMaxPoints,
                       m_nPaperFeedUnit == kUnitPoint);
}

void CUlvPrinterPaperFeedDlg::OnFeedUnitChange(GtkWidget* hbtnRadio, GtkWidget* hwndDialog) {
  if (!IsCheckButtonChecked(hbtnRadio)) return;
  m_nPaperFeedUnit = GetRadioButtonSel(hbtnRadio);
  SetChildren(hwndDialog);
}

void CUlvPrinterPaperFeedDlg::OnLineFeedCountChange(GtkWidget* hwndSpin, GtkWidget* hwndDialog) {
  m_nLineFeedCount = NUlvPrinterSpin::Get(hwndSpin, kMaxLines);
  SetChildren(hwndDialog);
}

void CUlvPrinterPaperFeedDlg::OnPointFeedCountChange(GtkWidget* hwndSpin, GtkWidget* hwndDialog) {
  m_nPointFeedCount = NUlvPrinterSpin::Get(hwndSpin, kMaxPoints);
  SetChildren(hwndDialog);
}
