/*
 * Checks the debugger panel, a GTK widget with an instruction line, a register line and three
 * buttons, against a small emulated machine. The panel's widgets are static members that exist
 * from Create until Destroy or the end of the window around them. Some tests refresh it by calling
 * UpdateDebugWnd; another lets the main loop run and waits for it to refresh itself. The last one
 * counts what remains once it is gone.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "common/GtkTest.h"
#include "common/TestMachine.h"
#include "debugger/UlvDebugWnd.h"

namespace {

using testing::HasSubstr;

class DebugWndTest : public CGtkTest, protected CTestMachine {
 protected:
  DebugWndTest() {
    LoadProgram({0x3E, 0x42, 0x18, 0xFE});  // LD A,42h; JR $
    LoadSubProgram({0xF3});                 // DI
    CPC88::SetDebugExecMode(CPC88::kDebugMain);
  }
  // Releasing the held pointer would not be enough, as GTK keeps its own reference to a top-level
  // window until it is destroyed. A panel inside goes with it.
  ~DebugWndTest() override { gtk_widget_destroy(m_pWindow.get()); }

  void ShowPanel() {
    ASSERT_TRUE(CUlvDebugWnd::Create());
    gtk_container_add(GTK_CONTAINER(m_pWindow.get()), CUlvDebugWnd::m_hWnd);
    gtk_widget_show(CUlvDebugWnd::m_hWnd);
    gtk_widget_show(m_pWindow.get());
    // Lets GTK do the layout; until then the widgets have no real positions or sizes to test.
    RunPendingEvents();
  }

  static std::string Instruction() {
    // Returns the text without its markup, so colours vanish and an escaped bracket reads as a
    // plain one.
    return gtk_label_get_text(GTK_LABEL(CUlvDebugWnd::m_hstcMnemonic));
  }
  static std::string Registers() {
    return gtk_label_get_text(GTK_LABEL(CUlvDebugWnd::m_hstcRegister));
  }
  static std::array<GtkWidget*, 3> Buttons() {
    return {CUlvDebugWnd::m_hbtnStep, CUlvDebugWnd::m_hbtnTrace, CUlvDebugWnd::m_hbtnStep2};
  }
  static int CountEnabledButtons() {
    return std::ranges::count_if(Buttons(), gtk_widget_is_sensitive);
  }

  const TObjectPtr<GtkWidget> m_pWindow = HoldObject(gtk_window_new(GTK_WINDOW_TOPLEVEL));
  CUlvDebugWnd m_panel;
};

// The main loop numbers its sources in the order in which they are added.
guint NextSourceID() {
  // Adds a source only to learn its number and removes it before it can run. Two calls thus
  // enclose the numbers of all sources added between them.
  const guint nID = g_idle_add([](gpointer) -> gboolean { return false; }, nullptr);
  g_source_remove(nID);
  return nID + 1;
}

TEST_F(DebugWndTest, FollowsTheDebuggedCpuThroughSteppingRunningAndSwitching) {
  ShowPanel();
  EXPECT_EQ(Instruction(), " 00000H  LD      A, 042H");

  CPC88::DebugExecuteStepTrace(CPC88::kTrace);
  // This test does not run the main loop after a change, so each one needs an explicit update.
  CUlvDebugWnd::UpdateDebugWnd();
  EXPECT_THAT(Instruction(), HasSubstr(" 00002H  JR "));
  EXPECT_THAT(Registers(), HasSubstr(" A :42 "));
  EXPECT_THAT(Registers(), testing::EndsWith("<DI>"));
  EXPECT_EQ(CountEnabledButtons(), 3);

  CPC88::SetDebugStop(false);
  CUlvDebugWnd::UpdateDebugWnd();
  EXPECT_EQ(Instruction(), " 00002H  Running...");
  EXPECT_EQ(Registers(), "");
  EXPECT_EQ(CountEnabledButtons(), 0);

  CPC88::SetDebugExecMode(CPC88::kDebugSub);
  *CPC88::GetDebugAdapter()->RegPC() = 0;
  // PC was changed behind the debugger's back, so the instruction at 0 has to be decoded again
  // before the panel can show it.
  CPC88::UpdateMnemonic();
  CUlvDebugWnd::UpdateDebugWnd();
  EXPECT_EQ(Instruction(), " 00000H  DI");
  EXPECT_THAT(Registers(), HasSubstr(" A :00 "));
  EXPECT_EQ(CountEnabledButtons(), 3);
}

TEST_F(DebugWndTest, CatchesUpByItselfEveryTimeTheMachineReportsAChange) {
  ShowPanel();
  CPC88::DebugExecuteStepTrace(CPC88::kTrace);
  // The flag falls once the change has been dealt with. The register check that follows makes sure
  // that the panel was really redrawn, as the wait would also end at once if the flag had never
  // been raised.
  ASSERT_TRUE(RunUntil([] { return !CPC88::m_bMnemonicUpdated; }));
  EXPECT_THAT(Registers(), HasSubstr(" A :42 "));

  CPC88::Reset();
  ASSERT_TRUE(RunUntil([] { return !CPC88::m_bMnemonicUpdated; }));
  EXPECT_EQ(Instruction(), " 00000H  LD      A, 042H");
}

TEST_F(DebugWndTest, HasItsButtonsInOrderAndNeverWidensTheWindowForItsText) {
  ShowPanel();
  std::string strLabels;
  int nButtonsWidth = 0;
  // Each button must start at or after the right edge of the one before, the first no further left
  // than the instruction line.
  int nRight = CUlvDebugWnd::m_hstcMnemonic->allocation.x;
  for (GtkWidget* hbtnButton : Buttons()) {
    strLabels += gtk_button_get_label(GTK_BUTTON(hbtnButton)) + std::string(" ");
    EXPECT_GE(hbtnButton->allocation.x, nRight);
    nRight = hbtnButton->allocation.x + hbtnButton->allocation.width;
    nButtonsWidth += hbtnButton->requisition.width;
  }
  EXPECT_EQ(strLabels, "Step Trace Step2 ");
  // GTK makes no widget narrower than a pixel.
  EXPECT_LE(CUlvDebugWnd::m_hWnd->requisition.width, nButtonsWidth + 1);
}

TEST_F(DebugWndTest, LeavesNoWidgetOrTimeoutBehindHoweverItEnds) {
  for (size_t nRound = 0; nRound < 30; ++nRound) {
    const guint nFirstSource = NextSourceID();
    ASSERT_TRUE(CUlvDebugWnd::Create());
    EXPECT_FALSE(CUlvDebugWnd::Create());
    const guint nEndSource = NextSourceID();

    gpointer apWidgets[] = {CUlvDebugWnd::m_hWnd,         CUlvDebugWnd::m_hstcMnemonic,
                            CUlvDebugWnd::m_hstcRegister, CUlvDebugWnd::m_hbtnStep,
                            CUlvDebugWnd::m_hbtnTrace,    CUlvDebugWnd::m_hbtnStep2};
    for (gpointer& pWidget : apWidgets) {
      // GObject sets the array element to null when the widget is finalized, so a widget that is
      // still referenced somewhere shows up as a pointer that is not null.
      g_object_add_weak_pointer(G_OBJECT(pWidget), &pWidget);
    }
    GtkWidget* hwndOwner = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_container_add(GTK_CONTAINER(hwndOwner), CUlvDebugWnd::m_hWnd);
    gtk_widget_show_all(hwndOwner);
    // By itself, after being taken out of its window, or with the window.
    const size_t nEnding = nRound % 3;
    // The window gives up its reference here, and Destroy must still succeed on the detached
    // panel.
    if (nEnding == 1) gtk_container_remove(GTK_CONTAINER(hwndOwner), CUlvDebugWnd::m_hWnd);
    if (nEnding != 2) {
      EXPECT_TRUE(CUlvDebugWnd::Destroy());
    }
    gtk_widget_destroy(hwndOwner);

    ASSERT_THAT(apWidgets, testing::Each(nullptr));
    // The range also holds the number of the second probe, which is already removed. Any other
    // source found was left by the panel.
    for (guint nID = nFirstSource; nID < nEndSource; ++nID) {
      EXPECT_FALSE(g_main_context_find_source_by_id(nullptr, nID));
    }
    // With no panel left, Destroy reports false and an update has to do nothing, even when the
    // window took the panel with it.
    EXPECT_FALSE(CUlvDebugWnd::Destroy());
    CUlvDebugWnd::UpdateDebugWnd();
  }
}

}  // namespace
