// The dialog that adds and removes breakpoints. It works on a copy, and writes that back however
// the dialog is ended: there is no Cancel.

#pragma once

#include <cstdint>
#include <list>
#include <set>

#include "toolkit/UlvDialog.h"

class CUlvDebugBreakPointDlg : public CUlvDialog {
 public:
  // To be set before DoModal: the address to offer, and the breakpoints to edit.
  static inline uint16_t m_wPC = 0;
  static inline std::set<uint16_t>* m_psetBreakPoint = nullptr;

  explicit CUlvDebugBreakPointDlg(GtkWidget* hwndParent);
  int DoModal() override;

 private:
  static bool DlgProc(GtkWidget* hwndDialog, bool bInit, int nDialogID);
  static void InitializeBreakPoint(GtkWidget* hwndDialog);
  static void FinalizeBreakPoint();
  static void SetRemoveEraseButton(GtkWidget* hwndDialog);

  static void OnSelectionChangedSignalBreakPoint(GtkTreeSelection*, GtkWidget* hwndDialog);
  static void OnClickedSignalBreakPointOperate(GtkWidget* hbtnClicked, GtkWidget* hwndDialog);
  static void OnAddressAdd(GtkWidget* hwndDialog);
  static void OnBreakPointRemove(GtkWidget* hwndDialog);
  static void OnBreakPointErase(GtkWidget* hwndDialog);
  static void FinishRemoval(GtkWidget* hwndDialog);

  // Ascending, like the rows of the list box.
  static inline std::list<uint16_t> m_listBreakPoint;
};
