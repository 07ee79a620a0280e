// The disk and tape dialogs, opened from the menu of the whole application.

#include <gmock/gmock.h>

#include "frontend/AppTest.h"
#include "machine/media/T88Builder.h"

namespace {

using testing::ElementsAre;

class DiskDialog : public CAppTest {
 protected:
  // two.d88 holds two disks one after the other, so it takes two disk numbers but one file number.
  // Only its second disk is protected.
  DiskDialog() {
    // The second name is ゲーム in Shift_JIS.
    WriteBytes("two.d88", Concat({CD88Builder("A").PlainTrack(0, 0).Build(),
                                  CD88Builder("\x83\x51\x81\x5B\x83\x80").Protect().Build()}));
    WriteBytes("one.d88", CD88Builder("C").PlainTrack(0, 0).Build());
  }

  // Each drive's item in the combo box, which must be the disk that is in the drive.
  static std::vector<int> GetDrives(GtkWidget* hwndDialog) {
    std::vector<int> vectItems;
    // The drive controls have consecutive IDs, and the first one that does not exist ends the
    // loop.
    for (int nDrive = 0; CUlvDialog::GetDlgItem(hwndDialog, kIdDiskDrive + nDrive); ++nDrive) {
      vectItems.push_back(
          CUlvDialog::GetComboBoxSel(CUlvDialog::GetDlgItem(hwndDialog, kIdDiskDrive + nDrive)));
      // Item 0 means no disk, so item n stands for disk index n - 1. For an empty drive, index -1
      // has to give the same null image.
      EXPECT_EQ(CPC88Fdc::m_apDiskImage[nDrive],
                CPC88::m_dicDisks.GetDiskImage(vectItems.back() - 1));
      EXPECT_EQ(IsEnabled(hwndDialog, kIdDiskProtect + nDrive), vectItems.back() > 0);
    }
    return vectItems;
  }

