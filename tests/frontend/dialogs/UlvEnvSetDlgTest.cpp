/*
 * Opens the settings dialog with a setting in a known state, checks what the controls show,
 * operates them and reads the setting back. Each table row ties a reference to a member of the
 * dialog object to the page and the controls that should present it, so a control wired to another
 * member is caught. OnPage opens the dialog and closes it with OK, and the tests supply just the
 * action on one page.
 */
#include "common/GtkTest.h"
#include "frontend/dialogs/UlvEnvSetDlg.h"

namespace {

class SettingsDialog : public CGtkTest {
 protected:
  // Opens the dialog, and gives one of its pages to the action.
  void OnPage(int nPageID, const std::function<void(GtkWidget*)>& action) {
    // This is set up first, since DoModal does not return until the dialog is closed; the action
    // runs inside that call.
    WhenDialogOpens([&](GtkWidget* hwndDialog) {
      action(CUlvDialog::GetDlgItem(hwndDialog, nPageID));
      Click(hwndDialog, kIdOk);
    });
    EXPECT_EQ(m_dlg.DoModal(), kIdOk);
  }

  CUlvEnvSetDlg m_dlg{nullptr};
};

TEST_F(SettingsDialog, EachSwitchShowsAndChangesItsOwnSetting) {
  // A pair of radio buttons has an ID for each state. A check box has the same ID twice, so a
  // click on either one toggles it.
  const struct SCase {
    bool& bSetting;
    int nPageID, nOnID, nOffID;
  } aCase[] = {
      {m_dlg.m_bHiresolution, kIdEnvPageGeneral, kIdEnvCrt24KHz, kIdEnvCrt15KHz},
      {m_dlg.m_bWaitEmulation, kIdEnvPageGeneral, kIdEnvWaitEmulation, kIdEnvWaitEmulation},
      {m_dlg.m_bOldCompatible, kIdEnvPageGeneral, kIdEnvOldCompatible, kIdEnvOldCompatible},
      {m_dlg.m_bPcgEnable, kIdEnvPageGeneral, kIdEnvPcg, kIdEnvPcg},
      {m_dlg.m_bOptionFont, kIdEnvPageGeneral, kIdEnvOptionFont, kIdEnvOptionFont},
      {m_dlg.m_bInterlace, kIdEnvPageDisplay, kIdEnvInterlaceOn, kIdEnvInterlaceOff},
      {m_dlg.m_bDirectInputUse, kIdEnvPageInput, kIdEnvDirectInputOn, kIdEnvDirectInputOff},
      {m_dlg.m_bIMEDisable, kIdEnvPageInput, kIdEnvIMDisable, kIdEnvIMEnable},
  };
  for (const SCase& test : aCase) {
    for (const bool bBefore : {true, false}) {
      SCOPED_TRACE(testing::Message() << test.nPageID << " " << test.nOnID << " " << bBefore);
      test.bSetting = bBefore;
      OnPage(test.nPageID, [&](GtkWidget* hwndPage) {
        EXPECT_EQ(CUlvDialog::IsCheckButtonChecked(CUlvDialog::GetDlgItem(hwndPage, test.nOnID)),
                  bBefore);
        Click(hwndPage, bBefore ? test.nOffID : test.nOnID);
      });
      EXPECT_EQ(test.bSetting, !bBefore);
    }
    // The second round left the setting true. It is turned off so that a later control that
    // wrongly shows this one fails in the round where its own setting is true.
    test.bSetting = false;
  }
}

TEST_F(SettingsDialog, EachListShowsItsSettingAndItsItemsMeanWhatTheySay) {
  const struct SCase {
    int& nSetting;
    int nPageID, nID;
    std::vector<std::string> vectItems;
    std::vector<int> vectValues;
  } aCase[] = {
      {m_dlg.m_nUILanguage,
       kIdEnvPageGeneral,
       kIdEnvLanguage,
       {"Auto", "Japanese", "English"},
       {0, 1, 2}},
      {m_dlg.m_nBoostLimiter,
       kIdEnvPageGeneral,
       kIdEnvBoostLimiter,
       {"V-MAX", "25%", "50%", "75%", "150%", "200%", "300%", "400%"},
       {0, 25, 50, 75, 150, 200, 300, 400}},
      {m_dlg.m_nScreenFrameRate,
       kIdEnvPageDisplay,
       kIdEnvFrameRate,
       {"20 FPS", "30 FPS", "40 FPS", "60 FPS"},
       {20, 30, 40, 60}},
  };
  for (const SCase& test : aCase) {
    // Starting from the last value catches a list that merely shows its first item.
    test.nSetting = test.vectValues.back();
    OnPage(test.nPageID, [&](GtkWidget* hwndPage) {
      GtkWidget* hwndCombo = CUlvDialog::GetDlgItem(hwndPage, test.nID);
      EXPECT_EQ(GetItems(hwndPage, test.nID), test.vectItems);
      EXPECT_EQ(CUlvDialog::GetComboBoxSel(hwndCombo), std::ssize(test.vectItems) - 1);
      // The setting follows the selection at once, before OK is clicked. Its value is not the
      // index: item 4 of the boost list, 150%, must give 150.
      for (int nSel = 0; nSel < std::ssize(test.vectValues); ++nSel) {
        CUlvDialog::SetComboBoxSel(hwndCombo, nSel);
        EXPECT_EQ(test.nSetting, test.vectValues[nSel]);
      }
    });
  }
}

}  // namespace
