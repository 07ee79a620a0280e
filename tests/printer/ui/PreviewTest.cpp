/*
 * Sends hand-made GDK events to the preview inside the printer dialog and checks the pixels, sizes
 * and scroll positions that follow. The test bodies run inside InDialog, because the widget
 * lookups depend on the dialog handle that it stores. Send delivers an event straight to the
 * drawing widget and then drains the main loop, so sizes and adjustments have settled before an
 * expectation reads them. Colour reads back from the window itself, so it judges what was really
 * drawn.
 */
#include <gdk/gdkkeysyms.h>
#include <gmock/gmock.h>

#include <set>

#include "printer/ui/PrinterDialogFixture.h"

namespace {

using testing::DoubleNear;
using testing::Pair;

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kPink = 0xFFBFBF;

class PrinterPreview : public PrinterDialogFixture {
 protected:
  GtkWidget* Area() const { return gtk_bin_get_child(GTK_BIN(Item(kIdPreviewContainer))); }

  GtkAdjustment* Horz() const {
    return gtk_scrolled_window_get_hadjustment(GTK_SCROLLED_WINDOW(Item(kIdPreviewScroller)));
  }
  GtkAdjustment* Vert() const {
    return gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(Item(kIdPreviewScroller)));
  }

  std::pair<int, int> Size() const { return {Area()->allocation.width, Area()->allocation.height}; }
  std::pair<double, double> Centre() const {
    return {Horz()->value + Horz()->page_size / 2, Vert()->value + Vert()->page_size / 2};
  }

  // As on the screen.
  uint32_t Colour(int nX, int nY) const {
    RunPendingEvents();
    const TObjectPtr<GdkPixbuf> pPixel(
        gdk_pixbuf_get_from_drawable(nullptr, Area()->window, nullptr, nX, nY, 0, 0, 1, 1));
    const guchar* pbtRGB = gdk_pixbuf_get_pixels(pPixel.get());
    // Packs red, green and blue from the top down, so the bytes FF, BF, BF give 0xFFBFBF, which is
    // kPink.
    return pbtRGB[0] << 16 | pbtRGB[1] << 8 | pbtRGB[2];
  }

  // True if the preview handled it.
  bool Send(GdkEvent event) {
    event.any.window = Area()->window;
    const bool bHandled = gtk_widget_event(Area(), &event);
    RunPendingEvents();
    return bHandled;
  }

  void Press(guint nButton, int nX = 0, int nY = 0, GdkEventType eType = GDK_BUTTON_PRESS) {
    GdkEvent event = {};
    event.button.type = eType;
    event.button.button = nButton;
    event.button.x = nX;
    event.button.y = nY;
    EXPECT_TRUE(Send(event));
  }

  bool Key(guint nKey, guint nModifiers = 0) {
    GdkEvent event = {};
    event.key.type = GDK_KEY_PRESS;
    event.key.keyval = nKey;
    event.key.state = nModifiers;
    return Send(event);
  }
};

TEST_F(PrinterPreview, ShowsThePageInAFrameWithTheHeadOnItsOwnPage) {
  // A black square of 128 by 192 dots at x = 112, and the head half an inch down the next page.
  Print("\33e88\x87\33e11\f\n\n\n");
  InDialog([&] {
    EXPECT_EQ(Colour(0, 100), kBlack);
    EXPECT_EQ(Colour(100, 199), kBlack);
    EXPECT_EQ(Colour(20, 15), kBlack);
    EXPECT_EQ(Colour(100, 11), kWhite);
    // The square stays on the first page and the head is on the second, so both points must change
    // when the page is turned.
    Type(m_hwndDialog, kIdPrinterPage, "2");
    EXPECT_EQ(Colour(20, 15), kWhite);
    EXPECT_EQ(Colour(100, 11), kPink);
  });
}

