#include "printer/ui/UlvPrinterPreviewWnd.h"

#include <gdk/gdkkeysyms.h>

#include <algorithm>

#include "printer/ui/UlvPrinterDrawer.h"

namespace {

constexpr int kPixelsPerInch = 18;  // at zoom 0; every level doubles it
constexpr int kMaxZoom = 4;
constexpr int kZoomIn = 1;
constexpr int kZoomOut = -1;

constexpr int kFrame = 1;       // pixels of outline on every side of the page
constexpr int kFocusInset = 2;  // from the edge of the area
constexpr gint8 kFocusDash = 2;
constexpr GdkColor kBlack = {0, 0x0000, 0x0000, 0x0000};
constexpr GdkColor kWhite = {0, 0xFFFF, 0xFFFF, 0xFFFF};
constexpr double kHeadTint = 0.75;  // the green and blue of the head's pink

constexpr guint kLeftButton = 1;
constexpr guint kRightButton = 3;
constexpr int kDepthOfDrawable = -1;

void ScrollTo(GtkAdjustment* pAdjustment, double dValue) {
  const double dLast = pAdjustment->upper - pAdjustment->page_size;
  gtk_adjustment_set_value(pAdjustment, std::max(pAdjustment->lower, std::min(dValue, dLast)));
}

void Scroll(GtkAdjustment* pAdjustment, bool bForward, bool bToEdge) {
  const double dDistance =
      bToEdge ? pAdjustment->upper - pAdjustment->lower : pAdjustment->step_increment;
  ScrollTo(pAdjustment, pAdjustment->value + (bForward ? dDistance : -dDistance));
}

void SetViewCentre(GtkAdjustment* pAdjustment, int nPixel) {
  ScrollTo(pAdjustment, nPixel - pAdjustment->page_size / 2);
}

int GetViewCentre(const GtkAdjustment* pAdjustment, int nPreviewSize) {
  if (pAdjustment->page_size > nPreviewSize + 2 * kFrame) return nPreviewSize / 2;
  return static_cast<int>(pAdjustment->value + pAdjustment->page_size / 2);
}

int PixelToDot(int nPixel, int nPreviewSize, int nPaperSize) {
  if (nPixel < 0) return 0;
  if (nPixel >= nPreviewSize) return nPaperSize;
  return (nPaperSize * nPixel + nPreviewSize / 2) / nPreviewSize;
}

// The outline's own pixels lie within the given size, where GDK's would reach one further.
void DrawOutline(GdkWindow* pWindow, GdkGC* pGC, int nInset, int nWidth, int nHeight) {
  gdk_gc_set_rgb_fg_color(pGC, &kBlack);
  gdk_draw_rectangle(pWindow, pGC, false, nInset, nInset, nWidth - 2 * nInset - 1,
                     nHeight - 2 * nInset - 1);
}

}  // namespace

bool CUlvPrinterPreviewWnd::Create(GtkWidget* hwndContainer, GtkWidget* pScrolledWindow) {
  Destroy();
  m_nTargetPage = 0;
  m_nZoom = 0;
  if (!pScrolledWindow) return false;
  m_pScrolledWindow = HoldObject(pScrolledWindow);
  m_hWnd = HoldObject(gtk_drawing_area_new());
  GtkWidget* hwndArea = m_hWnd.get();
  gtk_widget_set_can_focus(hwndArea, true);
  RebuildPage();
  g_signal_connect(hwndArea, "expose_event", G_CALLBACK(OnExposeEvent), nullptr);
  g_signal_connect(hwndArea, "button_press_event", G_CALLBACK(OnButtonPressEvent), nullptr);
  g_signal_connect_after(hwndArea, "key_press_event", G_CALLBACK(OnKeyPressEvent), nullptr);
  g_signal_connect(hwndArea, "focus_in_event", G_CALLBACK(OnFocusInEvent), nullptr);
  g_signal_connect(hwndArea, "focus_out_event", G_CALLBACK(OnFocusOutEvent), nullptr);
  gtk_widget_add_events(hwndArea, GDK_EXPOSURE_MASK | GDK_BUTTON_PRESS_MASK | GDK_KEY_PRESS_MASK);
  gtk_container_add(GTK_CONTAINER(hwndContainer), hwndArea);
  AdjustPreviewSize(0, 0);
  gtk_widget_show(hwndArea);
  return true;
}

