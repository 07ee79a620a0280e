// Asks which of the printer's pages to delete. The constructor restores the defaults; the caller
// then sets the page and the page count, and reads the choices after DoModal has returned kIdOk.

#pragma once

#include "toolkit/UlvDialog.h"

class CUlvPrinterPaperDelDlg : public CUlvDialog {
 public:
  explicit CUlvPrinterPaperDelDlg(GtkWidget* hwndParent);

  int DoModal() override;

  static inline bool m_bDelAllPages;
  static inline int m_nDelPageNo;  // from 0
  static inline int m_nPageCount;

 private:
  static bool DlgProc(GtkWidget* hwndDialog, bool bInit, int nDialogID);
  static void SetChildren(GtkWidget* hwndDialog);
  static void OnTargetChange(GtkWidget* hbtnRadio, GtkWidget* hwndDialog);
  static void OnPageNoChange(GtkWidget* hwndSpin, GtkWidget* hwndDialog);
};
