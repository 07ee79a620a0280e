// The printer's dialog on a private X server, and a way to read the PDF files that it writes.

#pragma once

#include "common/GtkTest.h"
#include "printer/ParallelPR201.h"
#include "printer/ui/UlvPrinterDlg.h"
#include "toolkit/UlvHolders.h"

// What a tool of poppler's prints. It must succeed, and have nothing to complain of.
inline std::string RunTool(std::vector<std::string> vectArguments) {
  std::vector<char*> vectPointers;
  for (std::string& strArgument : vectArguments) {
    vectPointers.push_back(strArgument.data());
  }
  vectPointers.push_back(nullptr);
  gchar* pszOutput = nullptr;
  gchar* pszErrors = nullptr;
  int nStatus = -1;
  g_spawn_sync(nullptr, vectPointers.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr,
               &pszOutput, &pszErrors, &nStatus, nullptr);
  const GCharPtr pOutput(pszOutput);
  EXPECT_EQ(nStatus, 0) << vectArguments[0];
  EXPECT_STREQ(GCharPtr(pszErrors).get(), "");
  return pOutput ? pOutput.get() : "";
}

class PrinterDialogFixture : public CGtkTest {
 protected:
  PrinterDialogFixture() {
    m_printer.Initialize();
    m_printer.Reset();
  }

  void Print(std::string_view strBytes) {
    for (const char chByte : strBytes) {
      m_printer.ProcessData(chByte);
    }
  }

  // Opens the dialog, does the action in it and clicks OK.
  void InDialog(const std::function<void()>& action) {
    WhenDialogOpens([&](GtkWidget* hwndDialog) {
      m_hwndDialog = hwndDialog;
      RunPendingEvents();
      action();
      Click(hwndDialog, kIdOk);
    });
    EXPECT_EQ(CUlvPrinterDlg(&m_printer).DoModal(), kIdOk);
  }

  GtkWidget* Item(int nID) const { return CUlvDialog::GetDlgItem(m_hwndDialog, nID); }

  // Enters a text into a spin button and confirms it.
  static void Type(GtkWidget* hwndDialog, int nID, const char* pszText) {
    ASSERT_TRUE(IsEnabled(hwndDialog, nID));
    GtkWidget* hwndSpin = CUlvDialog::GetDlgItem(hwndDialog, nID);
    gtk_entry_set_text(GTK_ENTRY(hwndSpin), pszText);
    gtk_spin_button_update(GTK_SPIN_BUTTON(hwndSpin));
  }

  CParallelPR201 m_printer;
  GtkWidget* m_hwndDialog = nullptr;
};
