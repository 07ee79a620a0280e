// The commands of the Debug menu.

#include <gdk/gdkkeysyms.h>

#include "debugger/UlvDebugWnd.h"
#include "frontend/AppTest.h"

namespace {

class DebugCommands : public CAppTest {
 protected:
  // Written before a test calls Start(). The two calls to the same RET let a test step over the
  // first and trace into the second.
  DebugCommands() {
    WriteBytes("n88.rom", Bytes{
                              0x31, 0x00, 0xE0,  // 0000  LD SP,E000h
                              0xCD, 0x0B, 0x00,  // 0003  CALL 000Bh
                              0xCD, 0x0B, 0x00,  // 0006  CALL 000Bh
                              0x18, 0xFE,        // 0009  JR 0009h
                              0xC9,              // 000B  RET
                          });
  }

  // A letter for each item from "Main CPU Debug" down: checked, sensitive, or neither.
  static std::string GetMenuState() {
    OpenMenu();
    std::string strState;
    for (const unsigned nID : {kMenuDebugMain, kMenuDebugSub, kMenuDebugExecute, kMenuDebugStep,
                               kMenuDebugTrace, kMenuDebugStep2, kMenuDebugLog, kMenuDebugWriteRam,
                               kMenuDebugDisAssemble, kMenuDebugDump, kMenuDebugBreakPoint}) {
      // A checked item reads C even if it is insensitive too, so C does not tell whether it can be
      // chosen.
      strState += IsChecked(nID) ? 'C' : IsSensitive(nID) ? 's' : '-';
    }
    return strState;
  }

