/*
 * Tests the helpers that build GTK dialogs from tables of rows, run them modally and read or set
 * their controls. The tests of single controls build a few rows into m_hwndRoot with Build, find
 * the widgets again by ID with Item and often ask GTK itself for the outcome. Tests of modal
 * dialogs say with WhenDialogOpens what is to happen before they open one, since the call that
 * shows it returns only after it has closed. The modal counter and the map of signal locks are
 * static and outlive a dialog, so they are checked for leftovers.
 */
#include <gmock/gmock.h>

#include <set>

#include "common/GtkTest.h"
#include "toolkit/UlvDialog.h"
#include "toolkit/UlvHolders.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Dlg = CUlvDialog;

class DialogTest : public CGtkTest {
 protected:
  // GTK itself holds a reference to a toplevel window, so it lives until it is destroyed
  // explicitly.
  ~DialogTest() override { gtk_widget_destroy(m_hwndRoot); }

  void Build(std::initializer_list<SDialogEntry> adeRows, unsigned nMask = 0) {
    Dlg::BuildRows(m_hwndRoot, adeRows, nMask);
  }
  GtkWidget* Item(int nID) const { return Dlg::GetDlgItem(m_hwndRoot, nID); }
  GtkWidget* ParentOf(int nID) const { return gtk_widget_get_parent(Item(nID)); }

  // g_object_get writes a value of the property's own type through the pointer, so T must have
  // that size. The default serves for integers, booleans and enumerations; the alignments need
  // float.
  template <typename T = int>
  static T Property(gpointer pObject, const char* pszName) {
    T value{};
    g_object_get(pObject, pszName, &value, nullptr);
    return value;
  }

  GtkWidget* m_hwndRoot = gtk_dialog_new();
};

TEST_F(DialogTest, MessageBoxShowsOnlyTheButtonsAskedForAndReturnsTheAnswer) {
  const std::pair<int, std::set<int>> aCases[] = {{kButtonOk, {kIdOk}},
                                                  {kButtonsOkCancel, {kIdOk, kIdCancel}},
                                                  {kButtonsYesNo, {kIdYes, kIdNo}}};
  for (const auto& test : aCases) {
    WhenDialogOpens([&](GtkWidget* hwndDialog) {
      // All four IDs are tried, so that a button too many is noticed as well as a missing one.
      for (const int nID : {kIdOk, kIdCancel, kIdYes, kIdNo}) {
        EXPECT_EQ(Dlg::GetDlgItem(hwndDialog, nID) != nullptr, test.second.contains(nID)) << nID;
      }
    });
    // The action above gives no answer, and the call then reports the window as closed rather than
    // any of its buttons.
    EXPECT_EQ(Dlg::ShowMessageBox(nullptr, 0, test.first, "", ""), GTK_RESPONSE_DELETE_EVENT);
    for (const int nID : test.second) {
      // A percent sign, tags and an underscore would be altered if the text were taken for a
      // format, markup or a mnemonic.
      ExpectMessageBox("Caption", "100% <b>plain</b>_text", nID);
      EXPECT_EQ(Dlg::ShowMessageBox(nullptr, 0, test.first, "Caption", "100% <b>plain</b>_text"),
                nID);
    }
  }
}

TEST_F(DialogTest, NestedDialogsAreCountedStayAboveTheirParentAndLeaveNothingBehind) {
  NUlvResource::SetUILanguage(NUlvResource::kLanguageJapanese);
  GtkWidget* hwndOuter = nullptr;
  // The actions are taken in the order in which they were registered: this one for the outer box,
  // the next for the box that it opens.
  WhenDialogOpens([&](GtkWidget* hwndDialog) {
    hwndOuter = hwndDialog;
    Dlg::ShowResMessageBox(hwndDialog, "Printer", "Reset Printer?");
    // The inner box has closed by now, so the count is back from 2 to 1 while the outer one is
    // still open.
    EXPECT_EQ(Dlg::m_nModalCounter, 1);
    EXPECT_EQ(GetText(hwndDialog, kIdMessageText), "読み込みエラー");
  });
  WhenDialogOpens([&](GtkWidget* hwndDialog) {
    EXPECT_EQ(Dlg::m_nModalCounter, 2);
    EXPECT_EQ(gtk_window_get_transient_for(GTK_WINDOW(hwndDialog)), GTK_WINDOW(hwndOuter));
  });
  Dlg::ShowResMessageBox(nullptr, "Disk Image", "An error occurred while reading.");
  EXPECT_EQ(Dlg::m_nModalCounter, 0);
  // The outer box is closed, and its old handle must no longer lead to a control.
  EXPECT_EQ(Dlg::GetDlgItem(hwndOuter, kIdOk), nullptr);
  EXPECT_THAT(Dlg::m_mapSignalLockCounters, IsEmpty());
}

