// Tests of real widgets (library ulvane_test_gtk). The fixture starts GTK on a private X server, in
// the C locale, with an empty home folder, and makes every GTK warning fatal.
//
// DoModal does not return while its dialog is open, so a test first says what is to happen in each
// dialog, in the order in which they will open:
//
//   WhenDialogOpens([](GtkWidget* hwndDialog) {
//     Click(hwndDialog, kIdTapeErase);
//     Click(hwndDialog, kIdOk);
//   });
//   ExpectMessageBox("Saved Data", "Erase saved data?", kIdYes);
//   dialog.DoModal();
//
// A dialog that nobody expects fails the test, and so does an expected one that never opens.

#pragma once

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <functional>
#include <string>
#include <vector>

#include "toolkit/UlvResourceIds.h"

class CGtkTest : public testing::Test {
 protected:
  CGtkTest();
  ~CGtkTest() override;
};

// Runs the action inside the modal loop of the next dialog. If the action leaves the dialog open,
// it is closed as by the window manager.
void WhenDialogOpens(std::function<void(GtkWidget* hwndDialog)> action);
// The next dialog is ended with this response.
void AnswerDialog(int nResponse);
// The next dialog is this message box, and the given button is clicked.
void ExpectMessageBox(const std::string& strCaption, const std::string& strText,
                      int nButtonID = kIdOk);
// The next dialog is a file dialog, in which this absolute path is chosen. A file to be opened must
// exist. Saving over a file opens a question of GTK's: follow with
// AnswerDialog(GTK_RESPONSE_ACCEPT).
void ChooseFile(const std::string& fstrPath);

// Clicks a push, check or radio button, which must exist and be enabled.
void Click(GtkWidget* hwndRoot, int nID);
// The text of a label, an entry, a text view or a button.
std::string GetText(GtkWidget* hwndRoot, int nID);
// The rows of a list or the items of a combo box.
std::vector<std::string> GetItems(GtkWidget* hwndRoot, int nID);
bool IsEnabled(GtkWidget* hwndRoot, int nID);

// Runs the main loop until the condition holds; false if it still does not after many seconds.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition);
// Lets the X server catch up, and handles the events, resizes and redraws that are due.
void RunPendingEvents();
