// Start-up, shutdown, the idle loop and the device registry.

#include <gmock/gmock.h>

#include "frontend/AppTest.h"
#include "frontend/RecordingPlayer.h"
#include "printer/ParallelPrinter.h"

namespace {

namespace fs = std::filesystem;

class App : public CAppTest {
 protected:
  // The number of the disk in each drive, counting from 1, or 0.
  static std::vector<int> GetMountedDisks() {
    std::vector<int> vectDisk;
    for (const CDiskImage* pDisk : CPC88Fdc::m_apDiskImage) {
      // An empty drive has no image, and the index of -1 for that becomes 0.
      vectDisk.push_back(CPC88::m_dicDisks.GetDiskImageIndex(pDisk) + 1);
    }
    return vectDisk;
  }

  // Queues the exit before entering Execute, whose main loop then runs it; returning FALSE makes
  // it run once. Idle handlers that a test queued earlier come first.
  static int RunAndExit() {
    const auto Exit = [](gpointer) -> gboolean {
      Choose(kMenuExit);
      return FALSE;
    };
    g_idle_add(Exit, nullptr);
    return CUlvane::Execute();
  }
};

TEST_F(App, ItsOwnFilesLieBesideTheProgramHoweverLongThePath) {
  // Two names of 200 characters stay within the usual limit of 255 for a single name, while the
  // whole path passes 400.
  const std::string fstrDir = std::string(200, 'a') + "/" + std::string(200, 'b');
  fs::create_directories(fstrDir);
  WriteText(fstrDir + "/Ulvane.ini", "[option]\nclock=8\nbasic=n\n");
  m_vectArgument = {"bin/../" + fstrDir + "/ulvane"};
  Start({"-basic:v1s"});

  EXPECT_EQ(CUlvane::m_fstrStartDir, fs::current_path().string() + "/");
  EXPECT_EQ(CUlvane::m_fstrDebugLogFileName, CUlvane::m_fstrStartDir + fstrDir + "/Debug.log");
  // The clock from the settings file survives because no option overrides it, while -basic:v1s
  // replaces the file's basic=n.
  EXPECT_EQ(CPC88Z80Main::m_nBaseClock, 8);
  EXPECT_EQ(CPC88Z80Main::m_nBasicMode, kBasicN88V1) << "The command line comes last";
}

TEST_F(App, StartedThroughTheSearchPathItKeepsToTheWorkingDirectory) {
  // Without a slash the argument names no folder for the program.
  m_vectArgument = {"ulvane"};
  Start();
  EXPECT_EQ(CUlvane::m_fstrEnvFileName, fs::current_path().string() + "/Ulvane.ini");
}

TEST_F(App, SystemFilesAreSoughtHereFirstAndInEitherCase) {
  Start();
  EXPECT_EQ(CUlvane::SysFileOpen("n88_0.rom"), nullptr);
  // The paths go from the lowest priority to the highest. Earlier files stay in place, so each new
  // one must win over them all, and its text, which is its own path, tells which was opened.
  for (const std::string fstrPath : {"bin/N88_0.ROM", "bin/n88_0.rom", "N88_0.ROM", "n88_0.rom"}) {
    WriteText(fstrPath, fstrPath);
    const StreamPtr pStream(CUlvane::SysFileOpen("n88_0.rom"));
    ASSERT_TRUE(pStream);
    char szText[32] = {};
    EXPECT_STREQ(std::fgets(szText, sizeof szText, pStream.get()), fstrPath.c_str());
  }
}

TEST_F(App, TheFirstDisksFillTheDrivesThatExist) {
  Start({WriteDisk("a.d88"), WriteDisk("b.dsk"), WriteDisk("c.d88")});
  // There are two drives unless an option says otherwise, so the third disk has none to go to.
  EXPECT_THAT(GetMountedDisks(), testing::ElementsAre(1, 2, 0, 0));
  EXPECT_FALSE(CPC88Z80Main::m_bSubSystemDisable);
}

TEST_F(App, ARepeatedOrMissingDiskLeavesItsDriveEmpty) {
  // Drive 2 asks for a ninth disk, which doesn't exist. Drive 3 has no option and would take the
  // disk of its own number, but drive 1 already holds disk 3.
  Start({"-drives:4", "-drive1:3", "-drive2:9", "-drive4:1", WriteDisk("a.d88"), WriteDisk("b.d88"),
         WriteDisk("c.d88")});
  EXPECT_THAT(GetMountedDisks(), testing::ElementsAre(3, 0, 0, 1));
}

TEST_F(App, ImagesGoByTheirExtensionAndOneThatFailsIsNamed) {
  WriteText("tape.Cmt", "bare bytes");
  WriteText("bad.T88", "not a tape");
  testing::internal::CaptureStderr();
  // One bad image does not keep those after it from being loaded, and the failures are named in
  // the order of the arguments.
  Start({"bad.T88", "tape.Cmt", "none.d88", "-readonly:on", WriteDisk("a.d88")});
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "ulvane: cannot read bad.T88\nulvane: cannot read none.d88\n");
  // An extension in mixed case still selects the format: the bare bytes become one data block.
  EXPECT_EQ(CPC88Usart::m_timageLoad.GetRealDataBlockCount(), 1);
  EXPECT_TRUE(CPC88::m_dicDisks.m_listDiskImageFile.front().m_bReadOnly);
}