TEST_F(DialogTest, RefusingProcedureStillGetsItsLastCallWithTheControlsAlive) {
  // Being static, it can be used by the lambda without a capture.
  static std::vector<bool> s_vectCalls;
  const auto Refuse = [](GtkWidget* hwndDialog, bool bInit, int nDialogID) {
    s_vectCalls.push_back(bInit);
    if (bInit) Dlg::BuildDialog(hwndDialog, nDialogID);
    // Runs in both calls. In the second it shows that the button still exists, although the
    // procedure has refused the dialog.
    EXPECT_EQ(GetText(hwndDialog, kIdOk), "OK");
    return false;
  };
  // Returning false from the first call keeps the dialog from running, hence GTK_RESPONSE_NONE,
  // but the procedure is still called once more with bInit false.
  EXPECT_EQ(Dlg::ExecuteDialog(kDialogVersion, nullptr, Refuse), GTK_RESPONSE_NONE);
  EXPECT_THAT(s_vectCalls, ElementsAre(true, false));

  EXPECT_FALSE(Dlg::BuildDialog(nullptr, kDialogVersion));
  EXPECT_FALSE(Dlg::BuildDialog(m_hwndRoot, 116));
  EXPECT_TRUE(Dlg::BuildDialog(m_hwndRoot, kDialogNone));
}

TEST_F(DialogTest, SignalLockSpotsNestingAndSurvivesItsWindow) {
  {
    const Dlg::CSignalLock outer(m_hwndRoot);
    EXPECT_TRUE(outer.IsOutermost());
    // The temporary lock ends with this statement, so the block below starts from no locks at all.
    EXPECT_FALSE(Dlg::CSignalLock(m_hwndRoot).IsOutermost());
  }
  {
    const Dlg::CSignalLock again(m_hwndRoot);
    EXPECT_TRUE(again.IsOutermost());
    // Takes the entry away while the lock is held, as happens when the window goes first. The
    // destructor must accept that and must not put the entry back.
    Dlg::m_mapSignalLockCounters.erase(m_hwndRoot);
  }
  EXPECT_THAT(Dlg::m_mapSignalLockCounters, IsEmpty());
}