  static void Remove(GtkWidget* hwndDialog, const std::vector<int>& vectRows) {
    // The Remove button is disabled while no row is selected, so the selection comes first.
    CUlvDialog::SetListBoxSel(CUlvDialog::GetDlgItem(hwndDialog, kIdDiskFileList), &vectRows);
    Click(hwndDialog, kIdDiskRemove);
  }
};

TEST_F(DiskDialog, NewDisksFillTheEmptyDrivesAndABadFileIsReported) {
  WriteText("bad.d88", "not a disk");
  // Drive 1 starts empty, drive 2 holds disk 1 and drive 3 finds no disk to take. The two disks of
  // two.d88 later go to drives 1 and 3, which gives the items 2, 1 and 3.
  Start({"-drives:3", "-drive1:0", "-drive2:1", "-readonly:on", "one.d88"});
  WhenDialogOpens([](GtkWidget* hwndDialog) {
    Click(hwndDialog, kIdDiskAdd);
    Click(hwndDialog, kIdDiskAdd);
    // The read-only mark belongs to the file from the command line and not to the one added here.
    // The number in brackets counts the disks in a file.
    EXPECT_THAT(GetItems(hwndDialog, kIdDiskFileList),
                ElementsAre("1:one.d88(1)<R>", "2:two.d88(2)"));
    // The number before a disk's name is that of its file, so both disks of two.d88 have 2.
    EXPECT_THAT(GetItems(hwndDialog, kIdDiskDrive + 2),
                ElementsAre("<none>", "1:C", "2:A", "2:ゲーム"));
    EXPECT_THAT(GetDrives(hwndDialog), ElementsAre(2, 1, 3));
  });
  // Answers are queued in the order in which the dialogs will ask for them, before the menu choice
  // that starts it all. The first click on Add gets bad.d88 and the second two.d88.
  ChooseFile(m_folder.Path("bad.d88"));
  ExpectMessageBox("Disk Image", "An error occurred while reading.");
  ChooseFile(m_folder.Path("two.d88"));
  Choose(kMenuDiskImage);
}

TEST_F(DiskDialog, ADiskIsInOneDriveAtATimeAndKeepsItsProtection) {
  // Offset of the write protection in a D88 header, where 0x10 means protected. The first disk
  // begins at the start of the file, so this is the byte of disk A.
  constexpr size_t kProtectByte = 0x1A;
  const Bytes vectBefore = ReadBytes("two.d88");
  Start({"two.d88"});
  WhenDialogOpens([&](GtkWidget* hwndDialog) {
    // Disk 2 was in drive 2, which loses it when drive 1 takes it.
    CUlvDialog::SetComboBoxSel(CUlvDialog::GetDlgItem(hwndDialog, kIdDiskDrive), 2);
    EXPECT_THAT(GetDrives(hwndDialog), ElementsAre(2, 0));
    EXPECT_TRUE(
        CUlvDialog::IsCheckButtonChecked(CUlvDialog::GetDlgItem(hwndDialog, kIdDiskProtect)));
    // Going from a protected disk to an unprotected one makes the dialog clear the check box,
    // which must not have the effect of a click.
    CUlvDialog::SetComboBoxSel(CUlvDialog::GetDlgItem(hwndDialog, kIdDiskDrive), 1);
    EXPECT_EQ(ReadBytes("two.d88"), vectBefore) << "Showing a disk's protection must not set it";

    Click(hwndDialog, kIdDiskProtect);
    EXPECT_EQ(ReadBytes("two.d88")[kProtectByte], 0x10);
  });
  Choose(kMenuDiskImage);
}

TEST_F(DiskDialog, RemovingAFileEmptiesItsDrivesAndRenumbersTheRest) {
  // two.d88 has disks 1 and 2, so -drive2:3 names the disk of one.d88. Once two.d88 is gone, that
  // disk has number 1 and is still in drive 2.
  Start({"-drive2:3", "two.d88", "one.d88"});
  WhenDialogOpens([](GtkWidget* hwndDialog) {
    EXPECT_FALSE(IsEnabled(hwndDialog, kIdDiskRemove));
    Remove(hwndDialog, {0});
    EXPECT_THAT(GetItems(hwndDialog, kIdDiskFileList), ElementsAre("1:one.d88(1)"));
    EXPECT_THAT(GetDrives(hwndDialog), ElementsAre(0, 1));

    Click(hwndDialog, kIdDiskRemoveAll);
    EXPECT_THAT(GetItems(hwndDialog, kIdDiskDrive), ElementsAre("<none>"));
    EXPECT_THAT(GetDrives(hwndDialog), ElementsAre(0, 0));
    EXPECT_FALSE(IsEnabled(hwndDialog, kIdDiskRemoveAll));
  });
  Choose(kMenuDiskImage);
}

TEST_F(DiskDialog, RemovingSeveralFilesLeavesTheOnesBetweenThem) {
  Start({"-drives:4", "one.d88", "two.d88", WriteDisk("last.d88")});
  WhenDialogOpens([](GtkWidget* hwndDialog) {
    // Disks 1 to 4 are in the four drives. Removing row 0 moves the third file up to row 1, so the
    // second removal must allow for the shift. Disks 2 and 3 stay in their drives and become items
    // 1 and 2.
    Remove(hwndDialog, {0, 2});
    EXPECT_THAT(GetItems(hwndDialog, kIdDiskFileList), ElementsAre("1:two.d88(2)"));
    EXPECT_THAT(GetDrives(hwndDialog), ElementsAre(0, 1, 2, 0));
  });
  Choose(kMenuDiskImage);
}

TEST_F(DiskDialog, NamesOfAnyBytesAreShown) {
  // ゲ in Shift_JIS, then a name cut off within a character, then one in no encoding at all.
  WriteBytes("\x83\x51.d88",
             Concat({CD88Builder("\x83\x51\x81").Build(), CD88Builder("100%s\xFF!").Build()}));
  Start({"\x83\x51.d88"});
  WhenDialogOpens([](GtkWidget* hwndDialog) {
    EXPECT_THAT(GetItems(hwndDialog, kIdDiskFileList), ElementsAre("1:ゲ.d88(2)"));
    // A byte that fits no character becomes U+FFFD without spoiling the rest of the name. The %s
    // must appear as it is and not be taken for a format.
    EXPECT_THAT(GetItems(hwndDialog, kIdDiskDrive),
                ElementsAre("<none>", "1:ゲ\uFFFD", "1:100%s\uFFFD!"));
  });
  Choose(kMenuDiskImage);
}

TEST_F(DiskDialog, AFailedWriteBackIsShown) {
  Start({"one.d88"});
  // The real close still takes place; only its result is replaced by a failure.
  CDiskImageFile::m_pDiskImageFileCloseCallback = [](uint8_t* pbtData) -> int {
    CUlvane::DiskImageFileClose(pbtData);
    return CDiskImageFile::kTransferFailed;
  };
  WhenDialogOpens([](GtkWidget* hwndDialog) { Remove(hwndDialog, {0}); });
  ExpectMessageBox("Disk Image", "An error occurred while writing.");
  Choose(kMenuDiskImage);
}

class TapeDialog : public CAppTest {
 protected:
  // Feeds the recorder directly, without a program running on the machine.
  static void Record(std::string_view strBytes) {
    for (const char cByte : strBytes) {
      CPC88Usart::m_timageSave.RecordByte(cByte);
    }
  }
};

TEST_F(TapeDialog, OpensAndWindsATapeAndReportsABadOne) {
  WriteBytes("a.t88", CT88Builder().Version().Data(0, {1, 2}).Data(300'000, {3}).Build());
  WriteText("bad.t88", "not a tape");
  Start();
  WhenDialogOpens([&](GtkWidget* hwndDialog) {
    Click(hwndDialog, kIdTapeOpen);
    EXPECT_EQ(GetText(hwndDialog, kIdTapeLoadPath), m_folder.Path("a.t88"));
    EXPECT_EQ(GetText(hwndDialog, kIdTapeLoadSize), "3Byte/2Block");
    Click(hwndDialog, kIdTapeForward);
    EXPECT_NE(GetText(hwndDialog, kIdTapeLoadCounter), "00:00.00");
    Click(hwndDialog, kIdTapeRewind);
    EXPECT_EQ(GetText(hwndDialog, kIdTapeLoadCounter), "00:00.00");

    // A failed open leaves no tape at all, not the earlier one.
    Click(hwndDialog, kIdTapeOpen);
    EXPECT_EQ(GetText(hwndDialog, kIdTapeLoadPath), "<none>");
    EXPECT_FALSE(IsEnabled(hwndDialog, kIdTapeForward));
  });
  ChooseFile(m_folder.Path("a.t88"));
  ChooseFile(m_folder.Path("bad.t88"));
  ExpectMessageBox("Tape Image", "An error occurred while reading.");
  Choose(kMenuTapeImage);
}

TEST_F(TapeDialog, SavesByExtensionAndAsksBeforeErasing) {
  Start();
  Record("abc");
  // The clicks meet the answers queued below in turn: No keeps the data, the three saves write
  // bare.CMT, write timed and fail under /proc, and Yes erases.
  WhenDialogOpens([](GtkWidget* hwndDialog) {
    EXPECT_EQ(GetText(hwndDialog, kIdTapeSaveSize), "3Byte/1Block");
    Click(hwndDialog, kIdTapeErase);
    Click(hwndDialog, kIdTapeSave);
    Click(hwndDialog, kIdTapeSave);
    Click(hwndDialog, kIdTapeSave);
    Click(hwndDialog, kIdTapeErase);
    EXPECT_FALSE(IsEnabled(hwndDialog, kIdTapeSave));
  });
  ExpectMessageBox("Saved Data", "Erase saved data?", kIdNo);
  // The CMT extension is recognised in capitals too and selects bare bytes. A name without an
  // extension gets the T88 format.
  ChooseFile(m_folder.Path("bare.CMT"));
  ChooseFile(m_folder.Path("timed"));
  // No file can be created in /proc, even by root.
  ChooseFile("/proc/unwritable.t88");
  ExpectMessageBox("Tape Image", "An error occurred while writing.");
  ExpectMessageBox("Saved Data", "Erase saved data?", kIdYes);
  Choose(kMenuTapeImage);

  EXPECT_EQ(ReadText("bare.CMT"), "abc");
  EXPECT_THAT(ReadText("timed"), testing::StartsWith("PC-8801 Tape Image(T88)"));
}

TEST_F(TapeDialog, SavingAFullTapeSaysThatDataIsMissing) {
  Start();
  Record("a");
  // Growing the data to the limit makes the tape count as full without recording that much. The
  // file is still written, and the message comes on top of that.
  CPC88Usart::m_timageSave.m_vectData.resize(CTapeImage::kMaxFileSize);
  WhenDialogOpens([](GtkWidget* hwndDialog) { Click(hwndDialog, kIdTapeSave); });
  ChooseFile(m_folder.Path("full.t88"));
  ExpectMessageBox("Tape Image", "The tape is full. Later data was not recorded.");
  Choose(kMenuTapeImage);
  EXPECT_THAT(ReadText("full.t88"), testing::StartsWith("PC-8801 Tape Image(T88)"));
}

TEST_F(TapeDialog, TheCarrierBeingRecordedSurvivesTheDialog) {
  Start();
  Record("a");
  // Leaves room for two bytes of 88 ticks each, so the whole recording comes to 300000 ticks. At
  // 4800 ticks a second that is 62.5 seconds, or 01:02.50.
  CPC88Usart::m_timageSave.RecordCarrier(300'000 - 2 * 88);
  // Opening and closing the dialog at this point must not cut off the carrier, or the length shown
  // at the end would differ.
  AnswerDialog(kIdOk);
  Choose(kMenuTapeImage);

  Record("b");
  WhenDialogOpens(
      [](GtkWidget* hwndDialog) { EXPECT_EQ(GetText(hwndDialog, kIdTapeSaveLength), "01:02.50"); });
  Choose(kMenuTapeImage);
}

}  // namespace
