/*
 * Runs the dialog on static members, which the static callbacks share and the caller reads
 * afterwards. Each handler stores its control's value and then calls SetChildren, which writes the
 * whole state back to the controls and enables those that apply to the chosen form. The state is
 * therefore the single source of what the dialog shows, and a new option needs a member, a handler
 * and a step in SetChildren.
 */
#include "printer/ui/UlvPrinterCopyDlg.h"

#include "printer/ui/UlvPrinterSpin.h"

namespace {

// In the order of the radio buttons.
enum EContent { kContentPdf, kContentText };

// The index is the number of halvings kept in m_nZoomOut, so 2 stands for 1/4; keep the order.
constexpr const char* kZoomNames[] = {"Same", "1/2", "1/4"};

}  // namespace

CUlvPrinterCopyDlg::CUlvPrinterCopyDlg(GtkWidget* hwndParent) : CUlvDialog(hwndParent) {
  m_nCopyPageNo = 0;
  m_nPageCount = 1;
  m_bCopyMetafile = true;
  m_nZoomOut = 0;
  m_bDrawBorder = true;
  m_bDrawSprocketHole = true;
  m_bExistSheetFeeder = false;
}

int CUlvPrinterCopyDlg::DoModal() {
  return ExecuteDialog(kDialogPrinterCopy, m_hwndParent, DlgProc);
}

bool CUlvPrinterCopyDlg::DlgProc(GtkWidget* hwndDialog, bool bInit, int nDialogID) {
  if (!bInit) return true;
  if (!BuildDialog(hwndDialog, nDialogID)) return false;
  // The list must be filled before SetChildren can select an entry in it.
  for (const char* pszName : kZoomNames) {
    AddComboBoxItem(GetDlgItem(hwndDialog, kIdCopyZoom), NUlvResource::GetResStr(pszName));
  }
  // Comes before the handlers are connected, so that filling in the first values does not run
  // them.
  SetChildren(hwndDialog);
  ConnectDlgItem(hwndDialog, kIdCopyPageNo, "value_changed", OnPageNoChange);
  ConnectDlgItem(hwndDialog, kIdCopyPdf, "toggled", OnDataTypeChange);
  ConnectDlgItem(hwndDialog, kIdCopyText, "toggled", OnDataTypeChange);
  ConnectDlgItem(hwndDialog, kIdCopyZoom, "changed", OnZoomOutChange);
  ConnectDlgItem(hwndDialog, kIdCopyBorder, "toggled", OnBorderChange);
  ConnectDlgItem(hwndDialog, kIdCopySprocketHole, "toggled", OnSprocketHoleChange);
  return true;
}

void CUlvPrinterCopyDlg::SetChildren(GtkWidget* hwndDialog) {
  // The user counts pages from 1: page 0 is shown as 1, and OnPageNoChange takes the 1 off again.
  NUlvPrinterSpin::Set(GetDlgItem(hwndDialog, kIdCopyPageNo), m_nCopyPageNo + 1, m_nPageCount);
  SetRadioButtonSel(GetDlgItem(hwndDialog, kIdCopyPdf),
                    m_bCopyMetafile ? kContentPdf : kContentText);

  GtkWidget* hwndZoom = GetDlgItem(hwndDialog, kIdCopyZoom);
  EnableControl(hwndZoom, m_bCopyMetafile);
  SetComboBoxSel(hwndZoom, m_nZoomOut);

  GtkWidget* hbtnBorder = GetDlgItem(hwndDialog, kIdCopyBorder);
  EnableControl(hbtnBorder, m_bCopyMetafile);
  SetCheckButtonChecked(hbtnBorder, m_bDrawBorder);

  GtkWidget* hbtnHoles = GetDlgItem(hwndDialog, kIdCopySprocketHole);
  // Holes need both a PDF and continuous paper; the tick itself is kept while the box is disabled.
  EnableControl(hbtnHoles, m_bCopyMetafile && !m_bExistSheetFeeder);
  SetCheckButtonChecked(hbtnHoles, m_bDrawSprocketHole);
}

void CUlvPrinterCopyDlg::OnPageNoChange(GtkWidget* hwndSpin, GtkWidget* hwndDialog) {
  m_nCopyPageNo = NUlvPrinterSpin::Get(hwndSpin, m_nPageCount) - 1;
  SetChildren(hwndDialog);
}

void CUlvPrinterCopyDlg::OnDataTypeChange(GtkWidget* hbtnRadio, GtkWidget* hwndDialog) {
  // Switching radio buttons toggles two of them, and the one that went off has nothing to tell.
  if (!IsCheckButtonChecked(hbtnRadio)) return;
  m_bCopyMetafile = GetRadioButtonSel(hbtnRadio) == kContentPdf;
  SetChildren(hwndDialog);
}

void CUlvPrinterCopyDlg::OnZoomOutChange(GtkWidget* hwndCombo, GtkWidget* hwndDialog) {
  // Keeps the index within 0 to 2, even if the combo box reports no selection as a negative
  // number.
  m_nZoomOut = std::clamp<int>(GetComboBoxSel(hwndCombo), 0, std::size(kZoomNames) - 1);
  SetChildren(hwndDialog);
}

void CUlvPrinterCopyDlg::OnBorderChange(GtkWidget* hbtnCheck, GtkWidget* hwndDialog) {
  m_bDrawBorder = IsCheckButtonChecked(hbtnCheck);
  SetChildren(hwndDialog);
}

void CUlvPrinterCopyDlg::OnSprocketHoleChange(GtkWidget* hbtnCheck, GtkWidget* hwndDialog) {
  m_bDrawSprocketHole = IsCheckButtonChecked(hbtnCheck);
  SetChildren(hwndDialog);
}