TEST_F(DialogTest, EveryTableBuildsEveryControlAndEveryWordInItIsTranslated) {
  // Texts that may stay as they are in Japanese. Any other text in a table must have a
  // translation, so a new word that is the same in both languages belongs in here.
  const std::set<std::string> setSameInJapanese = {"OK",
                                                   "Cancel",
                                                   "Yes",
                                                   "No",
                                                   "CRT",
                                                   "24KHz",
                                                   "15KHz",
                                                   "IM",
                                                   "RAM",
                                                   "PDF",
                                                   "P",
                                                   "<<",
                                                   "PCG-8800",
                                                   "XQueryKeymap",
                                                   "Ulvane Ver. ",
                                                   "© The Ulvane developers",
                                                   ">>",
                                                   "/1",
                                                   "",
                                                   "  "};
  NUlvResource::SetUILanguage(NUlvResource::kLanguageJapanese);
  int nTables = 0;
  for (int nDialogID = 0; nDialogID < 200; ++nDialogID) {
    int nCount = -1;
    const SDialogEntry* pRows = NUlvResource::GetDialogEntries(nDialogID, nCount);
    // A null pointer and a count of zero must come together; such IDs are gaps in the numbering
    // and are skipped.
    ASSERT_EQ(pRows == nullptr, nCount == 0);
    if (!pRows) continue;
    ++nTables;
    GtkWidget* hwndDialog = gtk_dialog_new();
    // All bits of the mask are set, so that rows meant for particular variants are built too.
    ASSERT_TRUE(Dlg::BuildDialog(hwndDialog, nDialogID, ~0u));
    gtk_widget_show(hwndDialog);
    RunPendingEvents();
    std::set<int> setIDs;
    for (const SDialogEntry& row : std::span(pRows, nCount)) {
      SCOPED_TRACE(testing::Message() << "dialog " << nDialogID << ", row " << &row - pRows);
      // This compares pointers, not characters: a text without a translation comes back as the
      // very pointer that was passed in.
      EXPECT_TRUE(!row.pszText || setSameInJapanese.contains(row.pszText) ||
                  NUlvResource::GetResStr(row.pszText) != row.pszText);
      // Rows with ID 0 are not looked up, so the 0 may occur many times in a table.
      if (row.nID == 0) continue;
      // The insertion fails if the ID was used before in the same dialog, where a lookup could
      // find only one of the two.
      EXPECT_TRUE(setIDs.insert(row.nID).second);
      EXPECT_EQ(Dlg::GetDlgItemID(hwndDialog, Dlg::GetDlgItem(hwndDialog, row.nID)), row.nID);
    }
    gtk_widget_destroy(hwndDialog);
  }
  // Keeps the loop from passing without having found the tables. The number has to follow when a
  // dialog is added or removed.
  EXPECT_EQ(nTables, 16);
}

TEST_F(DialogTest, IndentationNestsAndMasksChooseRows) {
  // Leading spaces give the depth, and a row goes into the nearest row before it that is less
  // deep. The label with four spaces therefore lands in the HBox with one, and a later label with
  // one space is back in the VBox.
  Build({{"caption", "Title"},
         {" Button", "OK", 0, 1, {}, "FD"},
         {"VBox", {}, 0, 2},
         {" HBox", {}, 0, 3},
         {"    Label", {}, 0, 4},
         {" Bogus", {}, 0, 5},
         {" Label", {}, 0x1, 6},
         {" Label", {}, 0x3, 7},
         {" NoteBook", {}, 0, 8},
         {"NoteTag", "Tab"},
         {"  HBox", {}, 0, 9}},
        0x5);
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(m_hwndRoot)), "Title");
  EXPECT_EQ(ParentOf(1), gtk_dialog_get_action_area(GTK_DIALOG(m_hwndRoot)));
  EXPECT_EQ(gtk_window_get_default_widget(GTK_WINDOW(m_hwndRoot)), Item(1));
  EXPECT_EQ(ParentOf(2), gtk_dialog_get_content_area(GTK_DIALOG(m_hwndRoot)));
  EXPECT_EQ(ParentOf(4), Item(3));
  // A row of an unknown kind makes no widget and does not disturb the rows after it.
  EXPECT_EQ(Item(5), nullptr);
  EXPECT_EQ(ParentOf(6), Item(2));
  // A row needs every bit of its mask: 0x3 & 0x5 is only 0x1, so this one is left out, while 0x1
  // above is wholly contained in 0x5.
  EXPECT_EQ(Item(7), nullptr);
  // The NoteTag row makes the tab's label for the page that comes after it.
  EXPECT_STREQ(gtk_notebook_get_tab_label_text(GTK_NOTEBOOK(Item(8)), Item(9)), "Tab");
}