bool CUlvPrinterPreviewWnd::Destroy() {
  const bool bExisted = m_hWnd != nullptr;
  m_hWnd.reset();
  m_pScrolledWindow.reset();
  m_ppmpCurPage.reset();
  m_nCurPageWidth = 0;
  m_nCurPageHeight = 0;
  return bExisted;
}

void CUlvPrinterPreviewWnd::RebuildPage() {
  if (!m_hWnd) return;
  // At the largest zoom a page takes some 50 MB, so the old one goes first.
  m_ppmpCurPage.reset();
  m_ppmpCurPage = CreateCurPagePixmap(m_nCurPageWidth, m_nCurPageHeight);
  gtk_widget_queue_draw(m_hWnd.get());
}

void CUlvPrinterPreviewWnd::ChangePaper() {
  m_nZoom = 0;
  if (m_hWnd) AdjustPreviewSize(0, 0);
}

int CUlvPrinterPreviewWnd::DotsToPixels(int nDots) {
  const int nDPI = m_pTargetPrinter->GetDPI();
  return std::max(1, (nDots * (kPixelsPerInch << m_nZoom) + nDPI - 1) / nDPI);
}

TObjectPtr<GdkPixmap> CUlvPrinterPreviewWnd::CreateCurPagePixmap(int& nCX, int& nCY) {
  const CParallelPrinter* pPrinter = m_pTargetPrinter;
  nCX = DotsToPixels(pPrinter->m_nPaperWidth);
  nCY = DotsToPixels(pPrinter->m_nPaperHeight);
  TObjectPtr<GdkPixmap> pPixmap(
      gdk_pixmap_new(gdk_get_default_root_window(), nCX, nCY, kDepthOfDrawable));
  if (!pPixmap) {
    nCX = 0;
    nCY = 0;
    return nullptr;
  }
  const CairoPtr pCairo(gdk_cairo_create(pPixmap.get()));
  gdk_cairo_set_source_color(pCairo.get(), &kWhite);
  cairo_paint(pCairo.get());
  cairo_scale(pCairo.get(), static_cast<double>(nCX) / pPrinter->m_nPaperWidth,
              static_cast<double>(nCY) / pPrinter->m_nPaperHeight);
  CUlvPrinterDrawer drawer;
  cairo_set_source_rgb(pCairo.get(), 1, kHeadTint, kHeadTint);
  drawer.DrawPrinterHeadToCairo(pCairo.get(), pPrinter, m_nTargetPage);
  gdk_cairo_set_source_color(pCairo.get(), &kBlack);
  drawer.DrawSprocketHoleToCairo(pCairo.get(), pPrinter, m_nTargetPage);
  drawer.DrawPrinterObjectToCairo(pCairo.get(), pPrinter, m_nTargetPage);
  return pPixmap;
}

void CUlvPrinterPreviewWnd::AdjustPreviewSize(int nX, int nY) {
  m_cxPreview = DotsToPixels(m_pTargetPrinter->m_nPaperWidth);
  m_cyPreview = DotsToPixels(m_pTargetPrinter->m_nPaperHeight);
  gtk_widget_set_size_request(m_hWnd.get(), m_cxPreview + 2 * kFrame, m_cyPreview + 2 * kFrame);
  gtk_widget_queue_resize(m_hWnd.get());

  // Left to itself GTK would lay the window out later, and the scroll bars need their range now.
  GtkWidget* hwndContainer = gtk_widget_get_parent(m_hWnd.get());
  gtk_container_check_resize(GTK_CONTAINER(hwndContainer));
  gtk_container_check_resize(GTK_CONTAINER(m_pScrolledWindow.get()));
  gtk_widget_queue_resize(hwndContainer);

  SetViewCentre(GetHorzAdjustment(), nX * m_cxPreview / m_pTargetPrinter->m_nPaperWidth);
  SetViewCentre(GetVertAdjustment(), nY * m_cyPreview / m_pTargetPrinter->m_nPaperHeight);
}

void CUlvPrinterPreviewWnd::Preview2Print(int& nX, int& nY) {
  nX = PixelToDot(nX, m_cxPreview, m_pTargetPrinter->m_nPaperWidth);
  nY = PixelToDot(nY, m_cyPreview, m_pTargetPrinter->m_nPaperHeight);
}

void CUlvPrinterPreviewWnd::Zoom(int nStep, int nX, int nY) {
  const int nZoom = m_nZoom + nStep;
  if (nZoom < 0 || nZoom > kMaxZoom) return;
  Preview2Print(nX, nY);
  m_nZoom = nZoom;
  AdjustPreviewSize(nX, nY);
  RebuildPage();
}

