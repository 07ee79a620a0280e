// The window itself: its making, its title and its end.

#include "frontend/UlvFrame.h"

#include "frontend/Ulvane.h"
#include "toolkit/UlvResource.h"

// Builds the window around one reference held in m_hWnd: a vertical box takes the menu's own box
// on top and the screen view below, which gets all spare room. A call while m_hWnd is set changes
// nothing and returns false. Destroy only gives that reference up; the real taking down is done by
// OnDestroySignal once GTK destroys the widget, and it clears the child pointers and ends the main
// loop.
bool CUlvFrame::Create(CUlvane& app) {
  if (m_hWnd) return false;
  m_pUlvk = &app;
  m_hWnd = HoldObject(gtk_window_new(GTK_WINDOW_TOPLEVEL));
  GtkWidget* hwnd = m_hWnd.get();
  if (!hwnd) return false;

  // Set before ReloadMenu, which takes a CSignalLock on this window; OnDestroySignal erases the
  // entry.
  CUlvDialog::m_mapSignalLockCounters[hwnd] = 0;
  gtk_window_set_title(GTK_WINDOW(hwnd), NUlvResource::GetResStr("Ulvane"));
  // Must come before the window is realized, or OnRealizeSignal would not run to start the input
  // method.
  ConnectSignals();
  StartKeyboard();

  m_hwndVBox = gtk_vbox_new(FALSE, 0);
  m_hwndMenuBox = gtk_vbox_new(FALSE, 0);
  ReloadMenu();
  gtk_box_pack_start(GTK_BOX(m_hwndVBox), m_hwndMenuBox, FALSE, FALSE, 0);
  CUlvView::Create(hwnd, app);
  gtk_box_pack_start(GTK_BOX(m_hwndVBox), CUlvView::m_hWnd, TRUE, TRUE, 0);
  gtk_container_add(GTK_CONTAINER(hwnd), m_hwndVBox);

  gtk_widget_show_all(hwnd);
  m_bHaveFocus = true;
  return true;
}

void CUlvFrame::ConnectSignals() {
  const std::pair<const char*, GCallback> aHandler[] = {
      {"destroy", G_CALLBACK(OnDestroySignal)},
      {"realize", G_CALLBACK(OnRealizeSignal)},
      {"unrealize", G_CALLBACK(OnUnrealizeSignal)},
      {"delete_event", G_CALLBACK(OnDeleteEvent)},
      {"key_press_event", G_CALLBACK(OnKeyPressEvent)},
      {"key_release_event", G_CALLBACK(OnKeyReleaseEvent)},
      {"focus_in_event", G_CALLBACK(OnFocusInEvent)},
      {"focus_out_event", G_CALLBACK(OnFocusOutEvent)},
  };
  for (const auto& [pszSignal, pHandler] : aHandler) {
    g_signal_connect(m_hWnd.get(), pszSignal, pHandler, nullptr);
  }
  gtk_widget_add_events(m_hWnd.get(), GDK_KEY_PRESS_MASK | GDK_KEY_RELEASE_MASK);
}

bool CUlvFrame::Destroy() { return std::exchange(m_hWnd, nullptr) != nullptr; }

void CUlvFrame::ShowFrequency(double dMHz) {
  // With 7.987 and boost on, the untranslated title reads "Ulvane - 7.99MHz<B>".
  if (!m_hWnd || IsDebugStopped()) return;
  const std::string gstrTitle =
      NUlvResource::FormatResStr("Ulvane - %4.2lfMHz%s", dMHz, CUlvane::m_bBoostMode ? "<B>" : "");
  gtk_window_set_title(GTK_WINDOW(m_hWnd.get()), gstrTitle.c_str());
}

// FALSE lets GTK go on to destroy the window, which leads to OnDestroySignal.
gboolean CUlvFrame::OnDeleteEvent(GtkWidget*, GdkEvent*, gpointer) { return FALSE; }

void CUlvFrame::OnDestroySignal(GtkWidget* hwnd, gpointer) {
  m_nTimeOutID.Reset();
  CUlvView::Destroy();
  m_pItemFactory.reset();
  m_hwndMenuBar = nullptr;
  m_pAccelGroup = nullptr;
  m_hwndMenuBox = nullptr;
  m_hwndVBox = nullptr;
  CUlvDialog::m_mapSignalLockCounters.erase(hwnd);
  // At level 0 no main loop is running, and gtk_main_quit would have nothing to end.
  if (gtk_main_level() > 0) gtk_main_quit();
}
