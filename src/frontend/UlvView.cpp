/*
 * Shows the drawer's bitmaps in a GTK drawing area. Each timeout calls UpdateFrame, and DrawWindow
 * follows only when that reports a change; an expose event calls DrawWindow directly and shows the
 * bitmaps as the last frame left them. All state is static, so there is one view at a time and the
 * callbacks need no user data. Create starts the timeout and the widget's destroy signal ends it,
 * while Destroy only gives up the view's reference.
 */
#include "frontend/UlvView.h"

#include <algorithm>
#include <array>
#include <utility>

#include "frontend/UlvScreenDrawer.h"
#include "frontend/Ulvane.h"

namespace {

constexpr int kWidth = CUlvScreenDrawer::kWidth;
constexpr int kHeight = CUlvScreenDrawer::kHeight;

GdkRgbCmap* CreateColorMap() {
  std::array<guint32, CUlvScreenDrawer::kColorCount> adwColor;
  std::ranges::transform(CUlvScreenDrawer::m_aColorTable, adwColor.begin(), [](GdkColor color) {
    // GdkColor has 16 bits per component, of which the high byte is kept: red FFFFh, green 8000h
    // and blue 0 make FF8000h.
    return (color.red >> 8) << 16 | (color.green >> 8) << 8 | color.blue >> 8;
  });
  return gdk_rgb_cmap_new(adwColor.data(), adwColor.size());
}

}  // namespace

bool CUlvView::Create(GtkWidget*, CUlvane&) {
  if (m_hWnd) return false;
  // A new widget's reference is floating. Sinking it makes it the view's own, so m_hWnd stays
  // valid even after a container lets go of the widget.
  m_hWnd = GTK_WIDGET(g_object_ref_sink(gtk_drawing_area_new()));
  gtk_widget_set_size_request(m_hWnd, kWidth, kHeight);
  g_signal_connect(m_hWnd, "destroy", G_CALLBACK(OnDestroySignal), nullptr);
  g_signal_connect(m_hWnd, "expose_event", G_CALLBACK(OnExposeEvent), nullptr);
  gtk_widget_add_events(m_hWnd, GDK_EXPOSURE_MASK);
  RestartTimer();
  return true;
}

bool CUlvView::Destroy() {
  if (!m_hWnd) return false;
  // m_hWnd is cleared first, because dropping the last reference can run signal handlers.
  g_object_unref(std::exchange(m_hWnd, nullptr));
  return true;
}

void CUlvView::RestartTimer() {
  // A GLib timeout keeps the interval it was made with, so a changed m_nScreenUpdateElapse needs a
  // new source.
  m_nTimeOutID.Reset(g_timeout_add(CUlvane::m_nScreenUpdateElapse, TimeOutCallback, nullptr));
}

bool CUlvView::UpdateFrame() {
  bool bChanged = CUlvScreenDrawer::RatchText();
  if (bChanged) CUlvScreenDrawer::DrawScreen();
  bChanged |= CUlvScreenDrawer::UpdatePalette();

  const bool bVABShown = CUlvScreenDrawer::IsVABShown();
  // This overwrites the flag on purpose: changes to the picture that is not shown need no repaint.
  if (bVABShown) bChanged = CUlvScreenDrawer::DrawScreenVAB();
  // A program can switch from one picture to the other without changing either.
  return std::exchange(m_bVABShown, bVABShown) != bVABShown || bChanged;
}

void CUlvView::DrawWindow() {
  if (!m_hWnd || !gtk_widget_is_drawable(m_hWnd)) return;
  GdkWindow* pWindow = gtk_widget_get_window(m_hWnd);
  m_rgbcmap.reset(CreateColorMap());
  // A GC needs a realized window, so it is made at the first drawing and not in Create.
  if (!m_pGC) m_pGC.reset(gdk_gc_new(pWindow));

  if (CUlvScreenDrawer::IsVABShown()) {
    if (!CUlvScreenDrawer::m_pbtScreenDataBits2) return;
    gdk_draw_rgb_image(pWindow, m_pGC.get(), 0, 0, kWidth, kHeight, GDK_RGB_DITHER_NONE,
                       CUlvScreenDrawer::m_pbtScreenDataBits2.get(),
                       CUlvScreenDrawer::kRgbLineSize);
  } else if (CUlvScreenDrawer::m_pbtScreenDataBits) {
    gdk_draw_indexed_image(pWindow, m_pGC.get(), 0, 0, kWidth, kHeight, GDK_RGB_DITHER_NONE,
                           CUlvScreenDrawer::m_pbtScreenDataBits.get(), kWidth, m_rgbcmap.get());
  }
}

gboolean CUlvView::OnExposeEvent(GtkWidget*, GdkEventExpose*, gpointer) {
  DrawWindow();
  return FALSE;
}

void CUlvView::OnDestroySignal(GtkWidget*, gpointer) {
  m_nTimeOutID.Reset();
  m_pGC.reset();
}

gboolean CUlvView::TimeOutCallback(gpointer) {
  if (UpdateFrame()) DrawWindow();
  // TRUE keeps the timeout running.
  return TRUE;
}
