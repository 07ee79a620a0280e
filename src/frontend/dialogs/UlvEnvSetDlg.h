// The settings dialog, in three pages. It edits copies and changes nothing in the emulator: the
// caller fills them before DoModal and applies them after OK.

#pragma once

#include <array>

#include "toolkit/UlvDialog.h"

class CUlvEnvSetDlg : public CUlvDialog {
 public:
  // A copy changes only when its control does, so a value that no control can show survives.
  static inline int m_nUILanguage;
  static inline int m_nBoostLimiter;
  static inline int m_nDriveCount;
  static inline bool m_bHiresolution;
  static inline bool m_bWaitEmulation;
  static inline bool m_bOldCompatible;
  static inline bool m_bPcgEnable;
  static inline bool m_bOptionFont;
  static inline int m_nScreenFrameRate;
  static inline bool m_bInterlace;
  static inline bool m_bDirectInputUse;
  static inline bool m_bIMEDisable;

  // Gives the copies their defaults.
  explicit CUlvEnvSetDlg(GtkWidget* hwndParent);
  int DoModal() override;

 private:
  using PageHandler = void (*)(GtkWidget* hwndPage);
  using SignalHandler = void (*)(GtkWidget* hwndItem, GtkWidget* hwndPage);

  static bool DlgProc(GtkWidget* hwndDialog, bool bInit, int nDialogID);
  static void SetChildrenGeneral(GtkWidget* hwndPage);
  static void SetChildrenDisplay(GtkWidget* hwndPage);
  static void SetChildrenInput(GtkWidget* hwndPage);
  static void ConnectSignals(int nPage);

  static void OnUILanguageChange(GtkWidget* hwndPage);
  static void OnBoostLimiterChange(GtkWidget* hwndPage);
  static void OnDriveCountChange(GtkWidget* hwndPage);
  static void OnHiresolutionChange(GtkWidget* hwndPage);
  static void OnWaitEmulationChange(GtkWidget* hwndPage);
  static void OnOldCompatibleChange(GtkWidget* hwndPage);
  static void OnPcgChange(GtkWidget* hwndPage);
  static void OnOptFontChange(GtkWidget* hwndPage);
  static void OnScreenFrameRateChange(GtkWidget* hwndPage);
  static void OnInterlaceChange(GtkWidget* hwndPage);
  static void OnDirectInputUseChange(GtkWidget* hwndPage);
  static void OnIMEDisableChange(GtkWidget* hwndPage);

  // GTK also signals the member of a radio group that goes off.
  template <PageHandler Handler>
  static void Relay(GtkWidget* hwndItem, GtkWidget* hwndPage) {
    if (!GTK_IS_RADIO_BUTTON(hwndItem) || IsCheckButtonChecked(hwndItem)) Handler(hwndPage);
  }
  static constexpr SignalHandler OnChangedSignalUILanguage = Relay<OnUILanguageChange>;
  static constexpr SignalHandler OnChangedSignalBoostLimiter = Relay<OnBoostLimiterChange>;
  static constexpr SignalHandler OnToggledSignalDriveCount = Relay<OnDriveCountChange>;
  static constexpr SignalHandler OnToggledSignalHiresolution = Relay<OnHiresolutionChange>;
  static constexpr SignalHandler OnToggledSignalWaitEmulation = Relay<OnWaitEmulationChange>;
  static constexpr SignalHandler OnToggledSignalOldCompatible = Relay<OnOldCompatibleChange>;
  static constexpr SignalHandler OnToggledSignalPcgEnable = Relay<OnPcgChange>;
  static constexpr SignalHandler OnToggledSignalOptionFont = Relay<OnOptFontChange>;
  static constexpr SignalHandler OnChangedSignalScreenFrameRate = Relay<OnScreenFrameRateChange>;
  static constexpr SignalHandler OnToggledSignalInterlace = Relay<OnInterlaceChange>;
  static constexpr SignalHandler OnToggledSignalDirectInput = Relay<OnDirectInputUseChange>;
  static constexpr SignalHandler OnToggledSignalIME = Relay<OnIMEDisableChange>;

  // Each page is a root of its own, so control ids need only be unique within a page.
  enum EPage { kPageGeneral, kPageDisplay, kPageInput, kPageCount };
  static inline std::array<GtkWidget*, kPageCount> m_ahPageHandles{};
};