TEST_F(DialogTest, SizesAreInQuartersOfTheFontHeight) {
  // Each number counts quarters of the font height. With a font 16 pixels high, b2 would be a
  // border of 8 pixels, s8,3 a size of 32 by 12 and the s6 of the second string a spacing of 24.
  Build({{"HBox", {}, 0, 1, "b2s8,3", "h1s6"}, {" 1-+7*Label", {}, 0, 2, "b1s4"}});
  int nFont = 0;
  const TObjectPtr<PangoLayout> pLayout(gtk_widget_create_pango_layout(m_hwndRoot, "A"));
  // The height is measured on the same window, so the test does not depend on the fonts installed.
  pango_layout_get_pixel_size(pLayout.get(), nullptr, &nFont);
  EXPECT_EQ(Property(Item(1), "border-width"), nFont / 2);
  EXPECT_EQ(Property(Item(1), "width-request"), nFont * 2);
  EXPECT_EQ(Property(Item(1), "height-request"), nFont * 3 / 4);
  EXPECT_EQ(Property(Item(1), "spacing"), nFont * 3 / 2);
  EXPECT_TRUE(Property(Item(1), "homogeneous"));
  EXPECT_EQ(Property(Item(2), "width-request"), nFont);
  // Only a width was given, and -1 is GTK's value for a size that is not set.
  EXPECT_EQ(Property(Item(2), "height-request"), -1);

  gboolean bExpand, bFill;
  guint nPadding;
  GtkPackType packing;
  gtk_box_query_child_packing(GTK_BOX(Item(1)), Item(2), &bExpand, &bFill, &nPadding, &packing);
  // What stands before the asterisk tells how the box packs the widget. The 7 is plain pixels
  // here, not quarters of the font.
  EXPECT_EQ(std::tuple(bExpand, bFill, nPadding, packing), std::tuple(1, 1, 7u, GTK_PACK_END));
}

TEST_F(DialogTest, OptionsShapeTheirWidgets) {
  Build({{"ScrolledWindow", {}, 0, 1, {}, "p0,1"},
         {" List", {}, 0, 2, {}, "mb"},
         {"Text", {}, 0, 3, {}, "ve0"},
         {"VScrollBar", {}, 0, 4, {}, "a"},
         {"Combo", {}, 0, 5},
         {"Combo", {}, 0, 6, {}, "e0"},
         {"Alignment", {}, 0, 7, {}, "h0x0.25"},
         {"SpinButton", {}, 0, 8, {}, "l-1u20v5.5d1"}});
  // The digits are not GTK's own numbers, in which 0 is GTK_POLICY_ALWAYS and 1 is
  // GTK_POLICY_AUTOMATIC.
  EXPECT_EQ(Property(Item(1), "hscrollbar-policy"), GTK_POLICY_AUTOMATIC);
  EXPECT_EQ(Property(Item(1), "vscrollbar-policy"), GTK_POLICY_ALWAYS);
  EXPECT_EQ(gtk_tree_selection_get_mode(gtk_tree_view_get_selection(GTK_TREE_VIEW(Item(2)))),
            GTK_SELECTION_BROWSE);
  EXPECT_FALSE(Property(Item(3), "editable"));
  // The text and the scroll bar in the next row share one adjustment, so moving either moves the
  // other.
  EXPECT_EQ(gtk_text_view_get_vadjustment(GTK_TEXT_VIEW(Item(3))),
            gtk_range_get_adjustment(GTK_RANGE(Item(4))));
  EXPECT_TRUE(Property(Item(5), "has-entry"));
  EXPECT_FALSE(Property(Item(6), "has-entry"));
  EXPECT_EQ(Property<float>(Item(7), "xalign"), 0.25f);
  // The option sets only x, and y falls back to the middle.
  EXPECT_EQ(Property<float>(Item(7), "yalign"), 0.5f);
  GtkAdjustment* pSpin = gtk_spin_button_get_adjustment(GTK_SPIN_BUTTON(Item(8)));
  EXPECT_EQ(std::tuple(pSpin->lower, pSpin->upper, pSpin->value), std::tuple(-1.0, 20.0, 5.5));
}

TEST_F(DialogTest, RadioButtonsGroupByNeighbourOrLeaderAndCountInTableOrder) {
  // Buttons 1 and 2 are neighbours and form a group. The label ends it, so 3 stands alone, while
  // the option of 4 brings it back to the leader, button 1. The group is thus 1, 2, 4 with the
  // positions 0, 1, 2.
  Build({{"RadioButton", "a", 0, 1, {}, "l"},
         {"RadioButton", "b", 0, 2},
         {"Label"},
         {"RadioButton", "apart", 0, 3},
         {"RadioButton", "c", 0, 4, {}, "t"}});
  // Any member of the group can be asked. GTK's own list has the newest button first, so the
  // position must be converted to table order.
  EXPECT_EQ(Dlg::GetRadioButtonSel(Item(4)), 0);
  Click(m_hwndRoot, 2);
  EXPECT_EQ(Dlg::GetRadioButtonSel(Item(1)), 1);
  Dlg::SetRadioButtonSel(Item(2), 2);
  // The group has no position 3, so button 4 stays selected.
  Dlg::SetRadioButtonSel(Item(2), 3);
  EXPECT_TRUE(Dlg::IsCheckButtonChecked(Item(4)));
  EXPECT_FALSE(Dlg::IsCheckButtonChecked(Item(2)));
  EXPECT_TRUE(Dlg::IsCheckButtonChecked(Item(3)));
}

