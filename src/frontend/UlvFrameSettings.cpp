// The Environment Settings command. The dialog edits copies, which take effect only after OK.

#include "frontend/UlvFrame.h"
#include "frontend/Ulvane.h"
#include "frontend/dialogs/UlvEnvSetDlg.h"
#include "toolkit/UlvResource.h"

namespace {

// Stores the value and tells whether it is a new one.
template <typename T>
bool Change(T& setting, T value) {
  // exchange stores first and hands back the old value, so callers already see the new setting
  // when the result is tested.
  return std::exchange(setting, value) != value;
}

// The dialog's fields are static and outlive each dialog, so refilling them here drops whatever a
// cancelled one left behind.
void CopySettingsToDialog() {
  CUlvEnvSetDlg::m_nUILanguage = NUlvResource::GetUILanguage();
  CUlvEnvSetDlg::m_nBoostLimiter = CUlvane::m_nBoostLimiter;
  CUlvEnvSetDlg::m_nDriveCount = CPC88Fdc::m_nDriveCount;
  CUlvEnvSetDlg::m_bHiresolution = CPC88::m_bHiresolution;
  CUlvEnvSetDlg::m_bWaitEmulation = CPC88::m_bWaitEmulation;
  CUlvEnvSetDlg::m_bOldCompatible = CPC88::m_bOldCompatible;
  CUlvEnvSetDlg::m_bPcgEnable = CPC88::m_bPcgEnable;
  CUlvEnvSetDlg::m_bOptionFont = CPC88::m_bOptionFont;
  CUlvEnvSetDlg::m_nScreenFrameRate = CUlvane::m_nScreenFrameRate;
  CUlvEnvSetDlg::m_bInterlace = CUlvane::m_bInterlace;
  CUlvEnvSetDlg::m_bDirectInputUse = CUlvane::m_bDirectInputUse;
  CUlvEnvSetDlg::m_bIMEDisable = CUlvane::m_bIMEDisable;
}

// By way of the option, which knows the numbers it accepts and ignores any other.
void SetNumberOption(const char* pszKey, int nValue) {
  // The result is used unchecked, so pszKey must name a registered option.
  CUlvane::m_optman.FindOption(pszKey)->Process(ulvane, std::to_string(nValue), false);
}

// The option font is left to ApplyDisplaySettings, because changing it has to redraw the picture
// at once.
void ApplyMachineSettings() {
  SetNumberOption(CUlvOption::OPT_BOOSTLIM, CUlvEnvSetDlg::m_nBoostLimiter);
  SetNumberOption(CUlvOption::OPT_DRIVES, CUlvEnvSetDlg::m_nDriveCount);
  // These wait for the next reset.
  CPC88::m_bHiresolution = CUlvEnvSetDlg::m_bHiresolution;
  CPC88::m_bWaitEmulation = CUlvEnvSetDlg::m_bWaitEmulation;
  CPC88::m_bOldCompatible = CUlvEnvSetDlg::m_bOldCompatible;
  CPC88::m_bPcgEnable = CUlvEnvSetDlg::m_bPcgEnable;
}

void ApplyDisplaySettings() {
  // Change would not do here: it would store the number itself, even one that the option ignores.
  if (CUlvEnvSetDlg::m_nScreenFrameRate != CUlvane::m_nScreenFrameRate) {
    SetNumberOption(CUlvOption::OPT_FRAMERATE, CUlvEnvSetDlg::m_nScreenFrameRate);
    CUlvView::RestartTimer();
  }
  if (Change(CUlvane::m_bInterlace, CUlvEnvSetDlg::m_bInterlace)) {
    CUlvScreenDrawer::m_bInterlace = CUlvane::m_bInterlace;
    // RatchText does not look at the interlace setting. Raising this flag makes the next latch
    // report a change, although graphic VRAM is the same.
    CPC88Z80Main::m_bGVRamUpdate = true;
  }
  if (Change(CPC88::m_bOptionFont, CUlvEnvSetDlg::m_bOptionFont)) {
    CPC88Z80Main::m_bOptionFont = CPC88::m_bOptionFont;
    // UpdatePcgFont notices a new font by itself, but RatchText calls it only while the PCG is
    // enabled. The flag covers the other case.
    CPC88Z80Main::m_bGVRamUpdate = true;
  }
}

// A setting added to the dialog needs its key in this list too.
void SaveSettings() {
  const std::vector<std::string> vectKey = {
      CUlvOption::OPT_UILANG,     CUlvOption::OPT_BOOSTLIM,   CUlvOption::OPT_DRIVES,
      CUlvOption::OPT_CRTVSYNC,   CUlvOption::OPT_WAITEMU,    CUlvOption::OPT_OLDCOMPAT,
      CUlvOption::OPT_PCGENABLE,  CUlvOption::OPT_OPTIONFONT, CUlvOption::OPT_FRAMERATE,
      CUlvOption::OPT_INTERLACE,  CUlvOption::OPT_BEEPVOLUME, CUlvOption::OPT_BEEPMUTE,
      CUlvOption::OPT_PCGVOLUME,  CUlvOption::OPT_PCGMUTE,    CUlvOption::OPT_DIRECTINPUT,
      CUlvOption::OPT_IMEDISABLE,
  };
  CUlvane::SaveOptions(&vectKey);
}

}  // namespace

void CUlvFrame::EditSettings() {
  // The object lives until the function returns, so it spans the dialog and the applying of the
  // settings, and it also ends on the early return.
  const CUlvane::CSoundPause pause;
  CUlvEnvSetDlg dlg(m_hWnd.get());
  CopySettingsToDialog();
  // Leaving here has changed nothing but the dialog's own copies.
  if (dlg.DoModal() != kIdOk) return;

  if (CUlvEnvSetDlg::m_nUILanguage != NUlvResource::GetUILanguage()) {
    NUlvResource::SetUILanguage(CUlvEnvSetDlg::m_nUILanguage);
    ReloadMenu();
  }
  ApplyMachineSettings();
  ApplyDisplaySettings();
  ApplyInputSettings();
  CUlvane::UpdateBeepPlayerVolumeMute();
  CUlvane::UpdatePcgPlayerVolumeMute();
  // Saving comes last, after the options have taken or ignored their numbers.
  SaveSettings();
}

void CUlvFrame::ApplyInputSettings() {
  // The inner test reads the value that Change has just stored, and neither branch runs when the
  // setting stays the same.
  if (Change(CUlvane::m_bDirectInputUse, CUlvEnvSetDlg::m_bDirectInputUse)) {
    if (CUlvane::m_bDirectInputUse) {
      m_bDirtyKeyboardState = true;
    } else {
      ClearKeyboardState();
    }
  }
  if (Change(CUlvane::m_bIMEDisable, CUlvEnvSetDlg::m_bIMEDisable)) {
    // This setting works in reverse: true stops the input method and false starts it.
    if (CUlvane::m_bIMEDisable) {
      StopIM();
    } else {
      StartIM();
    }
  }
}
