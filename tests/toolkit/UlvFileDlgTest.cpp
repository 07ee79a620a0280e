/*
 * Runs the open and save dialogs in GTK and checks the paths they give back and the filters they
 * offer. Each answer must be queued before DoModal, which returns only when the dialog has closed.
 * One dialog object is run several times in a test, to show that a result does not outlive the
 * next run.
 */
#include <gmock/gmock.h>

#include "common/GtkTest.h"
#include "common/TestFiles.h"
#include "toolkit/UlvFileDlg.h"
#include "toolkit/UlvHolders.h"

namespace {

constexpr char kTapeFilter[] = "Tape Image(t88, cmt)|*.t88;*.cmt||";

class FileDlgTest : public CGtkTest {
 protected:
  CTempFolder m_folder;
  CUlvFileDlg m_dlgOpen{nullptr, true, "Open Tape Image", kTapeFilter, "t88"};
  CUlvFileDlg m_dlgSave{nullptr, false, "Save Tape Image", kTapeFilter, "t88"};
};

bool Shows(gpointer pFilter, const char* pszName) {
  // The first field tells GTK which of the others are filled in, so the filter has only the
  // display name to go by.
  const GtkFileFilterInfo info = {GTK_FILE_FILTER_DISPLAY_NAME, nullptr, nullptr, pszName, nullptr};
  return gtk_file_filter_filter(GTK_FILE_FILTER(pFilter), &info);
}

TEST_F(FileDlgTest, GivesTheChosenFileAndForgetsItWhenTheNextRunIsCancelled) {
  // Japanese characters, a space and an extension in capitals must all come back unchanged.
  const std::string fstrPath = m_folder.Path("ゲーム 1.T88");
  WriteText(fstrPath, "tape");
  ChooseFile(fstrPath);
  EXPECT_EQ(m_dlgOpen.DoModal(), kIdOk);
  EXPECT_EQ(m_dlgOpen.GetFileNameCount(), 1);
  EXPECT_EQ(m_dlgOpen.GetFileName(0), fstrPath);
  EXPECT_EQ(m_dlgOpen.GetFileName(1), "");
  EXPECT_EQ(m_dlgOpen.GetFileName(-1), "");

  // Closing the window counts as cancelling.
  for (const int nResponse : {kIdCancel, int{GTK_RESPONSE_DELETE_EVENT}}) {
    AnswerDialog(nResponse);
    EXPECT_EQ(m_dlgOpen.DoModal(), kIdCancel);
    EXPECT_EQ(m_dlgOpen.GetFileNameCount(), 0);
    EXPECT_EQ(m_dlgOpen.GetFileName(0), "");
  }
}

TEST_F(FileDlgTest, SavesUnderTheNameAsTypedAndAsksOnlyBeforeOverwriting) {
  const std::string fstrPath = m_folder.Path("recording");
  ChooseFile(fstrPath);
  // The name gets no extension, although t88 was handed to the dialog. The file is new, so one
  // answer is enough.
  EXPECT_EQ(m_dlgSave.DoModal(), kIdOk);
  EXPECT_EQ(m_dlgSave.GetFileName(0), fstrPath);

  WriteText(fstrPath, "precious");
  ChooseFile(fstrPath);
  // The file exists now, and this second answer is for the question about overwriting it.
  AnswerDialog(GTK_RESPONSE_ACCEPT);
  EXPECT_EQ(m_dlgSave.DoModal(), kIdOk);
  EXPECT_EQ(m_dlgSave.GetFileName(0), fstrPath);
}

TEST_F(FileDlgTest, StopsTheEmulationAndFiltersInEitherCaseBesideAllFiles) {
  WhenDialogOpens([](GtkWidget* hwndDialog) {
    EXPECT_EQ(CUlvDialog::m_nModalCounter, 1);
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(hwndDialog)), "Open Tape Image");
    GtkFileChooser* pChooser = GTK_FILE_CHOOSER(hwndDialog);
    // GTK hands over the list but not the filters in it, so only the list is freed.
    const THolder<GSList, g_slist_free> pFilters(gtk_file_chooser_list_filters(pChooser));
    ASSERT_EQ(g_slist_length(pFilters.get()), 2u);
    GtkFileFilter* pActive = gtk_file_chooser_get_filter(pChooser);
    EXPECT_STREQ(gtk_file_filter_get_name(pActive), "Tape Image(t88, cmt)");
    for (const char* pszName : {"a.t88", "A.T88", "b.Cmt"}) {
      EXPECT_TRUE(Shows(pActive, pszName)) << pszName;
    }
    // The last name lacks the dot and is no extension. All three still pass the second filter.
    for (const char* pszName : {"a.d88", "a.t88.bak", "cmt"}) {
      EXPECT_FALSE(Shows(pActive, pszName)) << pszName;
      EXPECT_TRUE(Shows(pFilters->next->data, pszName)) << pszName;
    }
  });
  m_dlgOpen.DoModal();
}

}  // namespace
