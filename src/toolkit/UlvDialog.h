// The base of every modal dialog, and helpers for the controls in one.
//
// A dialog is a layout table (UlvResourceDialogs.cpp) and a dialog procedure. ExecuteDialog calls
// the procedure before the modal loop, to build and fill the controls, and again after it, while
// they still exist. Controls are found by their id within a root: a dialog, or any container that
// was built from a table of its own.

#pragma once

#include <gtk/gtk.h>

#include <map>
#include <span>
#include <string>
#include <vector>

#include "toolkit/UlvResource.h"

class CUlvDialog {
 public:
  // Returning false while bInit is set keeps the dialog from opening.
  using DialogProc = bool (*)(GtkWidget* hwndDialog, bool bInit, int nDialogID);

  // Held by a signal handler that changes other controls, so that the handlers which those changes
  // set off can tell and do nothing.
  class CSignalLock {
   public:
    explicit CSignalLock(GtkWidget* hwndWindow);
    CSignalLock(const CSignalLock&) = delete;
    CSignalLock& operator=(const CSignalLock&) = delete;
    ~CSignalLock();

    bool IsOutermost() const { return m_bOutermost; }

   private:
    GtkWidget* m_hwndWindow;
    bool m_bOutermost;
  };

  // The emulation stands still while this is above 0.
  static inline int m_nModalCounter = 0;
  // For each window, the number of CSignalLocks that are held on it.
  static inline std::map<GtkWidget*, int> m_mapSignalLockCounters;

  GtkWidget* m_hwndParent;

  explicit CUlvDialog(GtkWidget* hwndParent = nullptr) : m_hwndParent(hwndParent) {}
  virtual ~CUlvDialog() = default;
  virtual int DoModal() = 0;

  // Running a dialog. The result is the id of the button that ended it, GTK_RESPONSE_DELETE_EVENT
  // if its window was closed, or GTK_RESPONSE_NONE if it never opened. It stays above its parent,
  // which is a window or null.
  static int ExecuteDialog(int nDialogID, GtkWidget* hwndParent, DialogProc pDialogProc);
  static int ExecuteModalLoop(GtkWidget* hwndDialog, GtkWidget* hwndParent);
  static void EndDialog(GtkWidget* hwndDialog, int nResponse);
  static void OnClickedSignalFinishButton(GtkButton* pButton, gpointer pRoot);

  // nType is 0 and nButtons is kButtonOk, kButtonsOkCancel or kButtonsYesNo. The caller translates.
  static int ShowMessageBox(GtkWidget* hwndParent, int nType, int nButtons,
                            const std::string& gstrCaption, const std::string& gstrText);
  // The same for a caption and a text in English, which it translates.
  static int ShowResMessageBox(GtkWidget* hwndParent, const char* pszCaption, const char* pszText,
                               int nButtons = kButtonOk);

  // Building a root and finding its controls. A root is forgotten when it is destroyed.
  static bool BuildDialog(GtkWidget* hwndRoot, int nDialogID, unsigned nMask = 0);
  static void BuildRows(GtkWidget* hwndRoot, std::span<const SDialogEntry> adeRows, unsigned nMask);
  static void RegisterDlgItem(GtkWidget* hwndRoot, GtkWidget* hwndItem, int nID);
  static GtkWidget* GetDlgItem(GtkWidget* hwndRoot, int nID);
  static int GetDlgItemID(GtkWidget* hwndRoot, GtkWidget* hwndItem);
  static void CleanupDialog(GtkWidget* hwndRoot);

  // Connects a control's signal, if the control was built. The handler gets the control and root.
  static void ConnectDlgItem(GtkWidget* hwndRoot, int nID, const char* pszSignal,
                             void (*pHandler)(GtkWidget* hwndItem, GtkWidget* hwndRoot));

  // Control helpers. Given null or the wrong kind of widget they do nothing, and answer 0, false or
  // the empty string, or -1 for a selection.

  // Setting the range raises no signal and leaves the value alone. A GTK spin button has its edit
  // box built in, so hwndCompanion is not used.
  static void SetSpinButtonRange(GtkWidget* hwndSpin, int nLower, int nUpper);
  static void SetSpinButtonValue(GtkWidget* hwndCompanion, GtkWidget* hwndSpin, int nValue);
  static int GetSpinButtonValue(GtkWidget* hwndCompanion, GtkWidget* hwndSpin);

  // Scales and scroll bars. Setting the value raises no signal.
  static void SetSliderValue(GtkWidget* hwndSlider, int nValue);
  static int GetSliderValue(GtkWidget* hwndSlider);

  static int GetComboBoxItemCount(GtkWidget* hwndCombo);
  static void InsertComboBoxItem(GtkWidget* hwndCombo, int nIndex, const std::string& gstrText);
  static void AddComboBoxItem(GtkWidget* hwndCombo, const std::string& gstrText);
  static void DeleteComboBoxItem(GtkWidget* hwndCombo, int nIndex);
  static void ClearComboBox(GtkWidget* hwndCombo);
  static void SetComboBoxSel(GtkWidget* hwndCombo, int nIndex);
  static int GetComboBoxSel(GtkWidget* hwndCombo);

  static int GetListBoxItemCount(GtkWidget* hwndList);
  // An index outside the list appends.
  static void InsertListBoxItem(GtkWidget* hwndList, int nIndex, const std::string& gstrText);
  static void AddListBoxItem(GtkWidget* hwndList, const std::string& gstrText);
  static void DeleteListBoxItem(GtkWidget* hwndList, int nIndex);
  static void ClearListBox(GtkWidget* hwndList);
  static void SetListBoxSel(GtkWidget* hwndList, const std::vector<int>* pvectRows);
  // The number of selected rows; pvectRows receives them in ascending order.
  static int GetListBoxSel(GtkWidget* hwndList, std::vector<int>* pvectRows = nullptr);

  // Any button stands for its group, whose members count from 0 in the order of the table.
  static int GetRadioButtonSel(GtkWidget* hbtnRadio);
  static void SetRadioButtonSel(GtkWidget* hbtnRadio, int nIndex);

  static void SetCheckButtonChecked(GtkWidget* hbtnCheck, bool bChecked);
  static bool IsCheckButtonChecked(GtkWidget* hbtnCheck);

  static void SetControlFocus(GtkWidget* hwndControl);
  static void EnableControl(GtkWidget* hwndControl, bool bEnable);
  static void ShowControl(GtkWidget* hwndControl, bool bShow);
  // A positive size is in points, a negative one in pixels, and 0 keeps the size.
  static void SetControlFont(GtkWidget* hwndControl, const std::string& gstrFamily, int nSize);

  static void SetEditBoxText(GtkWidget* hwndEntry, const std::string& gstrText);
  static void GetEditBoxText(GtkWidget* hwndEntry, std::string& gstrText);
  static void SetStaticText(GtkWidget* hstcLabel, const std::string& gstrText);
  static void GetStaticText(GtkWidget* hstcLabel, std::string& gstrText);

 private:
  struct SDialogInfo {
    std::map<int, GtkWidget*> mapItems;
    std::map<GtkWidget*, int> mapIDs;
  };

  static bool MessageBoxDlgProc(GtkWidget* hwndDialog, bool bInit, int nDialogID);
  static void RegisterRoot(GtkWidget* hwndRoot);

  static inline std::map<GtkWidget*, SDialogInfo> m_mapDialog;
  static inline int m_nMessageBoxType = 0;
  static inline std::string m_gstrMessageBoxCaption;
  static inline std::string m_gstrMessageBoxText;
};
