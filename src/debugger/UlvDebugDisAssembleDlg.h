// The dialog that lists the instructions from an address on, at first from PC.

#pragma once

#include "cpu/Z80Adapter.h"
#include "toolkit/UlvDialog.h"

class CUlvDebugDisAssembleDlg : public CUlvDialog {
 public:
  // The stopped CPU; to be set between construction and DoModal.
  static inline CZ80Adapter* m_pZ80A = nullptr;

  explicit CUlvDebugDisAssembleDlg(GtkWidget* hwndParent) : CUlvDialog(hwndParent) {
    m_pZ80A = nullptr;
  }
  int DoModal() override;

 private:
  static bool DlgProc(GtkWidget* hwndDialog, bool bInit, int nDialogID);
  static void SetChildren(GtkWidget* hwndDialog);
  static void DoDisAssemble(GtkWidget* hwndDialog);
};
