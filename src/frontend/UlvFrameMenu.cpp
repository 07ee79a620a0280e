// The menu bar: building it from the menu table, its items' states, and the way from an item to
// its command.

#include <span>
#include <string>

#include "frontend/UlvFrame.h"
#include "frontend/Ulvane.h"
#include "toolkit/UlvResource.h"
#include "toolkit/UlvUtility.h"

namespace {

// The item factory's name for a callback that takes the command id and the item.
constexpr guint kCallbackWithID = 1;

std::span<const GtkItemFactoryEntry> GetMenuTable() {
  int nCount = 0;
  const GtkItemFactoryEntry* pEntries = NUlvResource::GetMenuEntries(nCount);
  return {pEntries, static_cast<size_t>(nCount)};
}

// An entry's path in the present language; empty if it stands for a device that does not exist.
std::string GetItemPath(const GtkItemFactoryEntry& entry) {
  if (!CUlvFrame::IsParallelDeviceCommand(entry.callback_action))
    return NUlvResource::GetResStr(entry.path);

  const int nDeviceNo = entry.callback_action - kMenuParallelFirst;
  if (nDeviceNo >= CUlvane::m_paraman.GetUnitCount()) return {};
  const std::string gstrName = NUlvResource::GetParallelDeviceNameFromID(
      CUlvane::m_paraman.GetUnit(nDeviceNo).m_pDevice->GetDeviceID());
  return NUlvResource::FormatResStr(entry.path, gstrName.c_str());
}

// The path by which the item factory knows an item.
std::string RemoveMnemonic(std::string gstrPath) {
  const size_t nUnderscore = gstrPath.find('_');
  if (nUnderscore != std::string::npos) gstrPath.erase(nUnderscore, 1);
  return gstrPath;
}

bool HasType(const GtkItemFactoryEntry& entry, const char* pszType) {
  return entry.item_type && NUlvUtility::StrCaseCmp(entry.item_type, pszType) == 0;
}

// An item's sensitivity dates from the last time a menu was open, so GTK must not go by it to
// refuse an accelerator. The commands check for themselves.
gboolean OnCanActivateAccelSignal(GtkWidget*, guint, gpointer) { return TRUE; }

}  // namespace

void CUlvFrame::BuildMenu(GtkWidget*& hwndMenuBar, GtkAccelGroup*& pAccelGroup) {
  const TObjectPtr<GtkAccelGroup> pNewGroup(gtk_accel_group_new());
  // Unlike a widget, a new item factory is not floating: the reference that it comes with is ours.
  m_pItemFactory.reset(gtk_item_factory_new(GTK_TYPE_MENU_BAR, "<main>", pNewGroup.get()));
  GtkItemFactory* pFactory = m_pItemFactory.get();

  std::string gstrGroupLeader;
  for (GtkItemFactoryEntry entry : GetMenuTable()) {
    std::string gstrPath = GetItemPath(entry);
    if (gstrPath.empty()) continue;
    entry.path = gstrPath.data();
    if (entry.callback_action != 0) entry.callback = G_CALLBACK(OnMenuSelectCallback);
    if (HasType(entry, "<RadioItem>")) gstrGroupLeader = RemoveMnemonic(gstrPath);
    if (HasType(entry, "<RadioItem2>")) entry.item_type = gstrGroupLeader.data();
    gtk_item_factory_create_item(pFactory, &entry, nullptr, kCallbackWithID);

    // For a branch this is its menu, not its item.
    GtkWidget* hwndItem = gtk_item_factory_get_widget(pFactory, RemoveMnemonic(gstrPath).c_str());
    if (gstrPath.rfind('/') == 0) {
      g_signal_connect(hwndItem, "map", G_CALLBACK(OnMenuMapSignal), nullptr);
    } else if (entry.callback) {
      g_signal_connect(hwndItem, "can-activate-accel", G_CALLBACK(OnCanActivateAccelSignal),
                       nullptr);
    }
  }
  hwndMenuBar = gtk_item_factory_get_widget(pFactory, "<main>");
  pAccelGroup = pNewGroup.get();
}

void CUlvFrame::ReloadMenu() {
  GtkWindow* pWindow = GTK_WINDOW(m_hWnd.get());
  if (m_pItemFactory) {
    gtk_window_remove_accel_group(pWindow, m_pAccelGroup);
    gtk_container_remove(GTK_CONTAINER(m_hwndMenuBox), m_hwndMenuBar);
    m_pItemFactory.reset();
  }
  BuildMenu(m_hwndMenuBar, m_pAccelGroup);
  gtk_container_add(GTK_CONTAINER(m_hwndMenuBox), m_hwndMenuBar);
  gtk_widget_show(m_hwndMenuBar);
  gtk_window_add_accel_group(pWindow, m_pAccelGroup);
  SetAllMenuItemState();
}

