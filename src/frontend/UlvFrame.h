// The main window: the menu bar, the emulated screen, and below it the debugger's panel if any.
// It also takes the host's keyboard. Each job has a source file, named in the headings below.

#pragma once

#include <gtk/gtk.h>

#include <array>
#include <bitset>

#include "frontend/KeyMatrix.h"
#include "frontend/UlvView.h"
#include "machine/PC88.h"
#include "toolkit/UlvHolders.h"
#include "toolkit/UlvResourceIds.h"

class CUlvane;
class CUlvDebugWnd;

class CUlvFrame {
 public:
  ~CUlvFrame() { Destroy(); }

  // The window: UlvFrame.cpp

  // False when there is a window already.
  static bool Create(CUlvane& app);
  // Drops the reference that Create took; false when there is no window.
  static bool Destroy();
  // Shows the effective clock rate in the title.
  static void ShowFrequency(double dMHz);

  // The menu: UlvFrameMenu.cpp

  // Each result is 0 or 1, or kLeaveState when the item has no such state.
  static constexpr int kLeaveState = -1;
  static void CheckMenuCommandState(unsigned nID, int& nCheck, int& nDisable);
  static bool IsParallelDeviceCommand(unsigned nID) {
    return nID >= kMenuParallelFirst && nID <= kMenuParallelLast;
  }

  // Commands: UlvFrameCommands.cpp

  static void OnSystemMenuCommand(unsigned nID);
  static void OnImageMenuCommand(unsigned nID);
  static void OnHelpMenuCommand(unsigned nID);

  // Debug commands: UlvFrameDebug.cpp

  // A command that makes no sense in the present state does nothing.
  static void OnDebugMenuCommand(unsigned nID);
  static void UpdateDebugWnd();
  static bool IsDebugging() { return CPC88::m_nDebugExecMode != CPC88::kDebugNone; }
  static bool IsDebugStopped() { return IsDebugging() && CPC88::m_bDebugStopped; }

  // The keyboard: UlvFrameKeyboard.cpp

  static void UpdateAllKeyMatrics();
  static bool IsPressedESC();
  static gboolean OnKeyPressEvent(GtkWidget* hwnd, GdkEventKey* pEvent, gpointer pData);
  static gboolean OnKeyReleaseEvent(GtkWidget* hwnd, GdkEventKey* pEvent, gpointer pData);
  static gboolean OnFocusInEvent(GtkWidget* hwnd, GdkEventFocus* pEvent, gpointer pData);
  static gboolean OnFocusOutEvent(GtkWidget* hwnd, GdkEventFocus* pEvent, gpointer pData);

  static inline TObjectPtr<GtkWidget> m_hWnd;
  static inline GtkWidget* m_hwndMenuBar = nullptr;
  // Null while the input method is disabled.
  static inline TObjectPtr<GtkIMContext> m_pIMC;

 private:
  // One flag for each X key code.
  static constexpr size_t kKeyCodeCount = 256;
  using KeyCodes = std::bitset<kKeyCodeCount>;

  struct SBasicMode {
    unsigned nID;
    int nBasicMode;
    bool bHighSpeed;
  };
  // Null unless the command chooses a BASIC mode.
  static const SBasicMode* FindBasicMode(unsigned nID);
  static int GetCommandClock(unsigned nID) { return nID == kMenuClock8MHz ? 8 : 4; }

  // UlvFrame.cpp
  static void ConnectSignals();
  static gboolean OnDeleteEvent(GtkWidget* hwnd, GdkEvent* pEvent, gpointer pData);
  static void OnDestroySignal(GtkWidget* hwnd, gpointer pData);

  // UlvFrameMenu.cpp
  static void BuildMenu(GtkWidget*& hwndMenuBar, GtkAccelGroup*& pAccelGroup);
  // Makes the menu in the present language, in place of any there was.
  static void ReloadMenu();
  static void SetMenuItemState(unsigned nID);
  static void SetAllMenuItemState();
  static void OnMenuMapSignal(GtkWidget* hwndMenu, gpointer pData);
  static void OnMenuSelectCallback(gpointer pData, guint nID, GtkWidget* hwndItem);

