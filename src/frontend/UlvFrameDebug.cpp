// The commands of the Debug menu, and the debug panel's place in the window.

#include <algorithm>

#include "debugger/UlvDebugBreakPointDlg.h"
#include "debugger/UlvDebugDisAssembleDlg.h"
#include "debugger/UlvDebugDumpDlg.h"
#include "debugger/UlvDebugWnd.h"
#include "debugger/UlvDebugWriteRamDlg.h"
#include "frontend/UlvFrame.h"
#include "frontend/Ulvane.h"
#include "toolkit/UlvResource.h"

namespace {

// Runs the debugger from the menu and from the panel's buttons. Both ways end in
// OnDebugMenuCommand, which asks IsDebugCommandAllowed before it calls a helper. The state lives
// in CPC88: m_nDebugExecMode tells which CPU is debugged, m_bDebugStopped whether the machine
// stands still, and UpdateDebugWnd brings panel and title into line after a change.
// SwitchDebugging adds the panel when debugging starts and removes it when debugging ends.
// OnMenuSelectCallback goes by this list, so an id missing from it would be sent to
// OnSystemMenuCommand.
constexpr unsigned kDebugCommands[] = {
    kMenuDebugMain,        kMenuDebugSub,   kMenuDebugExecute,    kMenuDebugStep,
    kMenuDebugTrace,       kMenuDebugStep2, kMenuDebugLog,        kMenuDebugWriteRam,
    kMenuDebugDisAssemble, kMenuDebugDump,  kMenuDebugBreakPoint,
};

void RunOrStop() {
  // One command serves both ways: it stops a running machine and sets a stopped one going.
  CPC88::SetDebugStop(!CPC88::m_bDebugStopped);
  CUlvane::ResetExecuteCounter();
  CUlvFrame::UpdateDebugWnd();
}

void Step(int nStepMode) {
  CPC88::DebugExecuteStepTrace(nStepMode);
  // The machine may be running once the call returns; the counter then starts afresh, as it does
  // in RunOrStop.
  if (!CPC88::m_bDebugStopped) CUlvane::ResetExecuteCounter();
  CUlvFrame::UpdateDebugWnd();
}

void SwitchLog() {
  // The log pointer is itself the on/off state, and the menu's tick goes by it too.
  if (CUlvane::m_pfDebugLog) {
    CUlvane::EndDebugLog();
  } else {
    CUlvane::StartDebugLog();
  }
}

void EditBreakPoints(GtkWidget* hwndParent) {
  const CUlvane::CSoundPause pause;
  CUlvDebugBreakPointDlg dlg(hwndParent);
  // The dialog edits the machine's own set through a pointer. The temporary breakpoint is
  // therefore taken out first and put back only after DoModal, or it would be listed among the
  // user's own.
  CPC88::RemoveTmpBreakPoint();
  CUlvDebugBreakPointDlg::m_wPC = CPC88::m_wDebugPC;
  CUlvDebugBreakPointDlg::m_psetBreakPoint = &CPC88::GetBreakPoints();
  dlg.DoModal();
  CPC88::RestoreTmpBreakPoint();
}

// Dialog needs a constructor that takes the parent window, a static m_pZ80A and a DoModal.
template <typename Dialog>
void ShowMemory(GtkWidget* hwndParent) {
  const CUlvane::CSoundPause pause;
  Dialog dlg(hwndParent);
  Dialog::m_pZ80A = CPC88::GetDebugAdapter();
  dlg.DoModal();
}

void ExportRam(GtkWidget* hwndParent) {
  using Dialog = CUlvDebugWriteRamDlg;
  const CUlvane::CSoundPause pause;
  Dialog dlg(hwndParent);
  // Only the debugged CPU's own memory is ticked to begin with.
  if (CPC88::m_nDebugExecMode == CPC88::kDebugMain) {
    Dialog::m_bWriteSubRam = false;
  } else {
    Dialog::m_bWriteMainRam0 = Dialog::m_bWriteMainRam1 = false;
    Dialog::m_bWriteFastTVRam = Dialog::m_bWriteSlowTVRam = false;
    Dialog::m_bWriteGVRam0 = Dialog::m_bWriteGVRam1 = Dialog::m_bWriteGVRam2 = false;
  }
  Dialog::m_bFastTVRamUse = CPC88Z80Main::m_bFastTVRamUse;
  Dialog::m_bSubSystemDisable = CPC88Z80Main::m_bSubSystemDisable;
  // The choices come back in the dialog class's static members, and are acted on only after OK.
  if (dlg.DoModal() != kIdOk) return;

  if (!CUlvane::WriteRam(Dialog::m_bWriteMainRam0, Dialog::m_bWriteMainRam1,
                         Dialog::m_bWriteFastTVRam, Dialog::m_bWriteSlowTVRam,
                         Dialog::m_bWriteGVRam0, Dialog::m_bWriteGVRam1, Dialog::m_bWriteGVRam2,
                         Dialog::m_bWriteSubRam, Dialog::m_bWriteExRam0, Dialog::m_bWriteExRam1)) {
    CUlvDialog::ShowResMessageBox(hwndParent, "Export RAM", "An error occurred while writing.");
  }
}

}  // namespace

CUlvDebugWnd CUlvFrame::m_debugwnd;

bool CUlvFrame::IsDebugCommand(unsigned nID) { return std::ranges::count(kDebugCommands, nID) > 0; }

