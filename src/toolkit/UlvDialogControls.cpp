// Reading and writing the controls of a dialog.

#include <algorithm>

#include "toolkit/UlvDialog.h"
#include "toolkit/UlvHolders.h"

namespace {

constexpr int kNoSelection = -1;
constexpr int kTextColumn = 0;

// GTK's type checks also fail for null, so null and the wrong kind of widget both end as a null
// model, which the row helpers below accept.
GtkTreeModel* ComboModel(GtkWidget* hwndCombo) {
  return GTK_IS_COMBO_BOX(hwndCombo) ? gtk_combo_box_get_model(GTK_COMBO_BOX(hwndCombo)) : nullptr;
}

GtkTreeModel* ListModel(GtkWidget* hwndList) {
  return GTK_IS_TREE_VIEW(hwndList) ? gtk_tree_view_get_model(GTK_TREE_VIEW(hwndList)) : nullptr;
}

// Combo boxes and lists both keep their rows in a list store. These accept null for none.

int CountRows(GtkTreeModel* pModel) {
  return pModel ? gtk_tree_model_iter_n_children(pModel, nullptr) : 0;
}

// The iterator is usable only when the result is true. A negative index or one past the last row
// gives false.
bool FindRow(GtkTreeModel* pModel, int nIndex, GtkTreeIter& iter) {
  return pModel && nIndex >= 0 && gtk_tree_model_iter_nth_child(pModel, &iter, nullptr, nIndex);
}

void InsertRow(GtkTreeModel* pModel, int nIndex, const std::string& gstrText) {
  if (!pModel) return;
  constexpr int kEndOfValues = -1;
  // GTK appends when the position is past the end, and a negative one is mapped to the row count
  // for the same effect: with 3 rows, -1 becomes 3, and 7 lands there too. The text goes in
  // together with the row, so handlers of row-inserted do not meet an empty one.
  gtk_list_store_insert_with_values(GTK_LIST_STORE(pModel), nullptr,
                                    nIndex < 0 ? CountRows(pModel) : nIndex, kTextColumn,
                                    gstrText.c_str(), kEndOfValues);
}

void DeleteRow(GtkTreeModel* pModel, int nIndex) {
  GtkTreeIter iter;
  if (FindRow(pModel, nIndex, iter)) gtk_list_store_remove(GTK_LIST_STORE(pModel), &iter);
}

// In the order in which they were made; GTK lists the newest first.
std::vector<GtkToggleButton*> RadioGroup(GtkWidget* hbtnRadio) {
  std::vector<GtkToggleButton*> vectButtons;
  if (!GTK_IS_RADIO_BUTTON(hbtnRadio)) return vectButtons;
  for (GSList* p = gtk_radio_button_get_group(GTK_RADIO_BUTTON(hbtnRadio)); p; p = p->next) {
    // Inserting at the front turns the list round: buttons made as A, B, C are listed as C, B, A
    // and come out as A, B, C.
    vectButtons.insert(vectButtons.begin(), GTK_TOGGLE_BUTTON(p->data));
  }
  return vectButtons;
}

}  // namespace

void CUlvDialog::SetSpinButtonRange(GtkWidget* hwndSpin, int nLower, int nUpper) {
  if (!GTK_IS_SPIN_BUTTON(hwndSpin)) return;
  GtkAdjustment* pAdjustment = gtk_spin_button_get_adjustment(GTK_SPIN_BUTTON(hwndSpin));
  // The fields are written directly because GTK's setters would emit signals. A value outside the
  // new range therefore stays: 50 is still 50 after a change to 0 to 9. Setting a value clamps it
  // to the bounds, so set the range first.
  pAdjustment->lower = nLower;
  pAdjustment->upper = nUpper;
}

void CUlvDialog::SetSpinButtonValue(GtkWidget* /*hwndCompanion*/, GtkWidget* hwndSpin, int nValue) {
  // Unlike the range, this goes through GTK, so a changed value sets off the value-changed
  // handlers.
  if (GTK_IS_SPIN_BUTTON(hwndSpin)) gtk_spin_button_set_value(GTK_SPIN_BUTTON(hwndSpin), nValue);
}

int CUlvDialog::GetSpinButtonValue(GtkWidget* /*hwndCompanion*/, GtkWidget* hwndSpin) {
  if (!GTK_IS_SPIN_BUTTON(hwndSpin)) return 0;
  // Rounds to the nearest whole number, where GetSliderValue cuts the fraction off: 2.75 gives 3
  // here and 2 there.
  return gtk_spin_button_get_value_as_int(GTK_SPIN_BUTTON(hwndSpin));
}

