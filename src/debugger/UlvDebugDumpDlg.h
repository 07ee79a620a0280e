// The dialog that lists the bytes from an address on, at first from HL.

#pragma once

#include "cpu/Z80Adapter.h"
#include "toolkit/UlvDialog.h"

class CUlvDebugDumpDlg : public CUlvDialog {
 public:
  // The stopped CPU; to be set between construction and DoModal.
  static inline CZ80Adapter* m_pZ80A = nullptr;

  explicit CUlvDebugDumpDlg(GtkWidget* hwndParent) : CUlvDialog(hwndParent) { m_pZ80A = nullptr; }
  int DoModal() override;

 private:
  static bool DlgProc(GtkWidget* hwndDialog, bool bInit, int nDialogID);
  static void SetChildren(GtkWidget* hwndDialog);
  static void DoDump(GtkWidget* hwndDialog);
};
