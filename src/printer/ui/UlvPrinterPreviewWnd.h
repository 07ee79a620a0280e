// The preview in the printer's dialog: one page, at 18, 36, 72, 144 or 288 pixels to the inch.
//   left button, Page Down    zoom in        arrow keys         scroll by a step
//   right button, Page Up     zoom out       Ctrl + arrow keys  scroll to the edge

#pragma once

#include <gtk/gtk.h>

#include "printer/ParallelPrinter.h"

class CUlvPrinterPreviewWnd {
 public:
  virtual ~CUlvPrinterPreviewWnd() = default;

  static bool Create(GtkWidget* hwndContainer, GtkWidget* pScrolledWindow);
  static bool Destroy();

  static inline CParallelPrinter* m_pTargetPrinter = nullptr;
};
