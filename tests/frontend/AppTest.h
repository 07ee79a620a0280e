// The whole application in the test's own process, with the test turning the idle loop by hand.

#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/D88Builder.h"
#include "common/GtkTest.h"
#include "common/TestFiles.h"
#include "frontend/Ulvane.h"

class CAppTest : public CGtkTest {
 protected:
  // The program is started as bin/ulvane from a folder of the test's own.
  CAppTest() {
    setenv("LC_ALL", "C", true);
    std::filesystem::current_path(m_folder.Path());
    std::filesystem::create_directory("bin");
  }

  ~CAppTest() override {
    if (CUlvFrame::m_hWnd) gtk_widget_destroy(CUlvFrame::m_hWnd.get());
    CUlvFrame::Destroy();
    CUlvane::Dispose();
  }

  void SetArguments(const std::vector<std::string>& vectArgument) {
    m_vectArgument.insert(m_vectArgument.end(), vectArgument.begin(), vectArgument.end());
    for (std::string& fstrArgument : m_vectArgument) {
      m_vectPointer.push_back(fstrArgument.data());
    }
    m_vectPointer.push_back(nullptr);
    CUlvane::m_argc = m_vectArgument.size();
    CUlvane::m_argv = m_vectPointer.data();
  }

  void Start(const std::vector<std::string>& vectArgument = {}) {
    SetArguments(vectArgument);
    ASSERT_TRUE(CUlvane::Initialize());
    CUlvane::ResetExecuteCounter();
    RunPendingEvents();
  }

  // Runs the idle loop, and GTK beside it, until the condition holds.
  [[nodiscard]] static bool EmulateUntil(const std::function<bool()>& condition) {
    return RunUntil([&] {
      CUlvane::OnIdle();
      return condition();
    });
  }

  static std::string WriteDisk(const std::string& fstrPath) {
    WriteBytes(fstrPath, CD88Builder().PlainTrack(0, 0).Build());
    return fstrPath;
  }

  // Null when the menu has no such command.
  static GtkWidget* GetMenuItem(unsigned nID) {
    return gtk_item_factory_get_widget_by_action(
        gtk_item_factory_from_widget(CUlvFrame::m_hwndMenuBar), nID);
  }

  static void Choose(unsigned nID) { gtk_menu_item_activate(GTK_MENU_ITEM(GetMenuItem(nID))); }

  static void OpenMenu() {
    GtkMenu* pMenu = GTK_MENU(gtk_widget_get_parent(GetMenuItem(kMenuAbout)));
    gtk_menu_popup(pMenu, nullptr, nullptr, nullptr, nullptr, 0, GDK_CURRENT_TIME);
    gtk_menu_popdown(pMenu);
  }

  static bool IsChecked(unsigned nID) {
    GtkWidget* hwndItem = GetMenuItem(nID);
    return GTK_IS_CHECK_MENU_ITEM(hwndItem) &&
           gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(hwndItem));
  }

  static bool IsSensitive(unsigned nID) { return gtk_widget_get_sensitive(GetMenuItem(nID)); }

  static bool PressAccelerator(unsigned nSymbol) {
    return gtk_accel_groups_activate(G_OBJECT(CUlvFrame::m_hWnd.get()), nSymbol, GDK_MOD1_MASK);
  }

  static std::string GetTitle() {
    return gtk_window_get_title(GTK_WINDOW(CUlvFrame::m_hWnd.get()));
  }

  // Puts bytes on the printer port, as a program does.
  static void Print(std::string_view strBytes) {
    for (const char cByte : strBytes) {
      CPC88Z80Main::m_pParallelDevice->SetData(cByte);
      CPC88Z80Main::m_pParallelDevice->SetStrobe(false);
      CPC88Z80Main::m_pParallelDevice->SetStrobe(true);
    }
  }

  CTempFolder m_folder;
  std::vector<std::string> m_vectArgument = {"bin/ulvane"};

 private:
  std::vector<char*> m_vectPointer;
};
