/*
 * Runs the view in a real window and checks the colour that arrives on the X server. It also
 * checks that the redraw timer keeps to its period and dies with the widget. The fixture creates
 * the view and destroys its widget before calling Destroy().
 */
#include <gtest/gtest.h>

#include "common/GtkTest.h"
#include "frontend/TestScreen.h"
#include "frontend/Ulvane.h"

namespace {

class ViewTest : public CGtkTest, public CTestScreen {
 protected:
  ViewTest() {
    EXPECT_TRUE(CUlvView::Create(m_hwndWindow, ulvane));
    gtk_container_add(GTK_CONTAINER(m_hwndWindow), CUlvView::m_hWnd);
    gtk_widget_show_all(m_hwndWindow);
  }
  ~ViewTest() override {
    gtk_widget_destroy(m_hwndWindow);
    CUlvView::Destroy();
  }

  // Waits until the X server shows the colour in the bottom right corner.
  static bool CornerBecomes(uint32_t dwRgb) {
    return RunUntil([dwRgb] {
      // Reading the screen makes events of its own, which would keep a redraw waiting for ever.
      RunPendingEvents();
      const TObjectPtr<GdkPixbuf> pCorner(gdk_pixbuf_get_from_drawable(
          nullptr, gtk_widget_get_window(CUlvView::m_hWnd), nullptr, 639, 399, 0, 0, 1, 1));
      const guchar* pbtPixel = gdk_pixbuf_get_pixels(pCorner.get());
      return dwRgb == static_cast<uint32_t>(pbtPixel[0] << 16 | pbtPixel[1] << 8 | pbtPixel[2]);
    });
  }

  GtkWidget* const m_hwndWindow = gtk_window_new(GTK_WINDOW_TOPLEVEL);
};

TEST_F(ViewTest, ShowsEachChangeAndRepaintsWhenExposed) {
  PutPlanes(15999, 0x00, 0x01, 0x00);
  EXPECT_TRUE(CornerBecomes(0xFF0000));
  // This is the entry for colour 2, which the red bit above selects; levels 1, 2 and 3 become
  // 0x24, 0x49 and 0x6D.
  Out(0x56, {1 << 3 | 2, 0x40 | 3});
  EXPECT_TRUE(CornerBecomes(0x246D49));
  PutVABPixel(319, 199, 0x041F);
  Out(0xB4, 0x41);
  EXPECT_TRUE(CornerBecomes(0x0004FF));

  // The pixels are wiped on the server with the frame unchanged, so the colour can return only
  // through the expose handler.
  gdk_window_clear(gtk_widget_get_window(CUlvView::m_hWnd));
  gtk_widget_queue_draw(CUlvView::m_hWnd);
  EXPECT_TRUE(CornerBecomes(0x0004FF));
}

TEST_F(ViewTest, TheTimeoutFollowsTheFrameRateAndEndsWithTheWidget) {
  EXPECT_FALSE(CUlvView::Create(m_hwndWindow, ulvane));
  const auto isLatching = [](int nElapse) {
    CPC88Crtc::m_bCrtcUpdate = true;
    // In microseconds, this is twice the period in milliseconds, so a running timer is due by the
    // time the events are handled.
    g_usleep(2000 * nElapse);
    RunPendingEvents();
    return !CPC88Crtc::m_bCrtcUpdate;
  };
  EXPECT_TRUE(isLatching(50));
  CUlvane::m_nScreenUpdateElapse = 1000000;
  CUlvView::RestartTimer();
  EXPECT_FALSE(isLatching(50));

  CUlvane::m_nScreenUpdateElapse = 16;
  CUlvView::RestartTimer();
  // The flag must now stay set, since a timer that outlived the widget would clear it.
  gtk_widget_destroy(CUlvView::m_hWnd);
  EXPECT_FALSE(isLatching(16));
}

}  // namespace
