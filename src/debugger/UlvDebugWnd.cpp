/*
 * Builds the debugger panel and keeps its text in step with the machine. Create makes the widgets,
 * fills them once and starts a timer, which redraws the two labels when the machine has flagged a
 * change. UpdateDebugWnd redraws regardless of the flag and also sets whether the buttons can be
 * pressed. However the panel ends, the "destroy" signal leads to OnDestroySignal, the one place
 * that stops the timer and clears the shared pointers.
 */
#include "debugger/UlvDebugWnd.h"

#include "debugger/DebugControls.h"
#include "debugger/DebugText.h"
#include "machine/PC88.h"
#include "toolkit/UlvDialog.h"

namespace {

constexpr int kFontPixels = 15;
constexpr guint kRefreshMilliseconds = 250;

void SetFont(GtkWidget* hstcLabel) {
  CUlvDialog::SetControlFont(hstcLabel, NDebugControls::kFontFamily, -kFontPixels);
}

GtkWidget* AddLabel(GtkWidget* hwndBox, bool bExpand) {
  constexpr gfloat kLeft = 0;
  constexpr gfloat kMiddle = 0.5;
  constexpr int kNaturalHeight = -1;
  GtkWidget* hstcLabel = gtk_label_new(nullptr);
  SetFont(hstcLabel);
  gtk_misc_set_alignment(GTK_MISC(hstcLabel), kLeft, kMiddle);
  // The emulated screen decides how wide the window is, however long the text.
  gtk_widget_set_size_request(hstcLabel, 0, kNaturalHeight);
  gtk_box_pack_start(GTK_BOX(hwndBox), hstcLabel, bExpand, bExpand, 0);
  gtk_widget_show(hstcLabel);
  return hstcLabel;
}

// To the left of those that are there.
GtkWidget* AddButton(GtkWidget* hwndBox, const char* pszText) {
  GtkWidget* hbtnButton = gtk_button_new_with_label(NUlvResource::GetResStr(pszText));
  // The text of a button is drawn by the label inside it, so the font is set on that child.
  SetFont(gtk_bin_get_child(GTK_BIN(hbtnButton)));
  gtk_box_pack_end(GTK_BOX(hwndBox), hbtnButton, false, false, 0);
  gtk_widget_show(hbtnButton);
  return hbtnButton;
}

}  // namespace

bool CUlvDebugWnd::Create(GtkWidget* /*hwndParent*/, CUlvane* /*pApplication*/) {
  if (m_hWnd) return false;
  m_pBox = HoldObject(gtk_vbox_new(false, 0));
  // Set before the rest is built, for BuildInstructionLine packs into m_hWnd and UpdateDebugWnd
  // does nothing while it is null.
  m_hWnd = m_pBox.get();
  g_signal_connect(m_hWnd, "destroy", G_CALLBACK(OnDestroySignal), nullptr);
  BuildInstructionLine();
  m_hstcRegister = AddLabel(m_hWnd, false);
  UpdateDebugWnd();
  m_nTimeOutID.Reset(g_timeout_add(kRefreshMilliseconds, TimeOutCallback, nullptr));
  return true;
}

void CUlvDebugWnd::BuildInstructionLine() {
  m_hwndHBox = gtk_hbox_new(false, 0);
  m_hstcMnemonic = AddLabel(m_hwndHBox, true);
  // Packing from the end puts the first button rightmost, so this order reads Step, Trace, Step2
  // on the screen.
  m_hbtnStep2 = AddButton(m_hwndHBox, "Step2");
  m_hbtnTrace = AddButton(m_hwndHBox, "Trace");
  m_hbtnStep = AddButton(m_hwndHBox, "Step");
  gtk_box_pack_start(GTK_BOX(m_hWnd), m_hwndHBox, false, false, 0);
  gtk_widget_show(m_hwndHBox);
}

bool CUlvDebugWnd::Destroy() {
  if (!m_hWnd) return false;
  // This emits "destroy" before it returns, so the pointers are already null afterwards and a
  // second call returns false.
  gtk_widget_destroy(m_hWnd);
  return true;
}

void CUlvDebugWnd::OnDestroySignal() {
  // The timer must not outlive the labels, since TimeOutCallback uses them without a test for
  // null.
  m_nTimeOutID.Reset();
  m_hWnd = m_hwndHBox = m_hstcMnemonic = m_hstcRegister = nullptr;
  m_hbtnStep = m_hbtnTrace = m_hbtnStep2 = nullptr;
  m_pBox.reset();
}

void CUlvDebugWnd::UpdateDebugWnd() {
  if (!m_hWnd) return;
  UpdateMnemonic(m_hstcMnemonic);
  UpdateRegister(m_hstcRegister);
  for (GtkWidget* hbtnButton : {m_hbtnStep, m_hbtnTrace, m_hbtnStep2}) {
    CUlvDialog::EnableControl(hbtnButton, CPC88::m_bDebugStopped);
  }
}

void CUlvDebugWnd::UpdateMnemonic(GtkWidget* hstcLabel) {
  const std::string gstrMarkup =
      NDebugText::MarkUpInstruction(*CPC88::GetDebugAdapter(), CPC88::m_bDebugStopped);
  gtk_label_set_markup(GTK_LABEL(hstcLabel), gstrMarkup.c_str());
}

void CUlvDebugWnd::UpdateRegister(GtkWidget* hstcLabel) {
  const std::string gstrMarkup =
      CPC88::m_bDebugStopped ? NDebugText::MarkUpRegisters(*CPC88::GetDebugAdapter()) : "";
  gtk_label_set_markup(GTK_LABEL(hstcLabel), gstrMarkup.c_str());
}

gboolean CUlvDebugWnd::TimeOutCallback(gpointer) {
  // The flag is cleared as it is read, so three changes within one 250 ms interval cost a single
  // redraw.
  if (std::exchange(CPC88::m_bMnemonicUpdated, false)) {
    UpdateMnemonic(m_hstcMnemonic);
    UpdateRegister(m_hstcRegister);
  }
  // GLib removes a timeout whose callback returns false.
  return true;
}