void CUlvDialog::SetSliderValue(GtkWidget* hwndSlider, int nValue) {
  if (!GTK_IS_RANGE(hwndSlider)) return;
  // Storing the field emits no value-changed, so the redraw has to be asked for. It also skips
  // GTK's clamping, so nValue must lie within the slider's bounds, and a Text that shares the
  // adjustment does not scroll along.
  gtk_range_get_adjustment(GTK_RANGE(hwndSlider))->value = nValue;
  gtk_widget_queue_draw(hwndSlider);
}

int CUlvDialog::GetSliderValue(GtkWidget* hwndSlider) {
  if (!GTK_IS_RANGE(hwndSlider)) return 0;
  return static_cast<int>(gtk_range_get_value(GTK_RANGE(hwndSlider)));
}

int CUlvDialog::GetComboBoxItemCount(GtkWidget* hwndCombo) {
  return CountRows(ComboModel(hwndCombo));
}

void CUlvDialog::InsertComboBoxItem(GtkWidget* hwndCombo, int nIndex, const std::string& gstrText) {
  InsertRow(ComboModel(hwndCombo), nIndex, gstrText);
}

void CUlvDialog::AddComboBoxItem(GtkWidget* hwndCombo, const std::string& gstrText) {
  InsertComboBoxItem(hwndCombo, GetComboBoxItemCount(hwndCombo), gstrText);
}

void CUlvDialog::DeleteComboBoxItem(GtkWidget* hwndCombo, int nIndex) {
  DeleteRow(ComboModel(hwndCombo), nIndex);
}

void CUlvDialog::ClearComboBox(GtkWidget* hwndCombo) {
  // Goes from the last row to the first so that the remaining indices stay valid: 3 rows are
  // deleted as 2, 1, 0. Counting upwards, row 1 would move into the place of row 0 and be skipped.
  for (int nIndex = GetComboBoxItemCount(hwndCombo) - 1; nIndex >= 0; --nIndex) {
    DeleteComboBoxItem(hwndCombo, nIndex);
  }
}

void CUlvDialog::SetComboBoxSel(GtkWidget* hwndCombo, int nIndex) {
  if (GTK_IS_COMBO_BOX(hwndCombo)) gtk_combo_box_set_active(GTK_COMBO_BOX(hwndCombo), nIndex);
}

int CUlvDialog::GetComboBoxSel(GtkWidget* hwndCombo) {
  if (!GTK_IS_COMBO_BOX(hwndCombo)) return kNoSelection;
  // GTK answers -1 when no row is active, which is also the case once the user has typed a text of
  // their own into the entry.
  return gtk_combo_box_get_active(GTK_COMBO_BOX(hwndCombo));
}

int CUlvDialog::GetListBoxItemCount(GtkWidget* hwndList) { return CountRows(ListModel(hwndList)); }

void CUlvDialog::InsertListBoxItem(GtkWidget* hwndList, int nIndex, const std::string& gstrText) {
  InsertRow(ListModel(hwndList), nIndex, gstrText);
}

void CUlvDialog::AddListBoxItem(GtkWidget* hwndList, const std::string& gstrText) {
  InsertListBoxItem(hwndList, GetListBoxItemCount(hwndList), gstrText);
}

void CUlvDialog::DeleteListBoxItem(GtkWidget* hwndList, int nIndex) {
  DeleteRow(ListModel(hwndList), nIndex);
}

void CUlvDialog::ClearListBox(GtkWidget* hwndList) {
  if (GtkTreeModel* pModel = ListModel(hwndList)) gtk_list_store_clear(GTK_LIST_STORE(pModel));
}

void CUlvDialog::SetListBoxSel(GtkWidget* hwndList, const std::vector<int>* pvectRows) {
  GtkTreeModel* pModel = ListModel(hwndList);
  if (!pModel || !pvectRows) return;
  GtkTreeSelection* pSelection = gtk_tree_view_get_selection(GTK_TREE_VIEW(hwndList));
  // The new rows replace the old selection, so an empty vector clears it, while a null pointer
  // leaves it alone. Rows that do not exist are skipped: with 5 rows, {1, 9} selects just row 1.
  gtk_tree_selection_unselect_all(pSelection);
  for (const int nRow : *pvectRows) {
    GtkTreeIter iter;
    if (FindRow(pModel, nRow, iter)) gtk_tree_selection_select_iter(pSelection, &iter);
  }
}

int CUlvDialog::GetListBoxSel(GtkWidget* hwndList, std::vector<int>* pvectRows) {
  std::vector<int> vectSelected;
  if (ListModel(hwndList)) {
    const auto Collect = [](GtkTreeModel*, GtkTreePath* pPath, GtkTreeIter*, gpointer pvect) {
      // The rows form a flat list, so the path has a single index, the row number.
      static_cast<std::vector<int>*>(pvect)->push_back(gtk_tree_path_get_indices(pPath)[0]);
    };
    gtk_tree_selection_selected_foreach(gtk_tree_view_get_selection(GTK_TREE_VIEW(hwndList)),
                                        Collect, &vectSelected);
  }
  // Copied even when empty, so that the caller's vector does not keep an earlier result.
  if (pvectRows) *pvectRows = vectSelected;
  return std::ssize(vectSelected);
}

