// Asks which printed page to write to a file, and in what form. The constructor restores the
// defaults; the caller then sets the page, the page count and the kind of paper, and reads the
// choices after DoModal has returned kIdOk.

#pragma once

#include "toolkit/UlvDialog.h"

class CUlvPrinterCopyDlg : public CUlvDialog {
 public:
  explicit CUlvPrinterCopyDlg(GtkWidget* hwndParent);

  int DoModal() override;

  static inline int m_nCopyPageNo;  // from 0
  static inline int m_nPageCount;
  static inline bool m_bCopyMetafile;  // a PDF, or else text
  static inline int m_nZoomOut;        // how many times the size is halved
  static inline bool m_bDrawBorder;
  static inline bool m_bDrawSprocketHole;
  static inline bool m_bExistSheetFeeder;  // the paper is cut sheets, which have no holes

 private:
  static bool DlgProc(GtkWidget* hwndDialog, bool bInit, int nDialogID);
  static void SetChildren(GtkWidget* hwndDialog);
  static void OnPageNoChange(GtkWidget* hwndSpin, GtkWidget* hwndDialog);
  static void OnDataTypeChange(GtkWidget* hbtnRadio, GtkWidget* hwndDialog);
  static void OnZoomOutChange(GtkWidget* hwndCombo, GtkWidget* hwndDialog);
  static void OnBorderChange(GtkWidget* hbtnCheck, GtkWidget* hwndDialog);
  static void OnSprocketHoleChange(GtkWidget* hbtnCheck, GtkWidget* hwndDialog);
};
