// The printer's dialog: the choice of paper, a preview of the printed pages, and the buttons that
// write a page to a file, delete pages, feed the paper and reset the printer.
// The caller pauses the printer while the dialog runs, so only the dialog changes the pages.

#pragma once

#include <gtk/gtk.h>

#include "printer/ParallelPrinter.h"
#include "printer/ui/UlvPrinterPreviewWnd.h"
#include "toolkit/UlvDialog.h"

class CUlvPrinterDlg : public CUlvDialog {
 public:
  explicit CUlvPrinterDlg(CParallelPrinter* pPrinter) : CUlvDialog(nullptr), m_pPrinter(pPrinter) {}

  int DoModal() override;

 private:
  static bool DlgProc(GtkWidget* hwndDialog, bool bInit, int nDialogID);
  static void SetChildren(GtkWidget* hwndDialog, bool bFirstPage, bool bRebuild);
  static void SetPaperControls(GtkWidget* hwndDialog);
  static void OnClickedSignalPrinterOperate(GtkWidget* hbtnClicked, GtkWidget* hwndDialog);

  static void DoPrinterPaper(GtkWidget* hwndDialog);
  static void DoPrinterPaperCenter(GtkWidget* hwndDialog);
  static void DoPrinterPage(GtkWidget* hwndDialog);
  static void DoPrinterCopy(GtkWidget* hwndDialog);
  static void DoPrinterPaperDelete(GtkWidget* hwndDialog);
  static void DoPrinterPaperFeed(GtkWidget* hwndDialog);
  static void DoPrinterReset(GtkWidget* hwndDialog);

  static inline CParallelPrinter* m_pTargetPrinter = nullptr;
  static inline CUlvPrinterPreviewWnd m_wndPreview;

  CParallelPrinter* m_pPrinter;
};
