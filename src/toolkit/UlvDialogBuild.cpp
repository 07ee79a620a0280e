// Turns a layout table into widgets. Case never matters, and sizes are in quarters of the height of
// the root's font.
//
// Kind     Each leading blank is one level of nesting; in a dialog, rows that are indented before
//          anything they could belong to go into the button area. Then come, for a box's child,
//          + expand, * fill, - pack at the end, and a digit for the padding in pixels. Last is the
//          name of a widget in CreateWidget, or Caption (the window's title) or NoteTag (the tab of
//          the notebook pages that follow).
// Layout   bN border, sW,H size
// Options  letters, some with a number; see each widget

#include <algorithm>
#include <charconv>
#include <string_view>

#include "toolkit/UlvDialog.h"
#include "toolkit/UlvHolders.h"

namespace {

bool IsNamed(const char* pszKind, const char* pszName) {
  return g_ascii_strcasecmp(pszKind, pszName) == 0;
}

// A layout or option string: letters, each followed by up to two numbers with a comma between.
class CLetters {
 public:
  explicit CLetters(const char* pszText) : m_strText(pszText ? pszText : "") {
    std::ranges::transform(m_strText, m_strText.begin(), g_ascii_tolower);
  }

  bool Has(char cLetter) const { return m_strText.find(cLetter) != std::string::npos; }

  // Whichever of the letters comes last, or NUL.
  char LastOf(const char* pszLetters) const {
    const size_t nAt = m_strText.find_last_of(pszLetters);
    return nAt == std::string::npos ? '\0' : m_strText[nAt];
  }

  template <typename T>
  T First(char cLetter, T nDefault) const {
    return Parse(NumbersOf(cLetter), nDefault);
  }

  int Second(char cLetter, int nDefault) const {
    const std::string_view strNumbers = NumbersOf(cLetter);
    const size_t nComma = strNumbers.find(',');
    return nComma == std::string::npos ? nDefault : Parse(strNumbers.substr(nComma + 1), nDefault);
  }

 private:
  // from_chars, because the locale's decimal point must not count.
  template <typename T>
  static T Parse(std::string_view strNumber, T nValue) {
    std::from_chars(strNumber.data(), strNumber.data() + strNumber.size(), nValue);
    return nValue;
  }

  std::string_view NumbersOf(char cLetter) const {
    const size_t nAt = m_strText.rfind(cLetter);
    if (nAt == std::string::npos) return {};
    const std::string_view strRest = std::string_view(m_strText).substr(nAt + 1);
    return strRest.substr(0, strRest.find_first_not_of("0123456789-.,"));
  }

  std::string m_strText;
};

struct SRow {
  explicit SRow(const SDialogEntry& entry)
      : pszName(entry.pszKind),
        pszText(NUlvResource::GetResStr(entry.pszText)),
        layout(entry.pszLayout),
        options(entry.pszOption) {
    for (; *pszName == ' '; ++pszName) {
      ++nDepth;
    }
    for (;; ++pszName) {
      if (*pszName == '+') {
        bExpand = true;
      } else if (*pszName == '*') {
        bFill = true;
      } else if (*pszName == '-') {
        bPackEnd = true;
      } else if (g_ascii_isdigit(*pszName)) {
        nPadding = g_ascii_digit_value(*pszName);
      } else {
        break;
      }
    }
  }

