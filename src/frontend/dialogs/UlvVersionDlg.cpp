/*
 * Shows the About box. Once the controls are built, the version is appended to the text its label
 * already holds, so the words before it come from the dialog itself.
 */
#include "frontend/dialogs/UlvVersionDlg.h"

int CUlvVersionDlg::DoModal() { return ExecuteDialog(kDialogVersion, m_hwndParent, DlgProc); }

bool CUlvVersionDlg::DlgProc(GtkWidget* hwndDialog, bool bInit, int nDialogID) {
  if (!bInit) return true;
  if (!BuildDialog(hwndDialog, nDialogID)) return false;
  SetVersion(hwndDialog);
  return true;
}

void CUlvVersionDlg::SetVersion(GtkWidget* hwndDialog) {
  GtkWidget* hstcVersion = GetDlgItem(hwndDialog, kIdVersionText);
  std::string gstrText;
  GetStaticText(hstcVersion, gstrText);
  SetStaticText(hstcVersion, gstrText + NUlvResource::GetVersion());
}
