/*
 * Keeps the user's choice of memory areas in static flags, with one table tying each check button
 * to its flag and default. The constructor resets the flags, SetChildren copies them to the
 * buttons, and each toggle copies a button's state back. The flags therefore stay readable after
 * the dialog has closed, until another object is constructed.
 */
#include "debugger/UlvDebugWriteRamDlg.h"

namespace {

struct SChoice {
  int nID;
  // A reference, so that the constant table can still change the flag it refers to.
  bool& bWrite;
  bool bDefault;
};

constexpr SChoice kChoices[] = {
    {kIdWriteMainRam0, CUlvDebugWriteRamDlg::m_bWriteMainRam0, true},
    {kIdWriteMainRam1, CUlvDebugWriteRamDlg::m_bWriteMainRam1, true},
    {kIdWriteFastTVRam, CUlvDebugWriteRamDlg::m_bWriteFastTVRam, false},
    {kIdWriteSlowTVRam, CUlvDebugWriteRamDlg::m_bWriteSlowTVRam, false},
    {kIdWriteGVRam0, CUlvDebugWriteRamDlg::m_bWriteGVRam0, true},
    {kIdWriteGVRam1, CUlvDebugWriteRamDlg::m_bWriteGVRam1, true},
    {kIdWriteGVRam2, CUlvDebugWriteRamDlg::m_bWriteGVRam2, true},
    {kIdWriteSubRam, CUlvDebugWriteRamDlg::m_bWriteSubRam, true},
    {kIdWriteExRam0, CUlvDebugWriteRamDlg::m_bWriteExRam0, false},
    {kIdWriteExRam1, CUlvDebugWriteRamDlg::m_bWriteExRam1, false},
};

}  // namespace

CUlvDebugWriteRamDlg::CUlvDebugWriteRamDlg(GtkWidget* hwndParent) : CUlvDialog(hwndParent) {
  for (const SChoice& choice : kChoices) {
    choice.bWrite = choice.bDefault;
  }
  m_bFastTVRamUse = true;
  m_bSubSystemDisable = false;
}

int CUlvDebugWriteRamDlg::DoModal() {
  return ExecuteDialog(kDialogDebugWriteRam, m_hwndParent, DlgProc);
}

bool CUlvDebugWriteRamDlg::DlgProc(GtkWidget* hwndDialog, bool bInit, int nDialogID) {
  if (!bInit) return true;
  // The text VRAM in use is exported as part of main RAM 1, so it is the other that is offered.
  const unsigned nMask = m_bFastTVRamUse ? kMaskSlowTVRam : kMaskFastTVRam;
  if (!BuildDialog(hwndDialog, nDialogID, nMask)) return false;
  SetChildren(hwndDialog);
  for (const SChoice& choice : kChoices) {
    // Connected after SetChildren, because GTK also emits "toggled" when the program changes a
    // tick.
    ConnectDlgItem(hwndDialog, choice.nID, "toggled", OnToggledSignalWriteRam);
  }
  return true;
}

void CUlvDebugWriteRamDlg::SetChildren(GtkWidget* hwndDialog) {
  for (const SChoice& choice : kChoices) {
    SetCheckButtonChecked(GetDlgItem(hwndDialog, choice.nID), choice.bWrite);
  }
  // This only disables the button: m_bWriteSubRam keeps its value, and the tick still shows it.
  EnableControl(GetDlgItem(hwndDialog, kIdWriteSubRam), !m_bSubSystemDisable);
}

void CUlvDebugWriteRamDlg::OnToggledSignalWriteRam(GtkWidget* hbtnToggled, GtkWidget* hwndDialog) {
  OnWriteRamChange(hwndDialog, GetDlgItemID(hwndDialog, hbtnToggled));
}

void CUlvDebugWriteRamDlg::OnWriteRamChange(GtkWidget* hwndDialog, int nID) {
  for (const SChoice& choice : kChoices) {
    // The flag takes the button's present state instead of being flipped, so the two cannot drift
    // apart. An ID that is not in the table changes nothing.
    if (choice.nID == nID) choice.bWrite = IsCheckButtonChecked(GetDlgItem(hwndDialog, nID));
  }
}
