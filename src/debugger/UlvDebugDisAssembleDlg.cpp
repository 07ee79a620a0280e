/*
 * Shows a modal listing of instructions that the user can refresh. DlgProc builds the dialog,
 * prepares its controls with the address in PC and makes the first listing, and the refresh button
 * then repeats that last step. kListing goes to both steps, so they agree on controls and limits.
 */
#include "debugger/UlvDebugDisAssembleDlg.h"

#include "debugger/DebugControls.h"
#include "debugger/DebugText.h"

namespace {

constexpr NDebugControls::SListing kListing = {
    .nCountID = kIdDisAssembleCount,
    .nListingID = kIdDisAssembleListing,
    .nDefaultCount = 16,
    .nMaxCount = 999,
    .pszAddressCaption = "Disassemble : Address",
    .pszCountCaption = "Disassemble : Line Count",
    .pList = NDebugText::ListInstructions,
};

}  // namespace

int CUlvDebugDisAssembleDlg::DoModal() {
  return ExecuteDialog(kDialogDisAssemble, m_hwndParent, DlgProc);
}

bool CUlvDebugDisAssembleDlg::DlgProc(GtkWidget* hwndDialog, bool bInit, int nDialogID) {
  if (!bInit) return true;
  if (!BuildDialog(hwndDialog, nDialogID)) return false;
  SetChildren(hwndDialog);
  DoDisAssemble(hwndDialog);
  // The lambda captures nothing and reaches the CPU through the static m_pZ80A, which must stay
  // valid while the dialog is open.
  ConnectDlgItem(hwndDialog, kIdDisAssembleRefresh, "clicked",
                 [](GtkWidget*, GtkWidget* hwndRoot) { DoDisAssemble(hwndRoot); });
  return true;
}

void CUlvDebugDisAssembleDlg::SetChildren(GtkWidget* hwndDialog) {
  NDebugControls::PrepareListing(hwndDialog, kListing, *m_pZ80A->RegPC());
}

void CUlvDebugDisAssembleDlg::DoDisAssemble(GtkWidget* hwndDialog) {
  NDebugControls::RefreshListing(hwndDialog, kListing, *m_pZ80A);
}
