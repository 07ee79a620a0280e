/*
 * Shows a modal listing of memory bytes, starting with the address in HL, that the user can
 * refresh. The first listing and each press of the button run the same DoDump, which takes its
 * control IDs, limits and text function from kListing.
 */
#include "debugger/UlvDebugDumpDlg.h"

#include "debugger/DebugControls.h"
#include "debugger/DebugText.h"

namespace {

constexpr NDebugControls::SListing kListing = {
    .nCountID = kIdDumpCount,
    .nListingID = kIdDumpListing,
    .nDefaultCount = 256,
    .nMaxCount = 4096,
    .pszAddressCaption = "Dump : Address",
    .pszCountCaption = "Dump : Byte Count",
    .pList = NDebugText::ListBytes,
};

}  // namespace

int CUlvDebugDumpDlg::DoModal() { return ExecuteDialog(kDialogDump, m_hwndParent, DlgProc); }

bool CUlvDebugDumpDlg::DlgProc(GtkWidget* hwndDialog, bool bInit, int nDialogID) {
  if (!bInit) return true;
  if (!BuildDialog(hwndDialog, nDialogID)) return false;
  SetChildren(hwndDialog);
  // DoDump passes no address on, so the controls must have been prepared by SetChildren before it
  // runs.
  DoDump(hwndDialog);
  ConnectDlgItem(hwndDialog, kIdDumpRefresh, "clicked",
                 [](GtkWidget*, GtkWidget* hwndRoot) { DoDump(hwndRoot); });
  return true;
}

void CUlvDebugDumpDlg::SetChildren(GtkWidget* hwndDialog) {
  NDebugControls::PrepareListing(hwndDialog, kListing, *m_pZ80A->RegHL());
}

void CUlvDebugDumpDlg::DoDump(GtkWidget* hwndDialog) {
  NDebugControls::RefreshListing(hwndDialog, kListing, *m_pZ80A);
}