  const char* pszName;
  const char* pszText;
  CLetters layout;
  CLetters options;
  size_t nDepth = 1;
  bool bExpand = false;
  bool bFill = false;
  bool bPackEnd = false;
  int nPadding = 0;
};

int MeasureFontHeight(GtkWidget* hwndRoot) {
  constexpr int kFallbackHeight = 16;
  int nHeight = kFallbackHeight;
  if (const TObjectPtr<PangoLayout> pLayout{gtk_widget_create_pango_layout(hwndRoot, "A")}) {
    pango_layout_get_pixel_size(pLayout.get(), nullptr, &nHeight);
  }
  return nHeight;
}

class CBuilder {
 public:
  explicit CBuilder(GtkWidget* hwndRoot)
      : m_hwndRoot(hwndRoot), m_nFontHeight(MeasureFontHeight(hwndRoot)), m_vectParents{hwndRoot} {
    if (GTK_IS_DIALOG(hwndRoot)) {
      m_vectParents = {gtk_dialog_get_content_area(GTK_DIALOG(hwndRoot)),
                       gtk_dialog_get_action_area(GTK_DIALOG(hwndRoot))};
    }
  }

  void Add(const SDialogEntry& entry) {
    const SRow row(entry);
    if (IsNamed(entry.pszKind, "Caption")) {
      if (GTK_IS_WINDOW(m_hwndRoot)) gtk_window_set_title(GTK_WINDOW(m_hwndRoot), row.pszText);
    } else if (IsNamed(entry.pszKind, "NoteTag")) {
      m_pszTabLabel = row.pszText;
    } else {
      AddWidget(row, entry.nID);
    }
  }

 private:
  int Pixels(int nQuarters) const { return m_nFontHeight * nQuarters / 4; }

  void AddWidget(const SRow& row, int nID) {
    m_vectParents.resize(row.nDepth, m_hwndLast);
    if (!GTK_IS_CONTAINER(m_vectParents.back())) return;
    GtkWidget* hwnd = CreateWidget(row);
    if (!hwnd) return;
    ApplyLayout(hwnd, row.layout);
    Pack(hwnd, m_vectParents.back(), row);
    if (nID != 0) CUlvDialog::RegisterDlgItem(m_hwndRoot, hwnd, nID);
    if (IsNamed(row.pszName, "Button") && row.options.Has('d')) {
      gtk_widget_set_can_default(hwnd, true);
      gtk_widget_grab_default(hwnd);
    }
    gtk_widget_show(hwnd);
    m_hwndLast = hwnd;
  }

  void ApplyLayout(GtkWidget* hwnd, const CLetters& layout) const {
    if (const int nBorder = layout.First('b', 0); nBorder > 0 && GTK_IS_CONTAINER(hwnd)) {
      gtk_container_set_border_width(GTK_CONTAINER(hwnd), Pixels(nBorder));
    }
    if (layout.Has('s')) {
      constexpr int kUnset = -1;
      const auto Size = [&](int nQuarters) { return nQuarters < 0 ? kUnset : Pixels(nQuarters); };
      gtk_widget_set_size_request(hwnd, Size(layout.First('s', kUnset)),
                                  Size(layout.Second('s', kUnset)));
    }
  }

  void Pack(GtkWidget* hwnd, GtkWidget* hwndParent, const SRow& row) const {
    if (GTK_IS_BOX(hwndParent)) {
      const auto pPack = row.bPackEnd ? gtk_box_pack_end : gtk_box_pack_start;
      pPack(GTK_BOX(hwndParent), hwnd, row.bExpand, row.bFill, row.nPadding);
    } else if (GTK_IS_SCROLLED_WINDOW(hwndParent)) {
      gtk_scrolled_window_add_with_viewport(GTK_SCROLLED_WINDOW(hwndParent), hwnd);
    } else if (GTK_IS_NOTEBOOK(hwndParent)) {
      gtk_notebook_append_page(GTK_NOTEBOOK(hwndParent), hwnd, gtk_label_new(m_pszTabLabel));
    } else {
      gtk_container_add(GTK_CONTAINER(hwndParent), hwnd);
    }
  }