TEST_F(DialogTest, ListsAndComboBoxesKeepTheirRowsAndSelection) {
  Build({{"List", {}, 0, 1, {}, "m"}, {"Combo", {}, 0, 2, {}, "e0"}});
  Dlg::AddListBoxItem(Item(1), "b");
  Dlg::InsertListBoxItem(Item(1), 0, "a");
  // A position past the end or below zero appends.
  Dlg::InsertListBoxItem(Item(1), 7, "c");
  Dlg::InsertListBoxItem(Item(1), -1, "d");
  EXPECT_THAT(GetItems(m_hwndRoot, 1), ElementsAre("a", "b", "c", "d"));
  std::vector<int> vectRows = {0};
  Dlg::SetListBoxSel(Item(1), &vectRows);
  // Replaces the earlier selection of row 0. Rows 9 and -1 do not exist and are passed over, and
  // the null pointer below changes nothing, so rows 1 and 3 remain.
  vectRows = {3, 9, -1, 1};
  Dlg::SetListBoxSel(Item(1), &vectRows);
  Dlg::SetListBoxSel(Item(1), nullptr);
  EXPECT_EQ(Dlg::GetListBoxSel(Item(1), &vectRows), 2);
  EXPECT_THAT(vectRows, ElementsAre(1, 3));
  // Of these only row 1 exists among the four, so just the b goes.
  for (const int nRow : {4, -1, 1}) {
    Dlg::DeleteListBoxItem(Item(1), nRow);
  }
  EXPECT_THAT(GetItems(m_hwndRoot, 1), ElementsAre("a", "c", "d"));
  Dlg::ClearListBox(Item(1));
  EXPECT_EQ(Dlg::GetListBoxItemCount(Item(1)), 0);

  Dlg::AddComboBoxItem(Item(2), "b");
  Dlg::AddComboBoxItem(Item(2), "c");
  Dlg::SetComboBoxSel(Item(2), 1);
  // The new row goes in before the selected one, and the selection moves along with its text from
  // 1 to 2.
  Dlg::InsertComboBoxItem(Item(2), 0, "a");
  EXPECT_EQ(Dlg::GetComboBoxSel(Item(2)), 2);
  Dlg::DeleteComboBoxItem(Item(2), 1);
  EXPECT_THAT(GetItems(m_hwndRoot, 2), ElementsAre("a", "c"));
  Dlg::ClearComboBox(Item(2));
  EXPECT_EQ(Dlg::GetComboBoxItemCount(Item(2)), 0);
  EXPECT_EQ(Dlg::GetComboBoxSel(Item(2)), -1);
}

// Dialogs that refill their controls from a change handler rely on this not to recurse.
TEST_F(DialogTest, RangesSlidersAndUnchangedValuesRaiseNoSignal) {
  Build({{"SpinButton", {}, 0, 1, {}, "v50"}, {"HScale", {}, 0, 2}, {"RadioButton", "a", 0, 3}});
  static int s_nSignals = 0;
  const auto Count = [](GtkWidget*, GtkWidget*) { ++s_nSignals; };
  Dlg::ConnectDlgItem(m_hwndRoot, 1, "value-changed", Count);
  Dlg::ConnectDlgItem(m_hwndRoot, 2, "value-changed", Count);
  Dlg::ConnectDlgItem(m_hwndRoot, 3, "toggled", Count);
  // There is no control 4, and connecting to it must do no harm.
  Dlg::ConnectDlgItem(m_hwndRoot, 4, "toggled", Count);

  Dlg::SetSpinButtonValue(nullptr, Item(1), 50);
  // The value of 50 now lies outside the range but is left alone, because correcting it would
  // raise a signal.
  Dlg::SetSpinButtonRange(Item(1), 1, 9);
  Dlg::SetSliderValue(Item(2), 7);
  Dlg::SetRadioButtonSel(Item(3), 0);
  EXPECT_EQ(s_nSignals, 0);
  EXPECT_EQ(Dlg::GetSpinButtonValue(nullptr, Item(1)), 50);
  EXPECT_EQ(Dlg::GetSliderValue(Item(2)), 7);

  // Setting a value does apply the range: 12 becomes 9, and the change from 50 to 9 raises the
  // single signal.
  Dlg::SetSpinButtonValue(nullptr, Item(1), 12);
  EXPECT_EQ(Dlg::GetSpinButtonValue(nullptr, Item(1)), 9);
  EXPECT_EQ(s_nSignals, 1);
}