  // UlvFrameCommands.cpp
  static void ExportScreenshot();
  static void LoadMemoryImage();
  static void EditParallelDevice();

  // UlvFrameSettings.cpp
  static void EditSettings();
  static void ApplyInputSettings();

  // UlvFrameDebug.cpp
  static bool IsDebugCommand(unsigned nID);
  static bool IsDebugCommandAllowed(unsigned nID);
  static void SwitchDebugging(int nMode);
  static void ShowDebugPanel();
  static void RemoveDebugPanel();
  static void OnClickedSignalDebugButton(GtkButton* pButton, gpointer pCommandID);

  // UlvFrameKeyboard.cpp
  static void StartKeyboard();
  static void ClearKeyboardState();
  // True when the input method has used the key up.
  static bool HandleKeyEvent(GdkEventKey* pEvent, bool bPressed);
  static void ReadHostKeyboard();
  static KeyCodes QueryHeldKeyCodes(GdkWindow* pWindow);
  static gboolean TimeOutCallback(gpointer pData);

  // UlvFrameInputMethod.cpp
  static bool StartIM();
  static bool StopIM();
  static void DeleteIMPreEdit();
  static void UpdateIMPreEditWindow();
  static TObjectPtr<PangoLayout> LayOutIMPreEdit();
  static void OnRealizeSignal(GtkWidget* hwnd, gpointer pData);
  static void OnUnrealizeSignal(GtkWidget* hwnd, gpointer pData);
  static void OnIMCommitSignal(GtkIMContext* pIMC, const gchar* pgszText, gpointer pData);
  static void OnIMPreEditStartSignal(GtkIMContext* pIMC, gpointer pData);
  static void OnIMPreEditEndSignal(GtkIMContext* pIMC, gpointer pData);
  static void OnIMPreEditChangedSignal(GtkIMContext* pIMC, gpointer pData);
  static gboolean OnIMPreEditExposeEvent(GtkWidget* hwnd, GdkEventExpose* pEvent, gpointer pData);

  static inline CUlvane* m_pUlvk = nullptr;
  static inline CUlvView m_view;
  static CUlvDebugWnd m_debugwnd;
  static inline GtkWidget* m_hwndVBox = nullptr;
  // Holds nothing but the menu bar, which can so be replaced where it stands.
  static inline GtkWidget* m_hwndMenuBox = nullptr;
  // Owns the menu bar and its accelerator group.
  static inline TObjectPtr<GtkItemFactory> m_pItemFactory;
  static inline GtkAccelGroup* m_pAccelGroup = nullptr;

  static inline bool m_bHaveFocus = false;
  static inline NKeyMatrix::HostKeys m_abtKeyboardState{};
  static inline int m_nModKeyState = 0;
  // The key index of each X key code.
  static inline std::array<int, kKeyCodeCount> m_anKeyCodes{};
  static inline bool m_bInitializedKeyCodes = false;
  // Key codes whose press event has come since the host's keyboard last showed them up, and those
  // held as the focus came. A key that the keyboard shows down before its event has been handled
  // waits for that event.
  static inline KeyCodes m_bitsAnnouncedKeyCodes;
  // Key codes that went down while Alt was held: they belong to the menu until they are let go.
  static inline KeyCodes m_bitsAltKeyCodes;
  // The next read takes every held key as announced.
  static inline bool m_bAdoptHeldKeys = true;
  // A key or focus event has come since the host's keyboard was last read.
  static inline bool m_bDirtyKeyboardState = false;
  static inline CMainLoopSource m_nTimeOutID;

  static inline bool m_bPreEditing = false;
  // The input method answered the present key with nothing but that key's own character.
  static inline bool m_bIMEchoedKey = false;
  static inline GCharPtr m_pgszIMPreEdit;
  static inline AttrListPtr m_pattrIMPreEdit;
  static inline int m_nIMPreEditCursorPos = 0;
  static inline TObjectPtr<GtkWidget> m_hwndPreEditWindow;
  static inline GtkWidget* m_hwndPreEditDArea = nullptr;
};
