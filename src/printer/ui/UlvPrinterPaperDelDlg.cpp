#include "printer/ui/UlvPrinterPaperDelDlg.h"

#include "printer/ui/UlvPrinterSpin.h"

namespace {

// In the order of the radio buttons.
enum ETarget { kTargetOnePage, kTargetAllPages };

}  // namespace

CUlvPrinterPaperDelDlg::CUlvPrinterPaperDelDlg(GtkWidget* hwndParent) : CUlvDialog(hwndParent) {
  m_bDelAllPages = false;
  m_nDelPageNo = 0;
  m_nPageCount = 1;
}

int CUlvPrinterPaperDelDlg::DoModal() {
  return ExecuteDialog(kDialogPrinterPaperDel, m_hwndParent, DlgProc);
}

bool CUlvPrinterPaperDelDlg::DlgProc(GtkWidget* hwndDialog, bool bInit, int nDialogID) {
  if (!bInit) return true;
  if (!BuildDialog(hwndDialog, nDialogID)) return false;
  SetChildren(hwndDialog);
  ConnectDlgItem(hwndDialog, kIdDeleteOnePage, "toggled", OnTargetChange);
  ConnectDlgItem(hwndDialog, kIdDeleteAllPages, "toggled", OnTargetChange);
  ConnectDlgItem(hwndDialog, kIdDeletePageNo, "value_changed", OnPageNoChange);
  return true;
}

void CUlvPrinterPaperDelDlg::SetChildren(GtkWidget* hwndDialog) {
  SetRadioButtonSel(GetDlgItem(hwndDialog, kIdDeleteOnePage),
                    m_bDelAllPages ? kTargetAllPages : kTargetOnePage);
  NUlvPrinterSpin::Set(GetDlgItem(hwndDialog, kIdDeletePageNo), m_nDelPageNo + 1, m_nPageCount,
                       !m_bDelAllPages);
}

void CUlvPrinterPaperDelDlg::OnTargetChange(GtkWidget* hbtnRadio, GtkWidget* hwndDialog) {
  if (!IsCheckButtonChecked(hbtnRadio)) return;
  m_bDelAllPages = GetRadioButtonSel(hbtnRadio) == kTargetAllPages;
  SetChildren(hwndDialog);
}

void CUlvPrinterPaperDelDlg::OnPageNoChange(GtkWidget* hwndSpin, GtkWidget* hwndDialog) {
  m_nDelPageNo = NUlvPrinterSpin::Get(hwndSpin, m_nPageCount) - 1;
  SetChildren(hwndDialog);
}