  GtkWidget* CreateWidget(const SRow& row) {
    const auto Is = [&](const char* pszName) { return IsNamed(row.pszName, pszName); };
    const CLetters& options = row.options;
    const char* pszLabel = row.pszText ? row.pszText : "";
    if (Is("VBox")) return CreateBox(gtk_vbox_new, options);
    if (Is("HBox")) return CreateBox(gtk_hbox_new, options);
    if (Is("Frame")) return gtk_frame_new(row.pszText);
    if (Is("ScrolledWindow")) return CreateScrolledWindow(options);
    if (Is("NoteBook")) return gtk_notebook_new();
    if (Is("Label")) return gtk_label_new(pszLabel);
    if (Is("Button")) return CreateButton(pszLabel, options);
    if (Is("CheckButton")) return gtk_check_button_new_with_label(pszLabel);
    if (Is("RadioButton")) return CreateRadioButton(pszLabel, options);
    if (Is("Entry")) return gtk_entry_new();
    if (Is("Text")) return CreateText(options);
    if (Is("List")) return CreateList(options);
    if (Is("Combo")) return CreateCombo(options);
    if (Is("HScrollBar")) return CreateRange(gtk_hscrollbar_new, options);
    if (Is("VScrollBar")) return CreateRange(gtk_vscrollbar_new, options);
    if (Is("HScale")) return CreateRange(gtk_hscale_new, options);
    if (Is("VScale")) return CreateRange(gtk_vscale_new, options);
    if (Is("SpinButton")) return CreateSpinButton(options);
    if (Is("Alignment")) return CreateAlignment(options);
    return nullptr;
  }

  // h1 all children the same size, sN spacing
  GtkWidget* CreateBox(GtkWidget* (*pNew)(gboolean, gint), const CLetters& options) const {
    return pNew(options.First('h', 0) != 0, Pixels(options.First('s', 1)));
  }

  // pH,V for each scroll bar: 1 always there, 0 only when needed
  static GtkWidget* CreateScrolledWindow(const CLetters& options) {
    const auto Policy = [](int nAlways) {
      return nAlways != 0 ? GTK_POLICY_ALWAYS : GTK_POLICY_AUTOMATIC;
    };
    GtkWidget* hwnd = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(hwnd), Policy(options.First('p', 1)),
                                   Policy(options.Second('p', 1)));
    return hwnd;
  }

  // f ends the dialog, d is the default button
  GtkWidget* CreateButton(const char* pszLabel, const CLetters& options) const {
    GtkWidget* hbtn = gtk_button_new_with_label(pszLabel);
    if (options.Has('f')) {
      g_signal_connect(hbtn, "clicked", G_CALLBACK(CUlvDialog::OnClickedSignalFinishButton),
                       m_hwndRoot);
    }
    return hbtn;
  }

  // l leads a new group, t joins the last leader; otherwise it joins a radio button just before it
  GtkWidget* CreateRadioButton(const char* pszLabel, const CLetters& options) {
    const bool bLeader = options.Has('l');
    GtkWidget* hwndFellow = options.Has('t') ? m_hbtnGroupLeader : m_hwndLast;
    GtkWidget* hbtn = gtk_radio_button_new_with_label_from_widget(
        !bLeader && GTK_IS_RADIO_BUTTON(hwndFellow) ? GTK_RADIO_BUTTON(hwndFellow) : nullptr,
        pszLabel);
    if (bLeader) m_hbtnGroupLeader = hbtn;
    return hbtn;
  }

