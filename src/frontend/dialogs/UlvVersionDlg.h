// The About box.

#pragma once

#include "toolkit/UlvDialog.h"

class CUlvVersionDlg : public CUlvDialog {
 public:
  using CUlvDialog::CUlvDialog;
  int DoModal() override;

 private:
  static bool DlgProc(GtkWidget* hwndDialog, bool bInit, int nDialogID);
  // Needs the built controls, and only one call per dialog: each appends the version again.
  static void SetVersion(GtkWidget* hwndDialog);
};