int CUlvDialog::GetRadioButtonSel(GtkWidget* hbtnRadio) {
  const std::vector<GtkToggleButton*> vectButtons = RadioGroup(hbtnRadio);
  const auto it = std::ranges::find_if(vectButtons, gtk_toggle_button_get_active);
  return it == vectButtons.end() ? kNoSelection : it - vectButtons.begin();
}

void CUlvDialog::SetRadioButtonSel(GtkWidget* hbtnRadio, int nIndex) {
  const std::vector<GtkToggleButton*> vectButtons = RadioGroup(hbtnRadio);
  // GTK switches the old one off, and never lets a group be without an active button.
  if (nIndex >= 0 && nIndex < std::ssize(vectButtons)) {
    // This raises toggled on the button that goes off as well as on the one that goes on.
    gtk_toggle_button_set_active(vectButtons[nIndex], true);
  }
}

void CUlvDialog::SetCheckButtonChecked(GtkWidget* hbtnCheck, bool bChecked) {
  if (!GTK_IS_CHECK_BUTTON(hbtnCheck)) return;
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(hbtnCheck), bChecked);
  gtk_widget_queue_draw(hbtnCheck);
}

bool CUlvDialog::IsCheckButtonChecked(GtkWidget* hbtnCheck) {
  return GTK_IS_CHECK_BUTTON(hbtnCheck) &&
         gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(hbtnCheck));
}

void CUlvDialog::SetControlFocus(GtkWidget* hwndControl) {
  if (GTK_IS_WIDGET(hwndControl)) gtk_widget_grab_focus(hwndControl);
}

void CUlvDialog::EnableControl(GtkWidget* hwndControl, bool bEnable) {
  if (GTK_IS_WIDGET(hwndControl)) gtk_widget_set_sensitive(hwndControl, bEnable);
}

void CUlvDialog::ShowControl(GtkWidget* hwndControl, bool bShow) {
  if (GTK_IS_WIDGET(hwndControl)) gtk_widget_set_visible(hwndControl, bShow);
}

void CUlvDialog::SetControlFont(GtkWidget* hwndControl, const std::string& gstrFamily, int nSize) {
  if (!hwndControl) return;
  // The modifier style belongs to the widget, so a copy is changed and handed back. Starting from
  // the present style keeps colours and other changes made earlier.
  const TObjectPtr<GtkRcStyle> pStyle(
      gtk_rc_style_copy(gtk_widget_get_modifier_style(hwndControl)));
  // The description is null until a font has been set in this style.
  if (pStyle->font_desc) {
    pango_font_description_set_family(pStyle->font_desc, gstrFamily.c_str());
  } else {
    pStyle->font_desc = pango_font_description_from_string(gstrFamily.c_str());
  }
  // Pango counts in units of 1/PANGO_SCALE: 12 is stored as 12 * PANGO_SCALE points, and -16 as 16
  // * PANGO_SCALE pixels.
  if (nSize > 0) pango_font_description_set_size(pStyle->font_desc, nSize * PANGO_SCALE);
  if (nSize < 0) pango_font_description_set_absolute_size(pStyle->font_desc, -nSize * PANGO_SCALE);
  gtk_widget_modify_style(hwndControl, pStyle.get());
}

void CUlvDialog::SetEditBoxText(GtkWidget* hwndEntry, const std::string& gstrText) {
  if (GTK_IS_ENTRY(hwndEntry)) gtk_entry_set_text(GTK_ENTRY(hwndEntry), gstrText.c_str());
}

void CUlvDialog::GetEditBoxText(GtkWidget* hwndEntry, std::string& gstrText) {
  // The entry owns the text it returns, and the assignment copies it. Another kind of widget
  // empties gstrText.
  gstrText = GTK_IS_ENTRY(hwndEntry) ? gtk_entry_get_text(GTK_ENTRY(hwndEntry)) : "";
}

void CUlvDialog::SetStaticText(GtkWidget* hstcLabel, const std::string& gstrText) {
  // The text is shown literally, so markup and underscores in it have no special meaning.
  if (GTK_IS_LABEL(hstcLabel)) gtk_label_set_text(GTK_LABEL(hstcLabel), gstrText.c_str());
}

void CUlvDialog::GetStaticText(GtkWidget* hstcLabel, std::string& gstrText) {
  gstrText = GTK_IS_LABEL(hstcLabel) ? gtk_label_get_text(GTK_LABEL(hstcLabel)) : "";
}