TEST_F(App, ExitClosesTheDisksAndSavesNothing) {
  SetArguments({"-clock:8", WriteDisk("a.d88")});
  EXPECT_EQ(RunAndExit(), 0);
  EXPECT_EQ(CPC88::m_dicDisks.GetDiskImageCount(), 0);
  // The clock given as an option must not find its way into a settings file beside the program.
  EXPECT_TRUE(fs::is_empty("bin"));
}

TEST_F(App, AFailedWriteBackIsNamedAndFailsTheRun) {
  SetArguments({WriteDisk("a.d88"), WriteDisk("b.d88")});
  // Runs before the exit, which RunAndExit queues later. The replacement puts the real callback
  // back and calls it, then reports a failure, so a.d88 is the only file to fail and b.d88 closes
  // normally.
  const auto BreakTheHook = [](gpointer) -> gboolean {
    CDiskImageFile::m_pDiskImageFileCloseCallback = [](uint8_t* pbtData) -> int {
      CDiskImageFile::m_pDiskImageFileCloseCallback = CUlvane::DiskImageFileClose;
      CUlvane::DiskImageFileClose(pbtData);
      return CDiskImageFile::kTransferFailed;
    };
    return FALSE;
  };
  g_idle_add(BreakTheHook, nullptr);
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunAndExit(), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "ulvane: cannot write a.d88\n");
}

// This has a suite of its own, since googletest does not allow TEST and TEST_F in the same one.
// The C locale keeps the message in English.
TEST(AppWithoutDisplay, SaysSoAndFails) {
  unsetenv("DISPLAY");
  setenv("LC_ALL", "C", true);
  testing::internal::CaptureStderr();
  EXPECT_EQ(CUlvane::Execute(), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "ulvane: cannot open the display\n");
}

TEST_F(App, APassRunsTwoMillisecondsUnlessADialogIsOpen) {
  // OUT (40h) with BEEP set, then INC HL and JP for ever: 16 clocks a round.
  WriteBytes("n88.rom", Bytes{0x3E, 0x20, 0xD3, 0x40, 0x23, 0xC3, 0x04, 0x00});
  Start({"-clock:8", "-boost:on"});
  CRecordingPlayer& beeper = CRecordingPlayer::PlugInto(CUlvane::m_pBeepPlayer);
  // A pass of 2 ms is 16000 clocks at 8 MHz, so 20 passes make 20000 rounds. HL counts them in 16
  // bits and would wrap at 65536, after about 65 passes.
  for (int nPass = 0; nPass < 20; ++nPass) {
    CUlvane::OnIdle();
  }
  const int nRounds = CPC88Z80Main::m_regpHL;
  EXPECT_NEAR(nRounds, 20 * 16000 / 16, 6);
  EXPECT_EQ(beeper.Take(), "2400Hz play");

  // The menu choice opens the dialog, and this pass takes place while it is open: it executes no
  // instruction and silences the beeper.
  WhenDialogOpens([&](GtkWidget*) { CUlvane::OnIdle(); });
  Choose(kMenuMemoryImage);
  EXPECT_EQ(CPC88Z80Main::m_regpHL, nRounds);
  EXPECT_EQ(beeper.Take(), "stop");
}

TEST_F(App, TheTitleShowsARateWithinTheBoostLimit) {
  Start({"-boost:on", "-boostlim:25"});
  EXPECT_EQ(GetTitle(), "Ulvane");
  ASSERT_TRUE(EmulateUntil([] { return GetTitle() != "Ulvane"; }));
  // 25% of 4 MHz is 1 MHz. A slow host may stay below that, but the rate may exceed it by no more
  // than 0.01.
  EXPECT_THAT(GetTitle(), testing::MatchesRegex(R"(Ulvane - (0\...|1\.0[01])MHz<B>)"));
}

TEST_F(App, ThePrinterKeepsItsPagesOnlyWhileItStaysConnected) {
  Start({"-parallel:PR201"});
  auto& printer = dynamic_cast<CParallelPrinter&>(*CPC88Z80Main::m_pParallelDevice);
  Print("A\r\n");
  CUlvane::OnIdle();
  EXPECT_EQ(printer.GetPageCount(), 1);

  // Neither an index without a device nor part of a name changes the connection. Choosing the
  // connected device again succeeds and keeps its pages.
  EXPECT_FALSE(CUlvane::SelectParallelDevice(2));
  EXPECT_FALSE(CUlvane::SelectParallelDevice(CUlvane::m_paraman.FindDevice("pr20")));
  EXPECT_TRUE(CUlvane::SelectParallelDevice(1));
  EXPECT_EQ(printer.GetPageCount(), 1);

  EXPECT_TRUE(CUlvane::SelectParallelDevice(CUlvane::m_paraman.FindDevice("Null")));
  EXPECT_EQ(CPC88Z80Main::m_pParallelDevice->GetDeviceID(), "null");
  // The printer is read after it was disconnected, so the device object has to outlive its
  // connection.
  EXPECT_EQ(printer.GetPageCount(), 0);
}

}  // namespace
