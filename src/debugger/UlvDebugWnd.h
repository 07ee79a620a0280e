// The panel under the emulated screen while a CPU is debugged: the current instruction beside the
// three step buttons, and three lines of registers. It only shows the machine's state; the main
// window packs it, shows it and gives the buttons their commands.

#pragma once

#include <gtk/gtk.h>

#include "toolkit/UlvHolders.h"

class CUlvane;

class CUlvDebugWnd {
 public:
  // All null while there is no panel.
  static inline GtkWidget* m_hWnd = nullptr;
  static inline GtkWidget* m_hstcMnemonic = nullptr;
  static inline GtkWidget* m_hstcRegister = nullptr;
  static inline GtkWidget* m_hbtnStep = nullptr;
  static inline GtkWidget* m_hbtnTrace = nullptr;
  static inline GtkWidget* m_hbtnStep2 = nullptr;

  ~CUlvDebugWnd() { Destroy(); }

  // False if there is a panel already. It depends on neither argument.
  static bool Create(GtkWidget* hwndParent = nullptr, CUlvane* pApplication = nullptr);
  // False if there is none. A panel also ends with the window that it is packed in.
  static bool Destroy();
  static void UpdateDebugWnd();

 private:
  static void BuildInstructionLine();
  static void UpdateMnemonic(GtkWidget* hstcLabel);
  static void UpdateRegister(GtkWidget* hstcLabel);
  static gboolean TimeOutCallback(gpointer);
  static void OnDestroySignal();

  // Keeps m_hWnd alive while it is in no container.
  static inline TObjectPtr<GtkWidget> m_pBox;
  static inline GtkWidget* m_hwndHBox = nullptr;
  static inline CMainLoopSource m_nTimeOutID;
};
