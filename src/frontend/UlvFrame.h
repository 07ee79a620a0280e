// The main window: the menu bar, the emulated screen and, while a CPU is debugged, the debug panel.
// It also takes the host's keyboard. Each job has a source file, named in the headings below.

#pragma once

#include <gtk/gtk.h>

class CUlvane;

class CUlvFrame {
 public:
  // The window: UlvFrame.cpp

  // False when there is a window already.
  static bool Create(CUlvane& app);
  static bool Destroy();
  // Shows the effective clock rate in the title.
  static void ShowFrequency(double dMHz);

  // Commands: UlvFrameCommands.cpp, UlvFrameDebug.cpp

  static void OnSystemMenuCommand(unsigned nID);
  static void OnImageMenuCommand(unsigned nID);
  static void OnHelpMenuCommand(unsigned nID);
  static void OnDebugMenuCommand(unsigned nID);
  static void UpdateDebugWnd();

  // The keyboard: UlvFrameKeyboard.cpp

  static void UpdateAllKeyMatrics();
  static bool IsPressedESC();

  static inline GtkWidget* m_hWnd = nullptr;
};
