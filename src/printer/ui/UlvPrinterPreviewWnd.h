// The preview in the printer's dialog: one page, at 18, 36, 72, 144 or 288 pixels to the inch.
//   left button, Page Down    zoom in        arrow keys         scroll by a step
//   right button, Page Up     zoom out       Ctrl + arrow keys  scroll to the edge

#pragma once

#include <gtk/gtk.h>

#include "printer/ParallelPrinter.h"
#include "toolkit/UlvHolders.h"

class CUlvPrinterPreviewWnd {
 public:
  virtual ~CUlvPrinterPreviewWnd() = default;

  // Shows m_pTargetPrinter's first page at the smallest zoom, in a container that lies within the
  // scrolled window.
  static bool Create(GtkWidget* hwndContainer, GtkWidget* pScrolledWindow);
  // False if there was no preview.
  static bool Destroy();

  static int GetTargetPage() { return m_nTargetPage; }
  // Like any change in the printer, this shows only after RebuildPage.
  static void SetTargetPage(int nPage) { m_nTargetPage = nPage; }
  static void RebuildPage();
  // Takes on the size of a new paper, at the smallest zoom.
  static void ChangePaper();

  static inline CParallelPrinter* m_pTargetPrinter = nullptr;

 private:
  static int DotsToPixels(int nDots);
  static TObjectPtr<GdkPixmap> CreateCurPagePixmap(int& nCX, int& nCY);
  // Sizes the preview for the zoom, and brings this point of the paper to the middle of the view.
  static void AdjustPreviewSize(int nX, int nY);
  static void Preview2Print(int& nX, int& nY);
  // By one level, around a point given in the preview's pixels.
  static void Zoom(int nStep, int nX, int nY);
  static void Paint();

  static GtkAdjustment* GetHorzAdjustment();
  static GtkAdjustment* GetVertAdjustment();

  static gboolean OnExposeEvent(GtkWidget*, GdkEventExpose*, gpointer);
  static gboolean OnFocusInEvent(GtkWidget* hwndArea, GdkEventFocus*, gpointer);
  static gboolean OnFocusOutEvent(GtkWidget* hwndArea, GdkEventFocus*, gpointer);
  static gboolean OnButtonPressEvent(GtkWidget*, GdkEventButton* pEvent, gpointer);
  static gboolean OnKeyPressEvent(GtkWidget*, GdkEventKey* pEvent, gpointer);

  // Both exist, or neither.
  static inline TObjectPtr<GtkWidget> m_hWnd;
  static inline TObjectPtr<GtkWidget> m_pScrolledWindow;

  static inline int m_nTargetPage = 0;
  static inline int m_nZoom = 0;
  static inline int m_cxPreview = 1;
  static inline int m_cyPreview = 1;

  static inline TObjectPtr<GdkPixmap> m_ppmpCurPage;
  static inline int m_nCurPageWidth = 0;
  static inline int m_nCurPageHeight = 0;
};
