// The dialog in which the user ticks the areas of memory to export. It writes nothing itself: the
// caller reads the choices once DoModal has returned kIdOk.

#pragma once

#include "toolkit/UlvDialog.h"

class CUlvDebugWriteRamDlg : public CUlvDialog {
 public:
  // The constructor gives all of these their defaults; the caller may then change them.
  static inline bool m_bWriteMainRam0;
  static inline bool m_bWriteMainRam1;
  static inline bool m_bWriteFastTVRam;
  static inline bool m_bWriteSlowTVRam;
  static inline bool m_bWriteGVRam0;
  static inline bool m_bWriteGVRam1;
  static inline bool m_bWriteGVRam2;
  static inline bool m_bWriteSubRam;
  static inline bool m_bWriteExRam0;
  static inline bool m_bWriteExRam1;
  // The state of the machine, which decides what is offered.
  static inline bool m_bFastTVRamUse;
  static inline bool m_bSubSystemDisable;

  explicit CUlvDebugWriteRamDlg(GtkWidget* hwndParent);
  int DoModal() override;

 private:
  static bool DlgProc(GtkWidget* hwndDialog, bool bInit, int nDialogID);
  static void SetChildren(GtkWidget* hwndDialog);
  static void OnToggledSignalWriteRam(GtkWidget* hbtnToggled, GtkWidget* hwndDialog);
  static void OnWriteRamChange(GtkWidget* hwndDialog, int nID);
};