// OnDebugMenuCommand refuses a command by this answer, and CheckMenuCommandState starts from it
// when it greys the items.
bool CUlvFrame::IsDebugCommandAllowed(unsigned nID) {
  switch (nID) {
    case kMenuDebugMain:
    case kMenuDebugLog:
      return true;
    case kMenuDebugSub:
      return !CPC88Z80Main::m_bSubSystemDisable;
    case kMenuDebugExecute:
    case kMenuDebugBreakPoint:
      // Stopping the machine and editing breakpoints must work while it runs, so being in a debug
      // mode is enough.
      return IsDebugging();
    default:
      return IsDebugStopped();
  }
}

void CUlvFrame::OnDebugMenuCommand(unsigned nID) {
  // Greyed items are not enough of a guard: accelerators pass whatever an item's sensitivity, and
  // the panel's buttons do not go through the menu at all.
  if (!IsDebugCommandAllowed(nID)) return;
  switch (nID) {
    case kMenuDebugMain:
      return SwitchDebugging(CPC88::kDebugMain);
    case kMenuDebugSub:
      return SwitchDebugging(CPC88::kDebugSub);
    case kMenuDebugExecute:
      return RunOrStop();
    case kMenuDebugStep:
      return Step(CPC88::kStep);
    case kMenuDebugTrace:
      return Step(CPC88::kTrace);
    case kMenuDebugStep2:
      return Step(CPC88::kStep2);
    case kMenuDebugLog:
      return SwitchLog();
    case kMenuDebugWriteRam:
      return ExportRam(m_hWnd.get());
    case kMenuDebugDisAssemble:
      ShowMemory<CUlvDebugDisAssembleDlg>(m_hWnd.get());
      // The listing has overwritten the text of the current instruction.
      return CPC88::UpdateMnemonic();
    case kMenuDebugDump:
      return ShowMemory<CUlvDebugDumpDlg>(m_hWnd.get());
    case kMenuDebugBreakPoint:
      return EditBreakPoints(m_hWnd.get());
  }
}

void CUlvFrame::OnClickedSignalDebugButton(GtkButton*, gpointer pCommandID) {
  // The id travels in the pointer value itself, packed by ShowDebugPanel, so there is nothing to
  // free.
  OnDebugMenuCommand(GPOINTER_TO_UINT(pCommandID));
}

void CUlvFrame::SwitchDebugging(int nMode) {
  // Both flags must be worked out before SetDebugExecMode changes the mode they compare with. From
  // no debugging to kDebugMain only bStart is true and the panel appears; kDebugMain chosen again
  // sets bEnd and returns to kDebugNone; from kDebugMain to kDebugSub neither is true and the
  // panel stays.
  const bool bStart = !IsDebugging();
  const bool bEnd = nMode == CPC88::m_nDebugExecMode;
  CPC88::SetDebugExecMode(bEnd ? CPC88::kDebugNone : nMode);
  CUlvane::OutputDebugLog(bStart ? CPC88::kLogStart : bEnd ? CPC88::kLogEnd : CPC88::kLogChangeCpu);
  CUlvane::ResetExecuteCounter();

  if (bStart) ShowDebugPanel();
  if (bEnd) RemoveDebugPanel();
  // GTK answers a request for too small a size with the smallest that fits.
  if (bStart || bEnd) gtk_window_resize(GTK_WINDOW(m_hWnd.get()), 1, 1);
  UpdateDebugWnd();
}

void CUlvFrame::ShowDebugPanel() {
  CUlvDebugWnd::Create(m_hWnd.get(), m_pUlvk);
  // Read only after Create, which makes the buttons. The panel is new each time debugging starts,
  // so its signals are connected anew.
  const std::pair<GtkWidget*, unsigned> aButton[] = {{CUlvDebugWnd::m_hbtnStep, kMenuDebugStep},
                                                     {CUlvDebugWnd::m_hbtnTrace, kMenuDebugTrace},
                                                     {CUlvDebugWnd::m_hbtnStep2, kMenuDebugStep2}};
  for (const auto& [hbtn, nID] : aButton) {
    g_signal_connect(hbtn, "clicked", G_CALLBACK(OnClickedSignalDebugButton),
                     GUINT_TO_POINTER(nID));
  }
  gtk_box_pack_start(GTK_BOX(m_hwndVBox), CUlvDebugWnd::m_hWnd, FALSE, FALSE, 0);
  // The gtk_widget_show_all in Create does not reach a widget that is added later.
  gtk_widget_show(CUlvDebugWnd::m_hWnd);
}

void CUlvFrame::RemoveDebugPanel() {
  // Taken out of the box while m_hWnd still names the panel, before Destroy.
  gtk_container_remove(GTK_CONTAINER(m_hwndVBox), CUlvDebugWnd::m_hWnd);
  CUlvDebugWnd::Destroy();
}

void CUlvFrame::UpdateDebugWnd() {
  CUlvDebugWnd::UpdateDebugWnd();
  // ShowFrequency tests for the opposite, so the two never compete for the title.
  if (!m_hWnd || !IsDebugStopped()) return;
  const std::string gstrTitle = NUlvResource::FormatResStr(
      "Ulvane - DEBUG<%s>", CPC88::m_nDebugExecMode == CPC88::kDebugMain ? "MainCPU" : "SubCPU");
  gtk_window_set_title(GTK_WINDOW(m_hWnd.get()), gstrTitle.c_str());
}