  // e0 read-only, v is scrolled by a scroll bar that follows
  GtkWidget* CreateText(const CLetters& options) {
    GtkWidget* hwnd = gtk_text_view_new();
    gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(hwnd), GTK_WRAP_CHAR);
    gtk_text_view_set_editable(GTK_TEXT_VIEW(hwnd), options.First('e', 1) != 0);
    if (options.Has('v')) {
      m_pAdjustment = GTK_ADJUSTMENT(gtk_adjustment_new(
          /*value=*/0, /*lower=*/0, /*upper=*/100, /*step_increment=*/1, /*page_increment=*/10,
          /*page_size=*/1));
      gtk_widget_set_scroll_adjustments(hwnd, nullptr, m_pAdjustment);
    }
    return hwnd;
  }

  // The selection: s at most one row, b always one, e or m any number
  static GtkWidget* CreateList(const CLetters& options) {
    const TObjectPtr<GtkListStore> pStore(gtk_list_store_new(2, G_TYPE_STRING, G_TYPE_INT));
    GtkWidget* hwnd = gtk_tree_view_new_with_model(GTK_TREE_MODEL(pStore.get()));
    GtkTreeView* pView = GTK_TREE_VIEW(hwnd);
    gtk_tree_view_insert_column_with_attributes(pView, -1, nullptr, gtk_cell_renderer_text_new(),
                                                "text", 0, nullptr);
    gtk_tree_view_set_headers_visible(pView, false);
    gtk_tree_view_set_enable_search(pView, false);
    const char cMode = options.LastOf("sbem");
    GtkTreeSelection* pSelection = gtk_tree_view_get_selection(pView);
    if (cMode == 'b') gtk_tree_selection_set_mode(pSelection, GTK_SELECTION_BROWSE);
    if (cMode == 'e' || cMode == 'm')
      gtk_tree_selection_set_mode(pSelection, GTK_SELECTION_MULTIPLE);
    return hwnd;
  }

  // e0 without an entry
  static GtkWidget* CreateCombo(const CLetters& options) {
    return options.First('e', 1) != 0 ? gtk_combo_box_text_new_with_entry()
                                      : gtk_combo_box_text_new();
  }

  // a scrolls the last Text that has the option v
  GtkWidget* CreateRange(GtkWidget* (*pNew)(GtkAdjustment*), const CLetters& options) const {
    return pNew(options.Has('a') ? m_pAdjustment : nullptr);
  }

  // vN value, lN lower and uN upper bound, sN step, pN page step, zN page size, cN climb rate,
  // dN decimal places
  static GtkWidget* CreateSpinButton(const CLetters& options) {
    GtkObject* pAdjustment = gtk_adjustment_new(
        options.First('v', 0.0f), options.First('l', 0.0f), options.First('u', 100.0f),
        options.First('s', 1.0f), options.First('p', 10.0f), options.First('z', 0.0f));
    return gtk_spin_button_new(GTK_ADJUSTMENT(pAdjustment), options.First('c', 0.0f),
                               options.First('d', 0));
  }

  // xN and yN position, wN and hN share of the spare room; all from 0 to 1
  static GtkWidget* CreateAlignment(const CLetters& options) {
    return gtk_alignment_new(options.First('x', 0.5f), options.First('y', 0.5f),
                             options.First('w', 0.0f), options.First('h', 0.0f));
  }

  GtkWidget* m_hwndRoot;
  int m_nFontHeight;
  std::vector<GtkWidget*> m_vectParents;  // one for each level of nesting
  GtkWidget* m_hwndLast = nullptr;
  GtkWidget* m_hbtnGroupLeader = nullptr;
  GtkAdjustment* m_pAdjustment = nullptr;
  const char* m_pszTabLabel = nullptr;
};

}  // namespace

bool CUlvDialog::BuildDialog(GtkWidget* hwndRoot, int nDialogID, unsigned nMask) {
  if (!hwndRoot) return false;
  int nCount = 0;
  const SDialogEntry* pRows = NUlvResource::GetDialogEntries(nDialogID, nCount);
  BuildRows(hwndRoot, std::span(pRows, nCount), nMask);
  return pRows || nDialogID == kDialogNone;
}

void CUlvDialog::BuildRows(GtkWidget* hwndRoot, std::span<const SDialogEntry> adeRows,
                           unsigned nMask) {
  RegisterRoot(hwndRoot);
  CBuilder builder(hwndRoot);
  for (const SDialogEntry& entry : adeRows) {
    if ((entry.nMask & nMask) == entry.nMask) builder.Add(entry);
  }
}