void CUlvPrinterPreviewWnd::Paint() {
  if (!m_ppmpCurPage || !gtk_widget_is_drawable(m_hWnd.get())) return;
  GdkWindow* pWindow = gtk_widget_get_window(m_hWnd.get());
  const TObjectPtr<GdkGC> pGC(gdk_gc_new(pWindow));
  const int nWidth = m_cxPreview + 2 * kFrame;
  const int nHeight = m_cyPreview + 2 * kFrame;
  DrawOutline(pWindow, pGC.get(), 0, nWidth, nHeight);
  gdk_gc_set_rgb_fg_color(pGC.get(), &kWhite);
  gdk_draw_rectangle(pWindow, pGC.get(), true, kFrame, kFrame, m_cxPreview, m_cyPreview);
  gdk_draw_drawable(pWindow, pGC.get(), m_ppmpCurPage.get(), 0, 0, kFrame, kFrame,
                    std::min(m_nCurPageWidth, m_cxPreview),
                    std::min(m_nCurPageHeight, m_cyPreview));
  if (gtk_widget_has_focus(m_hWnd.get())) {
    gint8 anDashes[] = {kFocusDash, kFocusDash};
    gdk_gc_set_line_attributes(pGC.get(), 1, GDK_LINE_ON_OFF_DASH, GDK_CAP_ROUND, GDK_JOIN_ROUND);
    gdk_gc_set_dashes(pGC.get(), 0, anDashes, std::size(anDashes));
    DrawOutline(pWindow, pGC.get(), kFocusInset, nWidth, nHeight);
  }
}

GtkAdjustment* CUlvPrinterPreviewWnd::GetHorzAdjustment() {
  return gtk_scrolled_window_get_hadjustment(GTK_SCROLLED_WINDOW(m_pScrolledWindow.get()));
}

GtkAdjustment* CUlvPrinterPreviewWnd::GetVertAdjustment() {
  return gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(m_pScrolledWindow.get()));
}

gboolean CUlvPrinterPreviewWnd::OnExposeEvent(GtkWidget*, GdkEventExpose*, gpointer) {
  Paint();
  return false;
}

gboolean CUlvPrinterPreviewWnd::OnFocusInEvent(GtkWidget* hwndArea, GdkEventFocus*, gpointer) {
  GTK_WIDGET_SET_FLAGS(hwndArea, GTK_HAS_FOCUS);
  Paint();
  return true;
}

gboolean CUlvPrinterPreviewWnd::OnFocusOutEvent(GtkWidget* hwndArea, GdkEventFocus*, gpointer) {
  GTK_WIDGET_UNSET_FLAGS(hwndArea, GTK_HAS_FOCUS);
  Paint();
  return true;
}

gboolean CUlvPrinterPreviewWnd::OnButtonPressEvent(GtkWidget*, GdkEventButton* pEvent, gpointer) {
  // A double click comes as two presses and then an event of its own, which is not a third press.
  if (pEvent->type != GDK_BUTTON_PRESS) return true;
  const int nX = static_cast<int>(pEvent->x) - kFrame;
  const int nY = static_cast<int>(pEvent->y) - kFrame;
  if (pEvent->button == kLeftButton) Zoom(kZoomIn, nX, nY);
  if (pEvent->button == kRightButton) Zoom(kZoomOut, nX, nY);
  return true;
}

gboolean CUlvPrinterPreviewWnd::OnKeyPressEvent(GtkWidget*, GdkEventKey* pEvent, gpointer) {
  const bool bToEdge = pEvent->state & GDK_CONTROL_MASK;
  switch (pEvent->keyval) {
    case GDK_KEY_Left:
    case GDK_KEY_Right:
      Scroll(GetHorzAdjustment(), pEvent->keyval == GDK_KEY_Right, bToEdge);
      return true;
    case GDK_KEY_Up:
    case GDK_KEY_Down:
      Scroll(GetVertAdjustment(), pEvent->keyval == GDK_KEY_Down, bToEdge);
      return true;
    case GDK_KEY_Page_Up:
    case GDK_KEY_Page_Down:
      Zoom(pEvent->keyval == GDK_KEY_Page_Down ? kZoomIn : kZoomOut,
           GetViewCentre(GetHorzAdjustment(), m_cxPreview),
           GetViewCentre(GetVertAdjustment(), m_cyPreview));
      return true;
    default:
      return false;
  }
}
