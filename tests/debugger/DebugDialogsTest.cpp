/*
 * Drives the debugger's modal dialogs through their real GTK widgets and checks what they show,
 * refuse and leave behind. Input and results pass through static members of each dialog class,
 * filled after the dialog is constructed and before DoModal. As DoModal does not return until the
 * dialog ends, the clicks and most checks sit in an action that is handed to WhenDialogOpens
 * beforehand. Checks placed after DoModal cover what outlives the dialog.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "common/GtkTest.h"
#include "common/TestMachine.h"
#include "debugger/UlvDebugBreakPointDlg.h"
#include "debugger/UlvDebugDisAssembleDlg.h"
#include "debugger/UlvDebugDumpDlg.h"
#include "debugger/UlvDebugWriteRamDlg.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr char kBadAddress[] = "Please enter a hexadecimal number between 0000H-FFFFH";

void Type(GtkWidget* hwndDialog, int nID, const std::string& strText) {
  CUlvDialog::SetEditBoxText(CUlvDialog::GetDlgItem(hwndDialog, nID), strText);
}

class BreakPointDlgTest : public CGtkTest {
 protected:
  // Runs the breakpoint dialog on the fixture's own set and returns its response. The dialog gets
  // only a pointer to the set, so a test can look at m_setBreakPoints both while the dialog is
  // open and after it has ended.
  int Edit(std::function<void(GtkWidget*)> action) {
    CUlvDebugBreakPointDlg dlg(nullptr);
    CUlvDebugBreakPointDlg::m_wPC = 0x0ABC;
    CUlvDebugBreakPointDlg::m_psetBreakPoint = &m_setBreakPoints;
    WhenDialogOpens(std::move(action));
    return dlg.DoModal();
  }

  static void Add(GtkWidget* hwndDialog, const std::string& strAddress) {
    Type(hwndDialog, kIdAddress, strAddress);
    Click(hwndDialog, kIdBreakPointAdd);
  }

  std::set<uint16_t> m_setBreakPoints = {0x1000, 0x2000};
};

TEST_F(BreakPointDlgTest, AddsInOrderAndChangesTheSetOnlyWhenItEnds) {
  const int nResponse = Edit([&](GtkWidget* hwndDialog) {
    EXPECT_EQ(GetText(hwndDialog, kIdAddress), "0ABC");
    // The empty text counts as address 0, and c000H is accepted in lower case with its suffix. The
    // rows come out in ascending order, not in the order typed.
    for (const char* pszAddress : {"1234", "", "c000H"}) {
      Add(hwndDialog, pszAddress);
    }
    EXPECT_THAT(GetItems(hwndDialog, kIdBreakPointList),
                ElementsAre("0000", "1000", "1234", "2000", "C000"));
    EXPECT_EQ(GetText(hwndDialog, kIdAddress), "c000H");
    // The dialog works on its own list, so the caller's set still has its two old entries here.
    EXPECT_THAT(m_setBreakPoints, ElementsAre(0x1000, 0x2000));
    Click(hwndDialog, kIdOk);
  });
  EXPECT_EQ(nResponse, kIdOk);
  EXPECT_THAT(m_setBreakPoints, ElementsAre(0x0000, 0x1000, 0x1234, 0x2000, 0xC000));
}

TEST_F(BreakPointDlgTest, RefusesABadOrRepeatedAddressAndGoesOn) {
  Edit([](GtkWidget* hwndDialog) {
    // The expected box has to be announced before the click that raises it, because the click is
    // answered while Add is still running.
    ExpectMessageBox("Breakpoint : Address", kBadAddress);
    Add(hwndDialog, "10000");
    EXPECT_EQ(GetText(hwndDialog, kIdAddress), "10000");
    ExpectMessageBox("Breakpoint : Address", "This address is already registered.");
    Add(hwndDialog, "2000");
    Add(hwndDialog, "3000");
    EXPECT_THAT(GetItems(hwndDialog, kIdBreakPointList), ElementsAre("1000", "2000", "3000"));
  });
  // No OK was pressed, yet 3000 has reached the set: ending the dialog in another way keeps the
  // edits too.
  EXPECT_THAT(m_setBreakPoints, ElementsAre(0x1000, 0x2000, 0x3000));
}

TEST_F(BreakPointDlgTest, RemovesTheSelectedRows) {
  m_setBreakPoints = {1, 2, 3, 4, 5};
  Edit([](GtkWidget* hwndDialog) {
    EXPECT_FALSE(IsEnabled(hwndDialog, kIdBreakPointRemove));
    // Rows 0 and 2 are the addresses 1 and 3. Both numbers refer to the list as it was before the
    // removal: if row 0 went first and row 2 were then looked up again, 4 would be lost instead of
    // 3.
    const std::vector<int> vectRows = {0, 2};
    CUlvDialog::SetListBoxSel(CUlvDialog::GetDlgItem(hwndDialog, kIdBreakPointList), &vectRows);
    Click(hwndDialog, kIdBreakPointRemove);
    EXPECT_THAT(GetItems(hwndDialog, kIdBreakPointList), ElementsAre("0002", "0004", "0005"));
    // Nothing is selected after the removal, so this button goes grey again, and the focus is
    // expected on OK.
    EXPECT_FALSE(IsEnabled(hwndDialog, kIdBreakPointRemove));
    EXPECT_TRUE(IsEnabled(hwndDialog, kIdBreakPointRemoveAll));
    EXPECT_TRUE(gtk_widget_is_focus(CUlvDialog::GetDlgItem(hwndDialog, kIdOk)));
  });
  EXPECT_THAT(m_setBreakPoints, ElementsAre(2, 4, 5));
}

TEST_F(BreakPointDlgTest, RemoveAllHoldsEvenIfTheWindowIsClosed) {
  Edit([](GtkWidget* hwndDialog) {
    Click(hwndDialog, kIdBreakPointRemoveAll);
    EXPECT_THAT(GetItems(hwndDialog, kIdBreakPointList), IsEmpty());
    EXPECT_FALSE(IsEnabled(hwndDialog, kIdBreakPointRemoveAll));
    Add(hwndDialog, "1000");
    // Adding a row has to bring this button back to life. If it stayed grey, 1000 would be left in
    // the set at the end.
    Click(hwndDialog, kIdBreakPointRemoveAll);
  });
  EXPECT_THAT(m_setBreakPoints, IsEmpty());
}

// Tests the two listing dialogs on a machine whose CPUs hold different code at 0100: RET for the
// main one and HALT for the sub one. A listing therefore shows which CPU's memory it came from. PC
// and HL differ as well, so the address a dialog opens with shows which register it took.
class ListingDlgTest : public CGtkTest, protected CTestMachine {
 protected:
  struct SControls {
    int nCountID, nRefreshID, nListingID;
  };
  static constexpr SControls kDisAssemble = {kIdDisAssembleCount, kIdDisAssembleRefresh,
                                             kIdDisAssembleListing};
  static constexpr SControls kDump = {kIdDumpCount, kIdDumpRefresh, kIdDumpListing};

  ListingDlgTest() {
    LoadProgram({0xC9}, 0x0100);
    LoadSubProgram({0x76}, 0x0100);
    for (CZ80Adapter* pZ80 : {CPC88Z80Main::m_pAdapter, CPC88Z80Sub::m_pAdapter}) {
      *pZ80->RegPC() = 0x0100;
      *pZ80->RegHL() = 0x00F8;
    }
  }

  // Opens either listing dialog on the given CPU. The adapter is passed in the static m_pZ80A,
  // which must be set before DoModal because the first listing is already there when the action
  // starts.
  template <typename Dialog>
  static void Show(CZ80Adapter* pZ80, std::function<void(GtkWidget*)> action) {
    Dialog dlg(nullptr);
    Dialog::m_pZ80A = pZ80;
    WhenDialogOpens(std::move(action));
    dlg.DoModal();
  }

  // Returns the listing.
  static std::string Refresh(GtkWidget* hwndDialog, const SControls& controls,
                             const char* pszAddress, const char* pszCount) {
    Type(hwndDialog, kIdAddress, pszAddress);
    Type(hwndDialog, controls.nCountID, pszCount);
    Click(hwndDialog, controls.nRefreshID);
    return GetText(hwndDialog, controls.nListingID);
  }

  static int CountLines(const std::string& strText) { return std::ranges::count(strText, '\n'); }
};

TEST_F(ListingDlgTest, DisassemblyStartsAtPCAndKeepsItsListingWhenAFieldIsWrong) {
  Show<CUlvDebugDisAssembleDlg>(CPC88Z80Main::m_pAdapter, [](GtkWidget* hwndDialog) {
    EXPECT_EQ(GetText(hwndDialog, kIdAddress), "0100");
    EXPECT_EQ(GetText(hwndDialog, kIdDisAssembleCount), "16");
    const std::string strFirst = GetText(hwndDialog, kIdDisAssembleListing);
    EXPECT_THAT(strFirst, StartsWith("00100H\tRET\n00101H\tNOP\n"));
    EXPECT_EQ(CountLines(strFirst), 16);

    ExpectMessageBox("Disassemble : Address", kBadAddress);
    // Both fields are wrong here, and the complaint expected is the one about the address. The old
    // listing has to survive it unchanged.
    EXPECT_EQ(Refresh(hwndDialog, kDisAssemble, "x", "0"), strFirst);
    ExpectMessageBox("Disassemble : Line Count", "Please enter a number between 1-999");
    EXPECT_EQ(Refresh(hwndDialog, kDisAssemble, "0", "1000"), strFirst);

    EXPECT_EQ(CountLines(Refresh(hwndDialog, kDisAssemble, "0", "999")), 999);
    EXPECT_EQ(Refresh(hwndDialog, kDisAssemble, "FF", "2"), "000FFH\tNOP\n00100H\tRET\n");
  });
  EXPECT_EQ(*CPC88Z80Main::m_pAdapter->RegPC(), 0x0100);
}

TEST_F(ListingDlgTest, DumpStartsAtHLAndKeepsItsListingWhenAFieldIsWrong) {
  Show<CUlvDebugDumpDlg>(CPC88Z80Sub::m_pAdapter, [](GtkWidget* hwndDialog) {
    EXPECT_EQ(GetText(hwndDialog, kIdAddress), "00F8");
    EXPECT_EQ(GetText(hwndDialog, kIdDumpCount), "256");
    const std::string strFirst = GetText(hwndDialog, kIdDumpListing);
    EXPECT_THAT(strFirst, StartsWith("000F8H : "));
    // The start 00F8 is a multiple of 8, so 256 bytes fill exactly 32 rows of eight.
    EXPECT_EQ(CountLines(strFirst), 256 / 8);

    ExpectMessageBox("Dump : Address", kBadAddress);
    EXPECT_EQ(Refresh(hwndDialog, kDump, "-1", "1"), strFirst);
    ExpectMessageBox("Dump : Byte Count", "Please enter a number between 1-4096");
    EXPECT_EQ(Refresh(hwndDialog, kDump, "0", "4097"), strFirst);

    EXPECT_EQ(CountLines(Refresh(hwndDialog, kDump, "0", "4096")), 4096 / 8);
    // One byte still makes a full-width row: the seven cells not asked for are blank in both the
    // hex and the text column. The 76 is the sub CPU's HALT, which reads as the letter v.
    EXPECT_EQ(Refresh(hwndDialog, kDump, "100", "1"),
              "00100H : 76                      : v       \n");
  });
}

TEST_F(ListingDlgTest, ComplainsInTheLanguageOfTheInterface) {
  NUlvResource::SetUILanguage(NUlvResource::kLanguageJapanese);
  Show<CUlvDebugDumpDlg>(CPC88Z80Main::m_pAdapter, [](GtkWidget* hwndDialog) {
    ExpectMessageBox("ダンプ : バイト数", "1以上4096以下の数値を入力してください");
    // An empty count is refused, whereas an empty address means 0.
    Refresh(hwndDialog, kDump, "0", "");
  });
}

class WriteRamDlgTest : public CGtkTest {
 protected:
  using Dialog = CUlvDebugWriteRamDlg;

  // The ids of the boxes whose areas are chosen.
  static std::set<int> Chosen() {
    // Pairs each box with the static flag it should control. Comparing this set with Ticked, which
    // asks the widgets, exposes a box that is wired to the wrong flag.
    const std::pair<int, bool> aChoices[] = {{kIdWriteMainRam0, Dialog::m_bWriteMainRam0},
                                             {kIdWriteMainRam1, Dialog::m_bWriteMainRam1},
                                             {kIdWriteFastTVRam, Dialog::m_bWriteFastTVRam},
                                             {kIdWriteSlowTVRam, Dialog::m_bWriteSlowTVRam},
                                             {kIdWriteGVRam0, Dialog::m_bWriteGVRam0},
                                             {kIdWriteGVRam1, Dialog::m_bWriteGVRam1},
                                             {kIdWriteGVRam2, Dialog::m_bWriteGVRam2},
                                             {kIdWriteSubRam, Dialog::m_bWriteSubRam},
                                             {kIdWriteExRam0, Dialog::m_bWriteExRam0},
                                             {kIdWriteExRam1, Dialog::m_bWriteExRam1}};
    std::set<int> setIDs;
    for (const auto& [nID, bChosen] : aChoices) {
      if (bChosen) setIDs.insert(nID);
    }
    return setIDs;
  }

  static std::set<int> Ticked(GtkWidget* hwndDialog) {
    std::set<int> setIDs;
    // Relies on the ids being consecutive from the first box to the last. One of the two text RAM
    // boxes is absent, and its null widget has to count as not ticked.
    for (int nID = kIdWriteMainRam0; nID <= kIdWriteExRam1; ++nID) {
      if (Dialog::IsCheckButtonChecked(Dialog::GetDlgItem(hwndDialog, nID))) setIDs.insert(nID);
    }
    return setIDs;
  }
};

TEST_F(WriteRamDlgTest, EachBoxSetsItsOwnChoiceAndTheNextOpeningForgetsThem) {
  for (const bool bFastTVRamUse : {false, true}) {
    Dialog dlg(nullptr);
    // The constructor itself restores these six defaults. In the second round this shows that the
    // choices clicked in the first are gone, although the flags are static.
    EXPECT_THAT(Chosen(), ElementsAre(kIdWriteMainRam0, kIdWriteMainRam1, kIdWriteGVRam0,
                                      kIdWriteGVRam1, kIdWriteGVRam2, kIdWriteSubRam));
    Dialog::m_bFastTVRamUse = bFastTVRamUse;
    Dialog::m_bWriteMainRam1 = false;
    WhenDialogOpens([=](GtkWidget* hwndDialog) {
      // With fast text RAM in use its own box is missing; otherwise the slow one is.
      const int nAbsentID = bFastTVRamUse ? kIdWriteFastTVRam : kIdWriteSlowTVRam;
      EXPECT_FALSE(Dialog::GetDlgItem(hwndDialog, nAbsentID));
      EXPECT_FALSE(Ticked(hwndDialog).contains(kIdWriteMainRam1));
      for (int nID = kIdWriteMainRam0; nID <= kIdWriteExRam1; ++nID) {
        if (nID != nAbsentID) Click(hwndDialog, nID);
        // Comparing after every single click names the box at fault. Two crossed boxes would agree
        // again once both had been clicked, so one check at the end could miss them.
        EXPECT_EQ(Chosen(), Ticked(hwndDialog)) << nID;
      }
      Click(hwndDialog, kIdOk);
    });
    EXPECT_EQ(dlg.DoModal(), kIdOk);
  }
}

TEST_F(WriteRamDlgTest, WithoutADiskUnitItsRamCannotBeTicked) {
  Dialog dlg(nullptr);
  // Set after construction but before DoModal, like the other flags, so that the box for the sub
  // RAM is already grey when the dialog opens.
  Dialog::m_bSubSystemDisable = true;
  WhenDialogOpens([](GtkWidget* hwndDialog) {
    EXPECT_FALSE(IsEnabled(hwndDialog, kIdWriteSubRam));
    Click(hwndDialog, kIdCancel);
  });
  EXPECT_EQ(dlg.DoModal(), kIdCancel);
}

}  // namespace
