// What the user interface is made of, all of it compiled in: the texts in both languages, the menu
// and the dialogs' layouts. The code says everything in English, and the English text is the key to
// the Japanese one.

#pragma once

#include <gtk/gtk.h>

#include <string>

#include "toolkit/UlvResourceIds.h"

// One row of a layout table. UlvDialogBuild.cpp explains the little languages of its strings.
struct SDialogEntry {
  const char* pszKind;            // nesting, packing and the kind of widget
  const char* pszText = nullptr;  // in English
  unsigned nMask = 0;             // bits that the build mask must have for the row to be built
  int nID = 0;                    // 0 if nobody needs to find the control
  const char* pszLayout = nullptr;
  const char* pszOption = nullptr;
};

namespace NUlvResource {

constexpr int kLanguageAuto = 0;
constexpr int kLanguageJapanese = 1;
constexpr int kLanguageEnglish = 2;

// The user's setting.
int GetUILanguage();
void SetUILanguage(int nLanguage);
// The language of the message locale as it was when first asked.
int GetLocaleLanguage();
bool IsJapaneseLocaleName(std::string strName);
// The language in force: the setting, or the locale's if that is automatic.
int GetResLanguage();
bool IsResJapanese();

// The text to show for an English one, which is itself the answer if there is no translation. The
// result is good until the language changes.
[[gnu::format_arg(1)]] const char* GetResStr(const char* pszKey);
[[gnu::format(printf, 1, 2)]] std::string FormatResStr(const char* pszKey, ...);

// Empty for an unknown device.
std::string GetParallelDeviceNameFromID(const std::string& strDeviceID);
std::string GetVersion();

// The menu, with English paths and each command's id as its callback action. The item type
// "<RadioItem2>" is ours: such an item joins the group of the last "<RadioItem>" before it. A "%s"
// stands for a parallel device's name.
const GtkItemFactoryEntry* GetMenuEntries(int& nCount);
// Null and 0 for an unknown dialog.
const SDialogEntry* GetDialogEntries(int nDialogID, int& nCount);

}  // namespace NUlvResource
