// Asks how far to feed the printer's paper. The constructor restores the defaults; the caller reads
// the choices after DoModal has returned kIdOk.

#pragma once

#include "toolkit/UlvDialog.h"

class CUlvPrinterPaperFeedDlg : public CUlvDialog {
 public:
  // In the order of the radio buttons.
  enum EUnit { kUnitPage, kUnitLine, kUnitPoint };
  static constexpr int kPointsPerLine = 12;

  explicit CUlvPrinterPaperFeedDlg(GtkWidget* hwndParent);

  int DoModal() override;

  static inline int m_nPaperFeedUnit;
  static inline int m_nLineFeedCount;
  static inline int m_nPointFeedCount;

 private:
  static constexpr int kMaxLines = 100;
  static constexpr int kMaxPoints = 999;

  static bool DlgProc(GtkWidget* hwndDialog, bool bInit, int nDialogID);
  static void SetChildren(GtkWidget* hwndDialog);
  static void OnFeedUnitChange(GtkWidget* hbtnRadio, GtkWidget* hwndDialog);
  static void OnLineFeedCountChange(GtkWidget* hwndSpin, GtkWidget* hwndDialog);
  static void OnPointFeedCountChange(GtkWidget* hwndSpin, GtkWidget* hwndDialog);
};
