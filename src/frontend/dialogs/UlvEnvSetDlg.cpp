#include "frontend/dialogs/UlvEnvSetDlg.h"

#include <algorithm>
#include <span>

namespace {

struct SChoice {
  const char* pszText;
  int nValue;
};
constexpr SChoice kLanguages[] = {{"Auto", NUlvResource::kLanguageAuto},
                                  {"Japanese", NUlvResource::kLanguageJapanese},
                                  {"English", NUlvResource::kLanguageEnglish}};
constexpr SChoice kBoostLimits[] = {{"V-MAX", 0},  {"25%", 25},   {"50%", 50},   {"75%", 75},
                                    {"150%", 150}, {"200%", 200}, {"300%", 300}, {"400%", 400}};
constexpr SChoice kFrameRates[] = {{"20 FPS", 20}, {"30 FPS", 30}, {"40 FPS", 40}, {"60 FPS", 60}};
constexpr int kDefaultDriveCount = 2;

// A value that is not among the choices shows as the first.
void FillCombo(GtkWidget* hwndPage, int nID, std::span<const SChoice> aChoices, int nValue) {
  GtkWidget* hwndCombo = CUlvDialog::GetDlgItem(hwndPage, nID);
  for (const SChoice& choice : aChoices) {
    CUlvDialog::AddComboBoxItem(hwndCombo, NUlvResource::GetResStr(choice.pszText));
  }
  const auto it = std::ranges::find(aChoices, nValue, &SChoice::nValue);
  CUlvDialog::SetComboBoxSel(hwndCombo, it == aChoices.end() ? 0 : it - aChoices.begin());
}

void ReadCombo(GtkWidget* hwndPage, int nID, std::span<const SChoice> aChoices, int& nValue) {
  const int nSel = CUlvDialog::GetComboBoxSel(CUlvDialog::GetDlgItem(hwndPage, nID));
  if (nSel >= 0 && nSel < std::ssize(aChoices)) nValue = aChoices[nSel].nValue;
}

// For a check box, or for one of a pair of radio buttons.
bool IsChecked(GtkWidget* hwndPage, int nID) {
  return CUlvDialog::IsCheckButtonChecked(CUlvDialog::GetDlgItem(hwndPage, nID));
}

}  // namespace

CUlvEnvSetDlg::CUlvEnvSetDlg(GtkWidget* hwndParent) : CUlvDialog(hwndParent) {
  m_ahPageHandles = {};
  m_nUILanguage = kLanguages[0].nValue;
  m_nBoostLimiter = kBoostLimits[0].nValue;
  m_nScreenFrameRate = kFrameRates[0].nValue;
  m_nDriveCount = kDefaultDriveCount;
  m_bHiresolution = m_bDirectInputUse = true;
  m_bWaitEmulation = m_bOldCompatible = m_bPcgEnable = m_bOptionFont = false;
  m_bInterlace = m_bIMEDisable = false;
}

int CUlvEnvSetDlg::DoModal() { return ExecuteDialog(kDialogEnvSet, m_hwndParent, DlgProc); }

bool CUlvEnvSetDlg::DlgProc(GtkWidget* hwndDialog, bool bInit, int nDialogID) {
  static constexpr struct SPage {
    int nContainerID;
    int nDialogID;
    PageHandler pSetChildren;
  } kPages[kPageCount] = {{kIdEnvPageGeneral, kDialogEnvGeneral, SetChildrenGeneral},
                          {kIdEnvPageDisplay, kDialogEnvDisplay, SetChildrenDisplay},
                          {kIdEnvPageInput, kDialogEnvInput, SetChildrenInput}};
  if (!bInit) {
    std::ranges::for_each(m_ahPageHandles, CleanupDialog);
    return true;
  }
  if (!BuildDialog(hwndDialog, nDialogID)) return false;
  for (int nPage = 0; nPage < kPageCount; ++nPage) {
    m_ahPageHandles[nPage] = GetDlgItem(hwndDialog, kPages[nPage].nContainerID);
    if (!BuildDialog(m_ahPageHandles[nPage], kPages[nPage].nDialogID)) return false;
    // In this order, so that filling a control does not count as changing it.
    kPages[nPage].pSetChildren(m_ahPageHandles[nPage]);
    ConnectSignals(nPage);
  }
  return true;
}

void CUlvEnvSetDlg::ConnectSignals(int nPage) {
  static constexpr struct SControls {
    int nPage;
    int nFirstID;
    int nLastID;
    SignalHandler pHandler;
  } kControls[] = {
      {kPageGeneral, kIdEnvLanguage, kIdEnvLanguage, OnChangedSignalUILanguage},
      {kPageGeneral, kIdEnvBoostLimiter, kIdEnvBoostLimiter, OnChangedSignalBoostLimiter},
      {kPageGeneral, kIdEnvDrives1, kIdEnvDrives4, OnToggledSignalDriveCount},
      {kPageGeneral, kIdEnvCrt24KHz, kIdEnvCrt15KHz, OnToggledSignalHiresolution},
      {kPageGeneral, kIdEnvWaitEmulation, kIdEnvWaitEmulation, OnToggledSignalWaitEmulation},
      {kPageGeneral, kIdEnvOldCompatible, kIdEnvOldCompatible, OnToggledSignalOldCompatible},
      {kPageGeneral, kIdEnvPcg, kIdEnvPcg, OnToggledSignalPcgEnable},
      {kPageGeneral, kIdEnvOptionFont, kIdEnvOptionFont, OnToggledSignalOptionFont},
      {kPageDisplay, kIdEnvFrameRate, kIdEnvFrameRate, OnChangedSignalScreenFrameRate},
      {kPageDisplay, kIdEnvInterlaceOn, kIdEnvInterlaceOff, OnToggledSignalInterlace},
      {kPageInput, kIdEnvDirectInputOn, kIdEnvDirectInputOff, OnToggledSignalDirectInput},
      {kPageInput, kIdEnvIMEnable, kIdEnvIMDisable, OnToggledSignalIME},
  };
  GtkWidget* hwndPage = m_ahPageHandles[nPage];
  for (const SControls& controls : kControls) {
    if (controls.nPage != nPage) continue;
    for (int nID = controls.nFirstID; nID <= controls.nLastID; ++nID) {
      const bool bButton = GTK_IS_TOGGLE_BUTTON(GetDlgItem(hwndPage, nID));
      ConnectDlgItem(hwndPage, nID, bButton ? "toggled" : "changed", controls.pHandler);
    }
  }
}