TEST_F(DialogTest, FontSizeIsInPointsOrPixelsOrKept) {
  Build({{"Label", {}, 0, 1}});
  const auto FontAfter = [&](const char* pszFamily, int nSize) -> std::string {
    Dlg::SetControlFont(Item(1), pszFamily, nSize);
    const GtkRcStyle* pStyle = gtk_widget_get_modifier_style(Item(1));
    return GCharPtr(pango_font_description_to_string(pStyle->font_desc)).get();
  };
  // A negative size means pixels and a positive one points, while 0 keeps the size set last, here
  // the 9 of the line before.
  EXPECT_EQ(FontAfter("Monospace", -15), "Monospace 15px");
  EXPECT_EQ(FontAfter("Sans", 9), "Sans 9");
  EXPECT_EQ(FontAfter("Serif", 0), "Serif 9");
}

// Any call that reached GTK with the wrong widget would be a fatal warning.
TEST_F(DialogTest, HelpersIgnoreMissingAndWrongWidgets) {
  Build({{"Frame", {}, 0, 1}});
  // Item 1 is a frame, which is the wrong kind for these calls, and item 2 does not exist and
  // gives null.
  for (GtkWidget* hwnd : {Item(1), Item(2)}) {
    std::vector<int> vectRows = {0};
    Dlg::SetSpinButtonRange(hwnd, 0, 1);
    Dlg::SetSpinButtonValue(nullptr, hwnd, 1);
    Dlg::SetSliderValue(hwnd, 1);
    Dlg::AddComboBoxItem(hwnd, "a");
    Dlg::SetComboBoxSel(hwnd, 0);
    Dlg::DeleteComboBoxItem(hwnd, 0);
    Dlg::AddListBoxItem(hwnd, "a");
    Dlg::SetListBoxSel(hwnd, &vectRows);
    Dlg::ClearListBox(hwnd);
    Dlg::SetRadioButtonSel(hwnd, 0);
    Dlg::SetCheckButtonChecked(hwnd, true);
    Dlg::SetControlFocus(hwnd);
    Dlg::EnableControl(hwnd, true);
    Dlg::ShowControl(hwnd, true);
    Dlg::SetEditBoxText(hwnd, "a");
    Dlg::SetStaticText(hwnd, "a");

    EXPECT_EQ(Dlg::GetSpinButtonValue(nullptr, hwnd), 0);
    EXPECT_EQ(Dlg::GetSliderValue(hwnd), 0);
    EXPECT_EQ(Dlg::GetComboBoxSel(hwnd), -1);
    EXPECT_EQ(Dlg::GetRadioButtonSel(hwnd), -1);
    EXPECT_FALSE(Dlg::IsCheckButtonChecked(hwnd));
    EXPECT_EQ(Dlg::GetListBoxSel(hwnd, &vectRows), 0);
    // The vector held a row before the call, so this shows that it is emptied even when there is
    // no list.
    EXPECT_THAT(vectRows, IsEmpty());
    for (const auto pGetText : {Dlg::GetEditBoxText, Dlg::GetStaticText}) {
      std::string gstrText = "stale";
      pGetText(hwnd, gstrText);
      EXPECT_EQ(gstrText, "");
    }
  }
}

}  // namespace
