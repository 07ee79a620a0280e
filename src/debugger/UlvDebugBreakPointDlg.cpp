/*
 * Edits a sorted copy of the breakpoints alongside a list box that shows the same addresses.
 * DlgProc fills both from the caller's set when the dialog opens and writes the copy back when it
 * ends. In between, the button handlers change list and box together, so that row n is always
 * element n, and then update which buttons are enabled. The copy is static, as are the handlers
 * that share it, so only one such dialog can be in use at a time.
 */
#include "debugger/UlvDebugBreakPointDlg.h"

#include <algorithm>
#include <iterator>

#include "debugger/DebugControls.h"
#include "debugger/DebugText.h"

namespace {

constexpr char kAddressCaption[] = "Breakpoint : Address";

GtkWidget* ListBox(GtkWidget* hwndDialog) {
  return CUlvDialog::GetDlgItem(hwndDialog, kIdBreakPointList);
}

}  // namespace

CUlvDebugBreakPointDlg::CUlvDebugBreakPointDlg(GtkWidget* hwndParent) : CUlvDialog(hwndParent) {
  m_listBreakPoint.clear();
}

int CUlvDebugBreakPointDlg::DoModal() {
  return ExecuteDialog(kDialogBreakPoint, m_hwndParent, DlgProc);
}

bool CUlvDebugBreakPointDlg::DlgProc(GtkWidget* hwndDialog, bool bInit, int nDialogID) {
  // The call without bInit comes at the end of the dialog, and is where the edited copy reaches
  // the caller's set.
  if (!bInit) {
    FinalizeBreakPoint();
    return true;
  }
  if (!BuildDialog(hwndDialog, nDialogID)) return false;
  InitializeBreakPoint(hwndDialog);
  SetRemoveEraseButton(hwndDialog);
  // Connected only after the rows are in, so that filling the list box does not run the handlers.
  g_signal_connect(gtk_tree_view_get_selection(GTK_TREE_VIEW(ListBox(hwndDialog))), "changed",
                   G_CALLBACK(OnSelectionChangedSignalBreakPoint), hwndDialog);
  for (const int nID : {kIdBreakPointAdd, kIdBreakPointRemove, kIdBreakPointRemoveAll}) {
    ConnectDlgItem(hwndDialog, nID, "clicked", OnClickedSignalBreakPointOperate);
  }
  return true;
}

void CUlvDebugBreakPointDlg::InitializeBreakPoint(GtkWidget* hwndDialog) {
  // A std::set is walked in ascending order, so the copy starts out sorted, as the lower_bound in
  // OnAddressAdd needs.
  m_listBreakPoint.assign(m_psetBreakPoint->begin(), m_psetBreakPoint->end());
  for (const uint16_t wAddress : m_listBreakPoint) {
    AddListBoxItem(ListBox(hwndDialog), NDebugText::FormatAddress(wAddress));
  }
  NDebugControls::SetAddress(hwndDialog, m_wPC);
}

void CUlvDebugBreakPointDlg::FinalizeBreakPoint() {
  *m_psetBreakPoint = std::set(m_listBreakPoint.begin(), m_listBreakPoint.end());
}

void CUlvDebugBreakPointDlg::SetRemoveEraseButton(GtkWidget* hwndDialog) {
  // Counts the selected rows; there may be several.
  EnableControl(GetDlgItem(hwndDialog, kIdBreakPointRemove),
                GetListBoxSel(ListBox(hwndDialog)) > 0);
  EnableControl(GetDlgItem(hwndDialog, kIdBreakPointRemoveAll), !m_listBreakPoint.empty());
}

void CUlvDebugBreakPointDlg::OnSelectionChangedSignalBreakPoint(GtkTreeSelection*,
                                                                GtkWidget* hwndDialog) {
  // Removing rows can change the selection while a button's handler is still at work. This lock is
  // then not the outermost, and the buttons are left to that handler, which sets them once list
  // and box agree again.
  const CSignalLock lock(hwndDialog);
  if (lock.IsOutermost()) SetRemoveEraseButton(hwndDialog);
}

void CUlvDebugBreakPointDlg::OnClickedSignalBreakPointOperate(GtkWidget* hbtnClicked,
                                                              GtkWidget* hwndDialog) {
  const CSignalLock lock(hwndDialog);
  if (!lock.IsOutermost()) return;
  switch (GetDlgItemID(hwndDialog, hbtnClicked)) {
    case kIdBreakPointAdd:
      return OnAddressAdd(hwndDialog);
    case kIdBreakPointRemove:
      return OnBreakPointRemove(hwndDialog);
    case kIdBreakPointRemoveAll:
      return OnBreakPointErase(hwndDialog);
  }
}

void CUlvDebugBreakPointDlg::OnAddressAdd(GtkWidget* hwndDialog) {
  const std::optional<uint16_t> wAddress = NDebugControls::GetAddress(hwndDialog, kAddressCaption);
  if (!wAddress) return;
  // The first breakpoint not below the new one: either its duplicate or the place to insert. With
  // 1000h and 2000h in the list, 1800h finds 2000h and becomes row 1.
  const auto it = std::ranges::lower_bound(m_listBreakPoint, *wAddress);
  if (it != m_listBreakPoint.end() && *it == *wAddress) {
    ShowResMessageBox(hwndDialog, kAddressCaption, "This address is already registered.");
    return;
  }
  // The row has to be worked out before the insertion below. That leaves the iterator on 2000h,
  // which would by then be row 2.
  InsertListBoxItem(ListBox(hwndDialog), std::distance(m_listBreakPoint.begin(), it),
                    NDebugText::FormatAddress(*wAddress));
  m_listBreakPoint.insert(it, *wAddress);
  SetRemoveEraseButton(hwndDialog);
}

void CUlvDebugBreakPointDlg::OnBreakPointRemove(GtkWidget* hwndDialog) {
  std::vector<int> vectRows;
  if (GetListBoxSel(ListBox(hwndDialog), &vectRows) == 0) return;
  // From the bottom, so that the rows still to go keep their numbers.
  std::ranges::reverse(vectRows);
  for (const int nRow : vectRows) {
    // The same row number serves for the list and the box, so both have to lose it in the same
    // pass.
    m_listBreakPoint.erase(std::next(m_listBreakPoint.begin(), nRow));
    DeleteListBoxItem(ListBox(hwndDialog), nRow);
  }
  FinishRemoval(hwndDialog);
}

void CUlvDebugBreakPointDlg::OnBreakPointErase(GtkWidget* hwndDialog) {
  m_listBreakPoint.clear();
  ClearListBox(ListBox(hwndDialog));
  FinishRemoval(hwndDialog);
}

// The button that was clicked is disabled by this, and cannot keep the focus.
void CUlvDebugBreakPointDlg::FinishRemoval(GtkWidget* hwndDialog) {
  // Has to come after both list and box have changed, since it looks at the selection in one and
  // at whether the other is empty.
  SetRemoveEraseButton(hwndDialog);
  SetControlFocus(GetDlgItem(hwndDialog, kIdOk));
}