void CUlvEnvSetDlg::SetChildrenGeneral(GtkWidget* hwndPage) {
  FillCombo(hwndPage, kIdEnvLanguage, kLanguages, m_nUILanguage);
  FillCombo(hwndPage, kIdEnvBoostLimiter, kBoostLimits, m_nBoostLimiter);
  SetRadioButtonSel(GetDlgItem(hwndPage, kIdEnvDrives1), m_nDriveCount - 1);
  SetRadioButtonSel(GetDlgItem(hwndPage, kIdEnvCrt24KHz), m_bHiresolution ? 0 : 1);
  SetCheckButtonChecked(GetDlgItem(hwndPage, kIdEnvWaitEmulation), m_bWaitEmulation);
  SetCheckButtonChecked(GetDlgItem(hwndPage, kIdEnvOldCompatible), m_bOldCompatible);
  SetCheckButtonChecked(GetDlgItem(hwndPage, kIdEnvPcg), m_bPcgEnable);
  SetCheckButtonChecked(GetDlgItem(hwndPage, kIdEnvOptionFont), m_bOptionFont);
}

void CUlvEnvSetDlg::SetChildrenDisplay(GtkWidget* hwndPage) {
  FillCombo(hwndPage, kIdEnvFrameRate, kFrameRates, m_nScreenFrameRate);
  SetRadioButtonSel(GetDlgItem(hwndPage, kIdEnvInterlaceOn), m_bInterlace ? 0 : 1);
}

void CUlvEnvSetDlg::SetChildrenInput(GtkWidget* hwndPage) {
  SetRadioButtonSel(GetDlgItem(hwndPage, kIdEnvDirectInputOn), m_bDirectInputUse ? 0 : 1);
  SetRadioButtonSel(GetDlgItem(hwndPage, kIdEnvIMEnable), m_bIMEDisable ? 1 : 0);
}

void CUlvEnvSetDlg::OnUILanguageChange(GtkWidget* hwndPage) {
  ReadCombo(hwndPage, kIdEnvLanguage, kLanguages, m_nUILanguage);
}

void CUlvEnvSetDlg::OnBoostLimiterChange(GtkWidget* hwndPage) {
  ReadCombo(hwndPage, kIdEnvBoostLimiter, kBoostLimits, m_nBoostLimiter);
}

void CUlvEnvSetDlg::OnDriveCountChange(GtkWidget* hwndPage) {
  m_nDriveCount = GetRadioButtonSel(GetDlgItem(hwndPage, kIdEnvDrives1)) + 1;
}

void CUlvEnvSetDlg::OnHiresolutionChange(GtkWidget* hwndPage) {
  m_bHiresolution = IsChecked(hwndPage, kIdEnvCrt24KHz);
}

void CUlvEnvSetDlg::OnWaitEmulationChange(GtkWidget* hwndPage) {
  m_bWaitEmulation = IsChecked(hwndPage, kIdEnvWaitEmulation);
}

void CUlvEnvSetDlg::OnOldCompatibleChange(GtkWidget* hwndPage) {
  m_bOldCompatible = IsChecked(hwndPage, kIdEnvOldCompatible);
}

void CUlvEnvSetDlg::OnPcgChange(GtkWidget* hwndPage) {
  m_bPcgEnable = IsChecked(hwndPage, kIdEnvPcg);
}

void CUlvEnvSetDlg::OnOptFontChange(GtkWidget* hwndPage) {
  m_bOptionFont = IsChecked(hwndPage, kIdEnvOptionFont);
}

void CUlvEnvSetDlg::OnScreenFrameRateChange(GtkWidget* hwndPage) {
  ReadCombo(hwndPage, kIdEnvFrameRate, kFrameRates, m_nScreenFrameRate);
}

void CUlvEnvSetDlg::OnInterlaceChange(GtkWidget* hwndPage) {
  m_bInterlace = IsChecked(hwndPage, kIdEnvInterlaceOn);
}

void CUlvEnvSetDlg::OnDirectInputUseChange(GtkWidget* hwndPage) {
  m_bDirectInputUse = IsChecked(hwndPage, kIdEnvDirectInputOn);
}

void CUlvEnvSetDlg::OnIMEDisableChange(GtkWidget* hwndPage) {
  m_bIMEDisable = IsChecked(hwndPage, kIdEnvIMDisable);
}
