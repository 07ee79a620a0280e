// The commands of the System, Image and Help menus.

#include "frontend/UlvFrame.h"
#include "frontend/Ulvane.h"
#include "frontend/dialogs/UlvDiskImageDlg.h"
#include "frontend/dialogs/UlvTapeImageDlg.h"
#include "frontend/dialogs/UlvVersionDlg.h"
#include "toolkit/UlvFileDlg.h"
#include "toolkit/UlvResource.h"

using NUlvResource::GetResStr;

// Carries out the commands that OnMenuSelectCallback hands over by id. Settings are written into
// the static state of CPC88 or CUlvane and stored with SaveOption; other commands open a modal
// dialog on the main window. FindBasicMode pairs a menu id with a BASIC mode and a speed, and
// gives null for any other id. CheckMenuCommandState looks in the same table, so choosing a mode
// and ticking it cannot drift apart.
const CUlvFrame::SBasicMode* CUlvFrame::FindBasicMode(unsigned nID) {
  // Static, since callers receive a pointer into the table.
  static constexpr SBasicMode kModes[] = {
      {kMenuBasicN, kBasicN, false},         {kMenuBasicV1S, kBasicN88V1, false},
      {kMenuBasicV1H, kBasicN88V1, true},    {kMenuBasicV2, kBasicN88V2, true},
      {kMenuBasicN80V1, kBasicN80V1, false}, {kMenuBasicN80V2, kBasicN80V2, true},
  };
  for (const SBasicMode& mode : kModes) {
    if (mode.nID == nID) return &mode;
  }
  return nullptr;
}

void CUlvFrame::OnSystemMenuCommand(unsigned nID) {
  if (const SBasicMode* pMode = FindBasicMode(nID)) {
    // Both values are in place before DoReset runs. kMenuBasicV1S and kMenuBasicV1H choose the
    // same mode, kBasicN88V1, and differ only in the speed flag.
    CPC88::m_nBasicMode = pMode->nBasicMode;
    CPC88::m_bHighSpeedMode = pMode->bHighSpeed;
    CUlvane::DoReset();
    CUlvane::SaveOption(CUlvOption::OPT_BASIC);
  } else if (IsParallelDeviceCommand(nID)) {
    // The device number is the distance from the first id: kMenuParallelFirst + 2 selects device
    // 2.
    CUlvane::SelectParallelDevice(nID - kMenuParallelFirst);
    CUlvane::SaveOption(CUlvOption::OPT_PARALLEL);
  }

  switch (nID) {
    case kMenuExit:
      // Destroying the widget fires OnDestroySignal, which quits the main loop.
      return gtk_widget_destroy(m_hWnd.get());
    case kMenuReset:
      return CUlvane::DoReset();
    case kMenuClock4MHz:
    case kMenuClock8MHz:
      CPC88::m_nBaseClock = GetCommandClock(nID);
      CUlvane::DoReset();
      return CUlvane::SaveOption(CUlvOption::OPT_CLOCK);
    case kMenuBoost:
      // Unlike a change of clock, this does not reset the machine.
      CUlvane::m_bBoostMode = !CUlvane::m_bBoostMode;
      CUlvane::ResetExecuteCounter();
      return CUlvane::SaveOption(CUlvOption::OPT_BOOST);
    case kMenuScreenshot:
      return ExportScreenshot();
    case kMenuCopyText:
      CUlvane::DoClipboardCopyText();
      return;
    case kMenuPasteText:
      CUlvane::DoClipboardPasteText();
      return;
    case kMenuEnvSet:
      return EditSettings();
    case kMenuParallelSettings:
      return EditParallelDevice();
  }
}

void CUlvFrame::ExportScreenshot() {
  CUlvFileDlg dlg(m_hWnd.get(), false, GetResStr("Export Screenshot(XWD)"),
                  GetResStr("Screenshot(XWD)|*.xwd||"), "xwd");
  if (dlg.DoModal() != kIdOk) return;
  // The target name is handed over in a static member, since the call below takes no arguments.
  CUlvane::m_fstrWriteFileName = dlg.GetFileName();
  if (!CUlvane::DoClipboardCopyBitmap()) {
    CUlvDialog::ShowResMessageBox(m_hWnd.get(), "Export Screenshot",
                                  "An error occurred while writing.");
  }
}

void CUlvFrame::EditParallelDevice() {
  const auto& [pDevice, pDialog] = CUlvane::GetConnectedUnit();
  // The menu greys its item by the same test, but only as of the last update, and an accelerator
  // gets through regardless.
  if (!pDialog) return;
  pDialog->m_hwndParent = m_hWnd.get();
  // The device stays paused while its dialog is open and goes on afterwards whatever the answer,
  // as the result of DoModal is not looked at.
  pDevice->SetPause(true);
  pDevice->Flush();
  pDialog->DoModal();
  pDevice->SetPause(false);
}

void CUlvFrame::OnImageMenuCommand(unsigned nID) {
  if (nID == kMenuMemoryImage) {
    LoadMemoryImage();
  } else if (nID == kMenuDiskImage) {
    // The pause lasts as long as this object, so until the dialog has closed and the block ends.
    const CUlvane::CSoundPause pause;
    CUlvDiskImageDlg dlg(m_hWnd.get());
    // The dialog works on the machine's own objects through these pointers, not on copies, so they
    // are set before DoModal.
    CUlvDiskImageDlg::m_pFdc = &CPC88::m_fdc;
    CUlvDiskImageDlg::m_pDiskImageCollection = &CPC88::m_dicDisks;
    dlg.DoModal();
  } else if (nID == kMenuTapeImage) {
    const CUlvane::CSoundPause pause;
    CUlvTapeImageDlg dlg(m_hWnd.get());
    CUlvTapeImageDlg::m_ptimageLoad = &CPC88Usart::m_timageLoad;
    CUlvTapeImageDlg::m_ptimageSave = &CPC88Usart::m_timageSave;
    dlg.DoModal();
  }
}

void CUlvFrame::LoadMemoryImage() {
  const CUlvane::CSoundPause pause;
  CUlvFileDlg dlg(m_hWnd.get(), true, GetResStr("Load Memory Image"),
                  GetResStr("Memory Image(n80)|*.n80||"), "n80");
  // A cancel ends the test early: nothing is loaded and no message appears.
  if (dlg.DoModal() == kIdOk && !CPC88::LoadMemoryImage(dlg.GetFileName())) {
    CUlvDialog::ShowResMessageBox(m_hWnd.get(), "Load Memory Image",
                                  "An error occurred while reading.");
  }
  if (IsDebugging()) {
    CPC88::UpdateMnemonic();
    UpdateDebugWnd();
  }
  CUlvane::OutputDebugLog(CPC88::kLogMemoryImage);
}

void CUlvFrame::OnHelpMenuCommand(unsigned nID) {
  if (nID != kMenuAbout) return;
  const CUlvane::CSoundPause pause;
  CUlvVersionDlg(m_hWnd.get()).DoModal();
}
