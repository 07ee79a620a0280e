// The host's input method. What it commits is typed into the machine; what it is still composing
// is shown in a popup at the bottom left of the screen.

#include <algorithm>

#include "frontend/UlvFrame.h"
#include "frontend/Ulvane.h"
#include "toolkit/UlvUtility.h"

// Ties an input method context to the window's life: realizing the window starts it unless it is
// disabled, and unrealizing stops it. HandleKeyEvent feeds it the keys, and its signals answer
// along two paths. Committed text goes to CUlvane::AddIMEChar unless it merely echoes a key, while
// text being composed is kept in m_pgszIMPreEdit and drawn in a popup. A null m_pgszIMPreEdit
// stands for no composition, and UpdateIMPreEditWindow then removes the popup.
void CUlvFrame::OnRealizeSignal(GtkWidget*, gpointer) {
  if (!CUlvane::m_bIMEDisable) StartIM();
}

void CUlvFrame::OnUnrealizeSignal(GtkWidget*, gpointer) { StopIM(); }

bool CUlvFrame::StartIM() {
  GdkWindow* pWindow = gtk_widget_get_window(m_hWnd.get());
  // The context needs a realized window to attach to, and one that is already there is not
  // replaced.
  if (!pWindow || m_pIMC) return false;

  m_pIMC.reset(gtk_im_multicontext_new());
  m_bPreEditing = false;
  GtkIMContext* pIMC = m_pIMC.get();
  gtk_im_context_set_client_window(pIMC, pWindow);
  g_signal_connect(pIMC, "commit", G_CALLBACK(OnIMCommitSignal), nullptr);
  g_signal_connect(pIMC, "preedit-start", G_CALLBACK(OnIMPreEditStartSignal), nullptr);
  g_signal_connect(pIMC, "preedit-end", G_CALLBACK(OnIMPreEditEndSignal), nullptr);
  g_signal_connect(pIMC, "preedit-changed", G_CALLBACK(OnIMPreEditChangedSignal), nullptr);
  return true;
}

bool CUlvFrame::StopIM() {
  m_bPreEditing = false;
  // Emptying the text first is what makes the update below take the popup down.
  DeleteIMPreEdit();
  UpdateIMPreEditWindow();
  if (m_pIMC) {
    gtk_im_context_reset(m_pIMC.get());
    // The context has to let go of the GdkWindow while that still exists, as unrealizing is about
    // to destroy it.
    gtk_im_context_set_client_window(m_pIMC.get(), nullptr);
    m_pIMC.reset();
  }
  return true;
}

void CUlvFrame::OnIMCommitSignal(GtkIMContext*, const gchar* pgszText, gpointer) {
  // An echoed key reaches the machine as a key; typing it too would double it.
  m_bIMEchoedKey = !m_bPreEditing && !NUlvUtility::IsContainedNonASCII(pgszText);
  // With nothing being composed, a committed "a" counts as an echo and is not typed, while a kana
  // is. During composition even plain ASCII is typed.
  if (!m_bIMEchoedKey) CUlvane::AddIMEChar(pgszText);
}

void CUlvFrame::OnIMPreEditStartSignal(GtkIMContext*, gpointer) { m_bPreEditing = true; }

void CUlvFrame::OnIMPreEditEndSignal(GtkIMContext*, gpointer) { m_bPreEditing = false; }

void CUlvFrame::OnIMPreEditChangedSignal(GtkIMContext* pIMC, gpointer) {
  gchar* pgszText = nullptr;
  PangoAttrList* pAttributes = nullptr;
  gtk_im_context_get_preedit_string(pIMC, &pgszText, &pAttributes, &m_nIMPreEditCursorPos);
  // The members take ownership of both results, so pgszText stays readable for the test below. An
  // empty string is then turned into null, the sign for no popup.
  m_pgszIMPreEdit.reset(pgszText);
  m_pattrIMPreEdit.reset(pAttributes);
  if (!pgszText || *pgszText == '\0') DeleteIMPreEdit();
  UpdateIMPreEditWindow();
}

void CUlvFrame::DeleteIMPreEdit() {
  m_pgszIMPreEdit.reset();
  m_pattrIMPreEdit.reset();
  m_nIMPreEditCursorPos = 0;
}

// Made anew on each call, so measuring and drawing go by the same text and attributes.
TObjectPtr<PangoLayout> CUlvFrame::LayOutIMPreEdit() {
  TObjectPtr<PangoLayout> pLayout(
      gtk_widget_create_pango_layout(m_hWnd.get(), m_pgszIMPreEdit.get()));
  pango_layout_set_attributes(pLayout.get(), m_pattrIMPreEdit.get());
  return pLayout;
}

void CUlvFrame::UpdateIMPreEditWindow() {
  if (!m_pgszIMPreEdit) {
    // GTK keeps a reference of its own to a toplevel window, so dropping ours would not remove the
    // popup. The drawing area goes with it.
    if (m_hwndPreEditWindow) gtk_widget_destroy(m_hwndPreEditWindow.get());
    m_hwndPreEditWindow.reset();
    m_hwndPreEditDArea = nullptr;
    return;
  }

  if (!m_hwndPreEditWindow) {
    m_hwndPreEditWindow = HoldObject(gtk_window_new(GTK_WINDOW_POPUP));
    m_hwndPreEditDArea = gtk_drawing_area_new();
    g_signal_connect(m_hwndPreEditDArea, "expose_event", G_CALLBACK(OnIMPreEditExposeEvent),
                     nullptr);
    gtk_container_add(GTK_CONTAINER(m_hwndPreEditWindow.get()), m_hwndPreEditDArea);
  }

  int nWidth = 0;
  int nHeight = 0;
  pango_layout_get_pixel_size(LayOutIMPreEdit().get(), &nWidth, &nHeight);
  int nLeft = 0;
  int nTop = 0;
  gdk_window_get_origin(gtk_widget_get_window(CUlvView::m_hWnd), &nLeft, &nTop);

  GtkWindow* pPopup = GTK_WINDOW(m_hwndPreEditWindow.get());
  // With the view's origin at (100, 50) and a text 20 pixels high, the popup goes to x 100 and y
  // 50 + kHeight - 20, so its lower edge meets the screen's.
  gtk_window_move(pPopup, nLeft, nTop + CUlvScreenDrawer::kHeight - nHeight);
  // GTK accepts no size below 1.
  gtk_window_resize(pPopup, std::max(nWidth, 1), std::max(nHeight, 1));
  gtk_widget_show_all(m_hwndPreEditWindow.get());
  // New text of the same size would bring no expose event by itself.
  gtk_widget_queue_draw(m_hwndPreEditDArea);
}

gboolean CUlvFrame::OnIMPreEditExposeEvent(GtkWidget*, GdkEventExpose* pEvent, gpointer) {
  const CairoPtr pCairo(gdk_cairo_create(pEvent->window));
  cairo_set_source_rgb(pCairo.get(), 1, 1, 1);
  cairo_paint(pCairo.get());
  cairo_set_source_rgb(pCairo.get(), 0, 0, 0);
  pango_cairo_show_layout(pCairo.get(), LayOutIMPreEdit().get());
  return TRUE;
}
