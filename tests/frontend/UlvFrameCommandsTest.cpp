// The menu and the commands of its System and Image parts.

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <tuple>

#include "frontend/AppTest.h"
#include "frontend/RecordingPlayer.h"
#include "printer/ParallelPrinter.h"

namespace {

using testing::HasSubstr;

// Relative to the test's own folder, which CAppTest makes the current one.
constexpr char kSettingsFile[] = "bin/Ulvane.ini";

// Adds helpers for commands run through the real menu. Dialogs are modal, so a test sets up its
// answer with WhenDialogOpens, ChooseFile or ExpectMessageBox before it chooses the command, and
// checks the result after the command has returned.
class Commands : public CAppTest {
 protected:
  // Moves the CPU, so that a reset can be told by its being back at 0.
  static void LeaveResetState() { CPC88Z80Main::m_regpPC = 0x1234; }
  static bool WasReset() { return CPC88Z80Main::m_regpPC == 0; }

  static GtkWidget* GetControl(GtkWidget* hwndDialog, int nPageID, int nID) {
    // Controls are looked up within their page, so the page has to be found first.
    return CUlvDialog::GetDlgItem(CUlvDialog::GetDlgItem(hwndDialog, nPageID), nID);
  }

  // Wherever they are packed.
  static std::vector<GtkWidget*> FindMenuBars(GtkWidget* hwndRoot) {
    if (GTK_IS_MENU_BAR(hwndRoot)) return {hwndRoot};
    std::vector<GtkWidget*> vectBars;
    if (!GTK_IS_CONTAINER(hwndRoot)) return vectBars;
    // The list belongs to the caller but the widgets do not, so only the links are freed.
    const THolder<GList, g_list_free> pChildren(
        gtk_container_get_children(GTK_CONTAINER(hwndRoot)));
    for (const GList* pLink = pChildren.get(); pLink; pLink = pLink->next) {
      const std::vector<GtkWidget*> vectFound = FindMenuBars(GTK_WIDGET(pLink->data));
      vectBars.insert(vectBars.end(), vectFound.begin(), vectFound.end());
    }
    return vectBars;
  }
};

TEST_F(Commands, ModeAndClockResetTheMachineAndAreSaved) {
  Start();
  const std::pair<unsigned, const char*> aCase[] = {
      {kMenuBasicN, "basic=n\n"},         {kMenuBasicV1S, "basic=v1s\n"},
      {kMenuBasicV1H, "basic=v1h\n"},     {kMenuBasicV1H, "basic=v1h\n"},
      {kMenuBasicN80V1, "basic=n80v1\n"}, {kMenuBasicN80V2, "basic=n80v2\n"},
      {kMenuBasicV2, "basic=v2\n"},       {kMenuClock8MHz, "clock=8\n"},
      {kMenuClock4MHz, "clock=4\n"},
  };
  for (const auto& [nID, pszEntry] : aCase) {
    SCOPED_TRACE(pszEntry);
    // Without this, the reset of the round before would satisfy the check.
    LeaveResetState();
    Choose(nID);
    EXPECT_TRUE(WasReset());
    EXPECT_EQ(ReadText(kSettingsFile), std::string("[option]\n") + pszEntry);
    // The file is removed so that each round shows just the entry its own command has written.
    std::filesystem::remove(kSettingsFile);
    OpenMenu();
    EXPECT_TRUE(IsChecked(nID));
  }
}

TEST_F(Commands, OpeningAMenuShowsTheStateAndRunsNothing) {
  Start({"-basic:v1s", "-parallel:pr201"});
  EXPECT_TRUE(IsChecked(kMenuBasicV1S) && IsChecked(kMenuParallelFirst + 1));
  EXPECT_TRUE(IsSensitive(kMenuParallelSettings));
  EXPECT_EQ(GetMenuItem(kMenuParallelFirst + 2), nullptr);
  EXPECT_STREQ(gtk_menu_item_get_label(GTK_MENU_ITEM(GetMenuItem(kMenuParallelFirst + 1))),
               "PC-PR201(_1)");

  // The state is changed behind the menu's back, so only opening it can bring the marks up to
  // date.
  CPC88::m_nBasicMode = kBasicN;
  CUlvane::m_bBoostMode = true;
  CUlvane::SelectParallelDevice(0);
  LeaveResetState();
  OpenMenu();
  EXPECT_TRUE(IsChecked(kMenuBasicN) && IsChecked(kMenuBoost) && IsChecked(kMenuParallelFirst));
  EXPECT_FALSE(IsChecked(kMenuBasicV1S) || IsSensitive(kMenuParallelSettings));
  // GTK activates a check item whose mark is changed by code. Were that taken for a choice,
  // opening the menu would toggle boost, reset the machine or save a setting.
  EXPECT_TRUE(CUlvane::m_bBoostMode);
  EXPECT_FALSE(WasReset());
  EXPECT_FALSE(std::filesystem::exists(kSettingsFile));
}

TEST_F(Commands, ASettingThatCannotBeSavedIsReportedUnlessSavingIsOff) {
  Start();
  // A folder in the file's place makes the write fail even for root.
  std::filesystem::create_directory(kSettingsFile);
  testing::internal::CaptureStderr();
  EXPECT_TRUE(PressAccelerator('b'));
  // The setting holds although it could not be saved.
  EXPECT_TRUE(CUlvane::m_bBoostMode);
  CUlvane::m_bSaveEnv = false;
  Choose(kMenuBoost);
  EXPECT_FALSE(CUlvane::m_bBoostMode);
  // One message only: the second change was made with saving off.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "ulvane: cannot write " + CUlvane::m_fstrEnvFileName + "\n");
}

TEST_F(Commands, SettingsTakeEffectOnlyAfterOk) {
  Start({"-boostlim:100", "-beepvolume:70"});
  // Plugged in after the start, so it records just what the dialog orders.
  CRecordingPlayer& beeper = CRecordingPlayer::PlugInto(CUlvane::m_pBeepPlayer);
  const auto EditAndEnd = [](int nButtonID) {
    WhenDialogOpens([=](GtkWidget* hwndDialog) {
      const std::pair<int, std::vector<int>> aClick[] = {
          {kIdEnvPageGeneral, {kIdEnvDrives3, kIdEnvCrt15KHz, kIdEnvPcg, kIdEnvOptionFont}},
          {kIdEnvPageDisplay, {kIdEnvInterlaceOn}},
          {kIdEnvPageInput, {kIdEnvDirectInputOff, kIdEnvIMDisable}}};
      for (const auto& [nPageID, vectID] : aClick) {
        for (const int nID : vectID) {
          Click(CUlvDialog::GetDlgItem(hwndDialog, nPageID), nID);
        }
      }
      CUlvDialog::SetComboBoxSel(GetControl(hwndDialog, kIdEnvPageDisplay, kIdEnvFrameRate), 3);
      Click(hwndDialog, nButtonID);
    });
    Choose(kMenuEnvSet);
  };

  // The same edits are made as for OK below, and none of them may leave a trace.
  EditAndEnd(kIdCancel);
  EXPECT_EQ(CPC88Fdc::m_nDriveCount, 2);
  EXPECT_TRUE(CUlvFrame::m_pIMC);
  EXPECT_FALSE(std::filesystem::exists(kSettingsFile));

  EditAndEnd(kIdOk);
  // OK saves the dialog's untouched settings too, among them the boost limit and the volume given
  // as arguments.
  EXPECT_EQ(ReadText(kSettingsFile),
            "[option]\nuilang=auto\nboostlim=100\ndrives=3\nframerate=60\ninterlace=on\n"
            "directinput=off\nimedisable=on\nbeepvolume=70\nbeepmute=off\npcgvolume=50\n"
            "pcgmute=off\ncrtvsync=15\nwaitemu=off\noldcompat=off\npcg=on\noptfont=on\n");
  // 1000 / 60 is 16 in whole milliseconds.
  EXPECT_EQ(CUlvane::m_nScreenUpdateElapse, 16);
  EXPECT_TRUE(CUlvScreenDrawer::m_bInterlace && CPC88Z80Main::m_bOptionFont);
  EXPECT_FALSE(CPC88Z80Main::m_bPcgEnable) << "The board comes with the next reset";
  EXPECT_FALSE(CUlvFrame::m_pIMC);
  EXPECT_EQ(beeper.Take(), "70% loud");
}

TEST_F(Commands, TheMenuChangesLanguageAndKeepsItsGroupsAndAccelerators) {
  Start();
  // The third round returns to a language whose menu has been built and destroyed before.
  const std::tuple<int, const char*, const char*> aCase[] = {
      {NUlvResource::kLanguageJapanese, "システム(_S)", "リセット(_R)"},
      {NUlvResource::kLanguageEnglish, "_System", "_Reset"},
      {NUlvResource::kLanguageJapanese, "システム(_S)", "リセット(_R)"},
  };
  for (const auto& [nLanguage, pszSystem, pszReset] : aCase) {
    SCOPED_TRACE(pszReset);
    const bool bBoost = CUlvane::m_bBoostMode;
    GtkWidget* hwndOldBar = CUlvFrame::m_hwndMenuBar;
    GtkItemFactory* pOldFactory = gtk_item_factory_from_widget(hwndOldBar);
    // GLib sets these variables to null when the objects go, which proves that the old bar and its
    // factory are destroyed and not merely hidden.
    g_object_add_weak_pointer(G_OBJECT(hwndOldBar), reinterpret_cast<gpointer*>(&hwndOldBar));
    g_object_add_weak_pointer(G_OBJECT(pOldFactory), reinterpret_cast<gpointer*>(&pOldFactory));
    // The language is copied under a new name because C++17 lambdas cannot capture a structured
    // binding.
    WhenDialogOpens([nSel = nLanguage](GtkWidget* hwndDialog) {
      CUlvDialog::SetComboBoxSel(GetControl(hwndDialog, kIdEnvPageGeneral, kIdEnvLanguage), nSel);
      Click(hwndDialog, kIdOk);
    });
    Choose(kMenuEnvSet);
    EXPECT_EQ(hwndOldBar, nullptr);
    EXPECT_EQ(pOldFactory, nullptr);

    // What the window holds, not what the frame last built.
    const std::vector<GtkWidget*> vectBars = FindMenuBars(CUlvFrame::m_hWnd.get());
    ASSERT_EQ(vectBars.size(), 1u);
    ASSERT_EQ(vectBars[0], CUlvFrame::m_hwndMenuBar);
    const THolder<GList, g_list_free> pTopItems(
        gtk_container_get_children(GTK_CONTAINER(vectBars[0])));
    EXPECT_STREQ(gtk_menu_item_get_label(GTK_MENU_ITEM(pTopItems->data)), pszSystem);
    EXPECT_STREQ(gtk_menu_item_get_label(GTK_MENU_ITEM(GetMenuItem(kMenuReset))), pszReset);
    // A group left over from the old bar would keep its accelerators alive in the window.
    EXPECT_EQ(g_slist_length(gtk_accel_groups_from_object(G_OBJECT(CUlvFrame::m_hWnd.get()))), 1u);
    EXPECT_EQ(IsChecked(kMenuBoost), bBoost) << "The new bar starts with the machine's state";

    for (const unsigned nID : {kMenuBasicN80V2, kMenuClock8MHz, kMenuParallelFirst + 1}) {
      Choose(nID);
    }
    // The new items must still exclude one another within their groups.
    EXPECT_FALSE(IsChecked(kMenuBasicV2) || IsChecked(kMenuClock4MHz) ||
                 IsChecked(kMenuParallelFirst));
    EXPECT_TRUE(PressAccelerator('b'));
    // Boost must flip exactly once; a second handler would flip it back.
    EXPECT_NE(CUlvane::m_bBoostMode, bBoost);
    OpenMenu();
    EXPECT_EQ(IsChecked(kMenuBoost), CUlvane::m_bBoostMode);
    EXPECT_TRUE(IsSensitive(kMenuParallelSettings));
  }
  EXPECT_THAT(ReadText(kSettingsFile), HasSubstr("parallel=pr201\n"));
}

TEST_F(Commands, AScreenshotIsWrittenOrItsFailureShown) {
  Start();
  ChooseFile(m_folder.Path("a.xwd"));
  Choose(kMenuScreenshot);
  EXPECT_EQ(ReadBytes("a.xwd").size(), 256316u);
  // GTK's chooser leaks when it loads the icon for a picture.
  std::filesystem::remove("a.xwd");

  // The picture needs 256316 bytes, so this limit stops it midway.
  const CFileSizeLimit limit(100000);
  ChooseFile(m_folder.Path("b.xwd"));
  ExpectMessageBox("Export Screenshot", "An error occurred while writing.");
  Choose(kMenuScreenshot);
}

TEST_F(Commands, AMemoryImageStartsOrItsFailureIsShown) {
  Start();
  // A pipe is no regular file, and reading it carelessly would wait for a writer forever.
  ASSERT_EQ(mkfifo("pipe.n80", 0600), 0);
  ChooseFile(m_folder.Path("pipe.n80"));
  ExpectMessageBox("Load Memory Image", "An error occurred while reading.");
  Choose(kMenuMemoryImage);
  // The failed load leaves the machine in the mode it had.
  EXPECT_EQ(CPC88::m_nBasicMode, kBasicN88V2);

  WriteBytes("a.n80", Bytes(0x7F40));
  ChooseFile(m_folder.Path("a.n80"));
  Choose(kMenuMemoryImage);
  EXPECT_EQ(CPC88Z80Main::m_regpPC, 0xFF3D);
}

TEST_F(Commands, TheImageDialogsWorkOnTheMachinesMedia) {
  WriteText("a.cmt", "bare bytes");
  // The disk and the tape are given as arguments, so both dialogs find media already in place.
  Start({WriteDisk("a.d88"), "a.cmt"});
  WhenDialogOpens([](GtkWidget* hwndDialog) { Click(hwndDialog, kIdDiskRemoveAll); });
  EXPECT_TRUE(PressAccelerator('d'));
  // Removing all disks in the dialog empties the machine's drive at once.
  EXPECT_EQ(CPC88Fdc::m_apDiskImage[0], nullptr);

  WhenDialogOpens(
      [](GtkWidget* hwndDialog) { EXPECT_EQ(GetText(hwndDialog, kIdTapeLoadPath), "a.cmt"); });
  EXPECT_TRUE(PressAccelerator('t'));
}

TEST_F(Commands, AboutShowsTheVersion) {
  Start();
  WhenDialogOpens([](GtkWidget* hwndDialog) {
    EXPECT_EQ(GetText(hwndDialog, kIdVersionText), "Ulvane Ver. 1.4.0");
  });
  Choose(kMenuAbout);
}

TEST_F(Commands, ThePrinterIsFlushedAndPausedForItsDialog) {
  Start({"-parallel:pr201"});
  // A cast to a reference throws if the argument did not plug in this printer.
  auto& printer = dynamic_cast<CParallelPrinter&>(*CPC88Z80Main::m_pParallelDevice);
  // One line without a form feed; the dialog must nevertheless find a page.
  Print("A\r\n");
  WhenDialogOpens([&](GtkWidget*) {
    EXPECT_EQ(printer.GetPageCount(), 1);
    EXPECT_TRUE(printer.IsBusy());
  });
  Choose(kMenuParallelSettings);
  // The pause ends with the dialog, or the printer would stay busy for the running program.
  EXPECT_FALSE(printer.IsBusy());
}

}  // namespace
