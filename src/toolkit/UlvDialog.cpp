// Modal loops, the message box, and the maps that lead from an id to its control.

#include "toolkit/UlvDialog.h"

#include "toolkit/UlvHolders.h"

CUlvDialog::CSignalLock::CSignalLock(GtkWidget* hwndWindow)
    : m_hwndWindow(hwndWindow), m_bOutermost(++m_mapSignalLockCounters[hwndWindow] <= 1) {}

CUlvDialog::CSignalLock::~CSignalLock() {
  // The handler may have destroyed its window, and the counter with it.
  const auto it = m_mapSignalLockCounters.find(m_hwndWindow);
  if (it != m_mapSignalLockCounters.end()) --it->second;
}

int CUlvDialog::ExecuteDialog(int nDialogID, GtkWidget* hwndParent, DialogProc pDialogProc) {
  const TObjectPtr<GtkWidget> pDialog = HoldObject(gtk_dialog_new());
  if (!pDialog) return GTK_RESPONSE_NONE;
  GtkWidget* hwndDialog = pDialog.get();
  m_mapSignalLockCounters[hwndDialog] = 0;
  const int nResponse = pDialogProc(hwndDialog, true, nDialogID)
                            ? ExecuteModalLoop(hwndDialog, hwndParent)
                            : GTK_RESPONSE_NONE;
  pDialogProc(hwndDialog, false, nDialogID);
  gtk_widget_destroy(hwndDialog);
  m_mapSignalLockCounters.erase(hwndDialog);
  return nResponse;
}

int CUlvDialog::ExecuteModalLoop(GtkWidget* hwndDialog, GtkWidget* hwndParent) {
  const TObjectPtr<GtkWidget> pDialog = HoldObject(hwndDialog);
  // Otherwise a click on the parent, which takes no input now, could raise it over the dialog.
  gtk_window_set_transient_for(GTK_WINDOW(hwndDialog), GTK_WINDOW(hwndParent));
  ++m_nModalCounter;
  const int nResponse = gtk_dialog_run(GTK_DIALOG(hwndDialog));
  gtk_widget_hide(hwndDialog);
  --m_nModalCounter;
  return nResponse;
}

void CUlvDialog::EndDialog(GtkWidget* hwndDialog, int nResponse) {
  gtk_dialog_response(GTK_DIALOG(hwndDialog), nResponse);
}

void CUlvDialog::OnClickedSignalFinishButton(GtkButton* pButton, gpointer pRoot) {
  GtkWidget* hwndRoot = GTK_WIDGET(pRoot);
  EndDialog(hwndRoot, GetDlgItemID(hwndRoot, GTK_WIDGET(pButton)));
}

int CUlvDialog::ShowMessageBox(GtkWidget* hwndParent, int nType, int nButtons,
                               const std::string& gstrCaption, const std::string& gstrText) {
  m_nMessageBoxType = nType | nButtons;
  m_gstrMessageBoxCaption = gstrCaption;
  m_gstrMessageBoxText = gstrText;
  return ExecuteDialog(kDialogMessageBox, hwndParent, MessageBoxDlgProc);
}

int CUlvDialog::ShowResMessageBox(GtkWidget* hwndParent, const char* pszCaption,
                                  const char* pszText, int nButtons) {
  return ShowMessageBox(hwndParent, 0, nButtons, NUlvResource::GetResStr(pszCaption),
                        NUlvResource::GetResStr(pszText));
}

bool CUlvDialog::MessageBoxDlgProc(GtkWidget* hwndDialog, bool bInit, int nDialogID) {
  if (!bInit) return true;
  if (!BuildDialog(hwndDialog, nDialogID, m_nMessageBoxType)) return false;
  gtk_window_set_title(GTK_WINDOW(hwndDialog), m_gstrMessageBoxCaption.c_str());
  SetStaticText(GetDlgItem(hwndDialog, kIdMessageText), m_gstrMessageBoxText);
  return true;
}

void CUlvDialog::RegisterRoot(GtkWidget* hwndRoot) {
  if (!m_mapDialog.try_emplace(hwndRoot).second) return;
  // Otherwise a later widget at the same address would inherit controls that no longer exist.
  g_signal_connect(hwndRoot, "destroy", G_CALLBACK(CleanupDialog), nullptr);
}

void CUlvDialog::RegisterDlgItem(GtkWidget* hwndRoot, GtkWidget* hwndItem, int nID) {
  const auto it = m_mapDialog.find(hwndRoot);
  if (it == m_mapDialog.end()) return;
  it->second.mapItems[nID] = hwndItem;
  it->second.mapIDs[hwndItem] = nID;
}

GtkWidget* CUlvDialog::GetDlgItem(GtkWidget* hwndRoot, int nID) {
  const auto it = m_mapDialog.find(hwndRoot);
  if (it == m_mapDialog.end() || !it->second.mapItems.contains(nID)) return nullptr;
  return it->second.mapItems.at(nID);
}

int CUlvDialog::GetDlgItemID(GtkWidget* hwndRoot, GtkWidget* hwndItem) {
  const auto it = m_mapDialog.find(hwndRoot);
  if (it == m_mapDialog.end() || !it->second.mapIDs.contains(hwndItem)) return 0;
  return it->second.mapIDs.at(hwndItem);
}

void CUlvDialog::CleanupDialog(GtkWidget* hwndRoot) { m_mapDialog.erase(hwndRoot); }

void CUlvDialog::ConnectDlgItem(GtkWidget* hwndRoot, int nID, const char* pszSignal,
                                void (*pHandler)(GtkWidget* hwndItem, GtkWidget* hwndRoot)) {
  if (GtkWidget* hwndItem = GetDlgItem(hwndRoot, nID)) {
    g_signal_connect(hwndItem, pszSignal, G_CALLBACK(pHandler), hwndRoot);
  }
}