  static int GetWindowHeight() {
    RunPendingEvents();
    return gdk_window_get_height(gtk_widget_get_window(CUlvFrame::m_hWnd.get()));
  }
};

TEST_F(DebugCommands, TheMenuOffersWhatThePresentStateAllows) {
  Start();
  for (const unsigned nID : {kMenuDebugSub, kMenuDebugExecute, kMenuDebugStep, kMenuDebugDump,
                             kMenuDebugBreakPoint, kMenuDebugWriteRam}) {
    // Called past the menu, where these items are insensitive; the state string below shows that
    // none of the commands took effect.
    CUlvFrame::OnDebugMenuCommand(nID);
  }
  EXPECT_EQ(GetMenuState(), "s----------");
  Choose(kMenuDebugMain);
  EXPECT_EQ(GetMenuState(), "C-sssssssss");
  Choose(kMenuDebugLog);
  Choose(kMenuDebugExecute);
  EXPECT_EQ(GetMenuState(), "C-C---C---s");
  // A step would run the three-byte LD and leave the program counter at 0003; while the machine is
  // executing, the key must do nothing.
  PressAccelerator(GDK_KEY_F11);
  EXPECT_EQ(CPC88Z80Main::m_regpPC, 0);
}

TEST_F(DebugCommands, StepsComeFromAcceleratorsAndButtonsAndAreLogged) {
  Start({WriteDisk("a.d88")});
  Choose(kMenuDebugMain);
  Choose(kMenuDebugLog);
  CUlvane::OnIdle();
  CUlvFrame::ShowFrequency(4);
  EXPECT_EQ(GetTitle(), "Ulvane - DEBUG<MainCPU>");

  // No menu has been open since these items were disabled.
  EXPECT_TRUE(PressAccelerator(GDK_KEY_F11));
  // F11 has run the LD, so F10 meets the CALL at 0003. It sets the machine running, and the stop
  // comes later, at the return address 0006.
  EXPECT_TRUE(PressAccelerator(GDK_KEY_F10));
  EXPECT_FALSE(CPC88::m_bDebugStopped);
  ASSERT_TRUE(EmulateUntil([] { return CPC88::m_bDebugStopped; }));
  gtk_button_clicked(GTK_BUTTON(CUlvDebugWnd::m_hbtnTrace));

  Choose(kMenuReset);
  Choose(kMenuDebugSub);
  EXPECT_EQ(GetTitle(), "Ulvane - DEBUG<SubCPU>");
  // Choosing the checked item again leaves debug mode.
  Choose(kMenuDebugSub);
  CUlvane::Dispose();
  // Stepping over the first call still logs 0000B, the RET inside it, before 00006; the Trace
  // button then enters the second call and logs 0000B again.
  EXPECT_EQ(ReadText("bin/Debug.log"),
            "Log Start(Main)\n00000H 00003H 0000BH 00006H 0000BH\nReset\n00000H\n"
            "Change CPU(Sub)\n00000H\nLog End\n\n");
}

TEST_F(DebugCommands, TheWindowGrowsAndShrinksWithThePanel) {
  Start();
  const int nHeight = GetWindowHeight();
  for (int nRound = 0; nRound < 5; ++nRound) {
    Choose(kMenuDebugMain);
    ASSERT_TRUE(RunUntil([&] { return GetWindowHeight() > nHeight; }));
    GtkWidget* hwndPanel = CUlvDebugWnd::m_hWnd;
    // GObject sets the variable to null when the panel is finalised, which tells a destroyed panel
    // from a hidden one.
    g_object_add_weak_pointer(G_OBJECT(hwndPanel), reinterpret_cast<gpointer*>(&hwndPanel));
    Choose(kMenuDebugMain);
    ASSERT_EQ(hwndPanel, nullptr);
    // Exactly the first height is wanted, so a few pixels left over from a round cannot go
    // unnoticed.
    ASSERT_TRUE(RunUntil([&] { return GetWindowHeight() == nHeight; }));
  }
}

TEST_F(DebugCommands, TheBreakPointDialogDoesNotShowOrLoseAStepsOwn) {
  Start();
  Choose(kMenuDebugMain);
  Choose(kMenuDebugTrace);
  Choose(kMenuDebugStep);
  // Must precede the command that opens the dialog. The trace has left the CPU at 0003, and the
  // step over the CALL there waits for 0006, which the list must not show.
  WhenDialogOpens([](GtkWidget* hwndDialog) {
    EXPECT_TRUE(GetItems(hwndDialog, kIdBreakPointList).empty());
    EXPECT_EQ(GetText(hwndDialog, kIdAddress), "0003");
    Click(hwndDialog, kIdBreakPointAdd);
  });
  Choose(kMenuDebugBreakPoint);
  // Adding 0003 must not remove the step's own stop: the CPU halts at 0006, while the user's set
  // holds 0003 alone.
  ASSERT_TRUE(EmulateUntil([] { return CPC88::m_bDebugStopped; }));
  EXPECT_EQ(CPC88Z80Main::m_regpPC, 0x0006);
  EXPECT_EQ(CPC88::m_setBreakPoint[0], std::set<uint16_t>{0x0003});
}

TEST_F(DebugCommands, ListingMemoryLeavesTheCurrentInstructionAsItWas) {
  Start();
  Choose(kMenuDebugMain);
  const std::string strMnemonic = CPC88::GetDebugAdapter()->GetMnemonic();
  for (const unsigned nID : {kMenuDebugDisAssemble, kMenuDebugDump}) {
    AnswerDialog(kIdOk);
    Choose(nID);
    EXPECT_EQ(CPC88::GetDebugAdapter()->GetMnemonic(), strMnemonic);
  }
}

TEST_F(DebugCommands, RamExportBeginsWithTheDebuggedCpusMemoryAndShowsAFailure) {
  using std::filesystem::exists;
  Start({WriteDisk("a.d88")});
  Choose(kMenuDebugSub);
  AnswerDialog(kIdOk);
  Choose(kMenuDebugWriteRam);
  EXPECT_TRUE(exists("bin/sub.ram") && !exists("bin/main0.ram"));

  std::filesystem::remove("bin/sub.ram");
  // A directory cannot be opened for writing as a file, so the export fails after main0.ram, which
  // stays, and before sub.ram.
  std::filesystem::create_directory("bin/main1.ram");
  Choose(kMenuDebugMain);
  AnswerDialog(kIdOk);
  ExpectMessageBox("Export RAM", "An error occurred while writing.");
  Choose(kMenuDebugWriteRam);
  EXPECT_TRUE(!exists("bin/sub.ram") && exists("bin/main0.ram"));
}

}  // namespace