void CUlvFrame::CheckMenuCommandState(unsigned nID, int& nCheck, int& nDisable) {
  nCheck = kLeaveState;
  nDisable = IsDebugCommand(nID) ? !IsDebugCommandAllowed(nID) : kLeaveState;

  if (const SBasicMode* pMode = FindBasicMode(nID)) {
    // Only N88-BASIC V1 comes in two speeds.
    nCheck = CPC88::m_nBasicMode == pMode->nBasicMode &&
             (pMode->nBasicMode != kBasicN88V1 || CPC88::m_bHighSpeedMode == pMode->bHighSpeed);
  } else if (IsParallelDeviceCommand(nID)) {
    nCheck = nID == kMenuParallelFirst + CUlvane::m_nConnectedParallelDeviceNo;
  }

  switch (nID) {
    case kMenuClock4MHz:
    case kMenuClock8MHz:
      nCheck = CPC88::m_nBaseClock == GetCommandClock(nID);
      break;
    case kMenuBoost:
      nCheck = CUlvane::m_bBoostMode;
      break;
    case kMenuParallelSettings:
      nDisable = !CUlvane::GetConnectedUnit().m_pDialog;
      break;
    case kMenuDebugMain:
      nCheck = CPC88::m_nDebugExecMode == CPC88::kDebugMain;
      break;
    case kMenuDebugSub:
      nCheck = !nDisable && CPC88::m_nDebugExecMode == CPC88::kDebugSub;
      break;
    case kMenuDebugExecute:
      nCheck = IsDebugging() && !CPC88::m_bDebugStopped;
      break;
    case kMenuDebugLog:
      nCheck = CUlvane::m_pfDebugLog != nullptr;
      nDisable = !IsDebugging();
      break;
  }
}

void CUlvFrame::SetMenuItemState(unsigned nID) {
  GtkWidget* hwndItem = gtk_item_factory_get_widget_by_action(m_pItemFactory.get(), nID);
  if (!hwndItem) return;

  int nCheck = kLeaveState;
  int nDisable = kLeaveState;
  CheckMenuCommandState(nID, nCheck, nDisable);
  // A radio item goes off only by another of its group going on.
  const bool bRadioOff = nCheck == 0 && GTK_IS_RADIO_MENU_ITEM(hwndItem);
  if (nCheck != kLeaveState && !bRadioOff && GTK_IS_CHECK_MENU_ITEM(hwndItem)) {
    gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(hwndItem), nCheck);
  }
  if (nDisable != kLeaveState) gtk_widget_set_sensitive(hwndItem, !nDisable);
}

void CUlvFrame::SetAllMenuItemState() {
  // GTK activates an item whose mark changes; the lock keeps that from running its command.
  const CUlvDialog::CSignalLock lock(m_hWnd.get());
  for (const GtkItemFactoryEntry& entry : GetMenuTable()) {
    if (entry.callback_action != 0) SetMenuItemState(entry.callback_action);
  }
}

void CUlvFrame::OnMenuMapSignal(GtkWidget*, gpointer) {
  const CUlvDialog::CSignalLock lock(m_hWnd.get());
  if (!lock.IsOutermost()) return;
  SetAllMenuItemState();
  // The menu takes the keyboard, and with it the releases of the keys held now.
  if (!CUlvane::m_bDirectInputUse) ClearKeyboardState();
}

void CUlvFrame::OnMenuSelectCallback(gpointer, guint nID, GtkWidget* hwndItem) {
  // GTK also activates the member of a radio group that goes off.
  if (GTK_IS_RADIO_MENU_ITEM(hwndItem) &&
      !gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(hwndItem))) {
    return;
  }
  const CUlvDialog::CSignalLock lock(m_hWnd.get());
  if (!lock.IsOutermost()) return;

  if (nID == kMenuDiskImage || nID == kMenuTapeImage || nID == kMenuMemoryImage) {
    OnImageMenuCommand(nID);
  } else if (nID == kMenuAbout) {
    OnHelpMenuCommand(nID);
  } else if (IsDebugCommand(nID)) {
    OnDebugMenuCommand(nID);
  } else {
    OnSystemMenuCommand(nID);
  }
}
