// The drawing area that shows the emulated screen. A timeout at the frame rate drives the screen
// drawer and repaints the area when the picture has changed.

#pragma once

#include <gtk/gtk.h>

#include "toolkit/UlvHolders.h"

class CUlvane;

class CUlvView {
 public:
  ~CUlvView() { Destroy(); }

  // Makes m_hWnd, for the caller to pack, and starts the frame timeout, which runs until the widget
  // is destroyed. The view holds its own reference to the widget; the caller need take none. False
  // when there is a view already.
  static bool Create(GtkWidget* hwndParent, CUlvane& app);
  // Drops that reference; false when there is no view.
  static bool Destroy();

  // Makes a new frame rate take effect.
  static void RestartTimer();
  // Brings the drawer's bitmaps up to date; true when the picture to be shown has changed.
  static bool UpdateFrame();
  static void DrawWindow();

  static inline GtkWidget* m_hWnd = nullptr;

 private:
  static gboolean OnExposeEvent(GtkWidget* hwnd, GdkEventExpose* pEvent, gpointer pData);
  static void OnDestroySignal(GtkWidget* hwnd, gpointer pData);
  static gboolean TimeOutCallback(gpointer pData);

  static inline CMainLoopSource m_nTimeOutID;
  static inline TObjectPtr<GdkGC> m_pGC;
  static inline THolder<GdkRgbCmap, gdk_rgb_cmap_free> m_rgbcmap;
  // Which of the two bitmaps the last frame showed.
  static inline bool m_bVABShown = false;
};