TEST_F(PrinterPreview, ShowsTheFocusWithADashedLine) {
  InDialog([&] {
    for (const bool bFocus : {true, false}) {
      GdkEvent event = {};
      event.focus_change.type = GDK_FOCUS_CHANGE;
      event.focus_change.in = bFocus;
      EXPECT_TRUE(Send(event));
      // Four neighbouring pixels are taken together, so that it does not matter where a dash
      // begins.
      const std::set setColours = {Colour(100, 197), Colour(101, 197), Colour(102, 197),
                                   Colour(103, 197)};
      EXPECT_EQ(setColours.contains(kBlack), bFocus);
      EXPECT_TRUE(setColours.contains(kWhite));
    }
  });
}

TEST_F(PrinterPreview, ZoomsAroundTheClickedPoint) {
  InDialog([&] {
    // The page takes 270 by 198 pixels here, plus one pixel of frame on each side. A zoom step
    // doubles the page but not the frame: 2 * 270 + 2 = 542, then 4 * 270 + 2 = 1082.
    EXPECT_THAT(Size(), Pair(272, 200));
    // At this size button 3 cannot zoom out further and button 2 does not zoom, yet Press requires
    // both to be handled.
    Press(3);
    Press(2);
    EXPECT_THAT(Size(), Pair(272, 200));
    Press(1, 136, 100);
    EXPECT_THAT(Size(), Pair(542, 398));
    // The clicked point, less the pixel of frame, is doubled: (136 - 1) * 2 = 270 and (100 - 1) *
    // 2 = 198.
    EXPECT_THAT(Centre(), Pair(270, 198));
    Press(1, 401, 101);
    // GDK sends this event in addition to the plain presses of a double click, so it must not zoom
    // a second time.
    Press(1, 401, 101, GDK_2BUTTON_PRESS);
    EXPECT_THAT(Size(), Pair(1082, 794));
    EXPECT_THAT(Centre(), Pair(800, DoubleNear(200, 1)));
    // A corner cannot become the centre, so the view stops at the right and top edges.
    Press(3, 1081, 0);
    EXPECT_EQ(Horz()->value + Horz()->page_size, 542);
    EXPECT_EQ(Vert()->value, 0);
  });
}

TEST_F(PrinterPreview, ZoomsByKeyAroundTheCentreUntilThePaperChanges) {
  InDialog([&] {
    Press(1, 136, 100);
    for (int nCount = 0; nCount < 4; ++nCount) {
      // Three keys lead from twice to 16 times the size, 16 * 270 + 2 = 4322. The fourth finds the
      // limit reached but still counts as handled.
      EXPECT_TRUE(Key(GDK_KEY_Page_Down));
    }
    EXPECT_THAT(Size(), Pair(4322, 3170));
    EXPECT_THAT(Centre(), Pair(2160, 1584));
    Key(GDK_KEY_Page_Up);
    EXPECT_THAT(Centre(), Pair(1080, 792));

    CUlvDialog::SetComboBoxSel(Item(kIdPaperList), 2);
    RunPendingEvents();
    EXPECT_THAT(Size(), Pair(151, 213));
    // With the whole page in view, its own centre stays in the middle.
    Key(GDK_KEY_Page_Down);
    EXPECT_THAT(Centre(), Pair(DoubleNear(149, 2), DoubleNear(211, 2)));
  });
}

TEST_F(PrinterPreview, ScrollsByStepsAndToTheEdges) {
  const auto TestAxis = [&](const GtkAdjustment* pAxis, guint nBack, guint nForward) {
    EXPECT_TRUE(Key(nBack));
    EXPECT_EQ(pAxis->value, 0);
    Key(nForward);
    EXPECT_EQ(pAxis->value, pAxis->step_increment);
    Key(nForward, GDK_CONTROL_MASK);
    Key(nForward);
    EXPECT_EQ(pAxis->value, pAxis->upper - pAxis->page_size);
    Key(nBack, GDK_CONTROL_MASK);
    EXPECT_EQ(pAxis->value, 0);
  };
  InDialog([&] {
    // Without zooming in there would be nothing to scroll, and a click at 0, 0 leaves both axes at
    // their start.
    Press(1);
    TestAxis(Horz(), GDK_KEY_Left, GDK_KEY_Right);
    TestAxis(Vert(), GDK_KEY_Up, GDK_KEY_Down);
    EXPECT_FALSE(Key(GDK_KEY_Tab));
  });
}

}  // namespace
