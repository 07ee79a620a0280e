/*
 * Chooses the language of the user interface and looks up its texts. The user's setting wins; left
 * automatic, it gives way to the message locale, which is read once and remembered. GetResStr
 * fills its map of translations on first use, and a change of setting just marks the map stale, so
 * that the next lookup rebuilds it. This state is static and has no lock, so calls from several
 * threads must not overlap.
 */
#include "toolkit/UlvResource.h"

#include <algorithm>
#include <clocale>
#include <map>
#include <string_view>
#include <utility>

#include "toolkit/UlvResourceTexts.h"
#include "toolkit/UlvUtility.h"

namespace NUlvResource {
namespace {

constexpr std::pair<const char*, const char*> apszDeviceNames[] = {
    {"null", "NULL"},
    {"pr201", "PC-PR201"},
};

int s_nUILanguage = kLanguageAuto;
int s_nLocaleLanguage = kLanguageAuto;
bool s_bResStrMapInitialized = false;

}  // namespace

int GetUILanguage() { return s_nUILanguage; }

void SetUILanguage(int nLanguage) {
  if (std::exchange(s_nUILanguage, nLanguage) != nLanguage) s_bResStrMapInitialized = false;
}

// "C.eucJP" does not begin with "ja", but it is lowered to "c.eucjp" and matches by its encoding.
bool IsJapaneseLocaleName(std::string strName) {
  constexpr std::string_view kMarks[] = {"ja_jp", "japan", "euc-jp", "euc_jp", "eucjp"};
  NUlvUtility::StrToLwr(strName);
  strName.erase(0, strName.find_first_not_of(" \t\n\v\f\r"));
  return strName.starts_with("ja") || std::ranges::any_of(kMarks, [&](std::string_view strMark) {
           return strName.find(strMark) != std::string::npos;
         });
}

// setlocale with a null name just queries, so the program must set its locale before the first
// call; the answer is kept from then on.
int GetLocaleLanguage() {
  if (s_nLocaleLanguage == kLanguageAuto) {
    const char* pszName = std::setlocale(LC_MESSAGES, nullptr);
    s_nLocaleLanguage =
        pszName && IsJapaneseLocaleName(pszName) ? kLanguageJapanese : kLanguageEnglish;
  }
  return s_nLocaleLanguage;
}

int GetResLanguage() {
  return s_nUILanguage != kLanguageAuto ? s_nUILanguage : GetLocaleLanguage();
}

bool IsResJapanese() { return GetResLanguage() == kLanguageJapanese; }

const char* GetResStr(const char* pszKey) {
  static std::map<std::string, std::string, std::less<>> mapResStr;
  if (!std::exchange(s_bResStrMapInitialized, true)) {
    mapResStr.clear();
    if (IsResJapanese()) {
      for (const auto& [pszEnglish, pszJapanese] : GetTranslations()) {
        mapResStr[pszEnglish] = NUlvUtility::ConvSRCtoGUI(pszJapanese);
      }
    }
  }
  if (!pszKey) return nullptr;
  const auto it = mapResStr.find(pszKey);
  // Without a translation the caller's own pointer comes back, so the result lives no longer than
  // the key.
  return it == mapResStr.end() ? pszKey : it->second.c_str();
}

std::string FormatResStr(const char* pszKey, ...) {
  if (!pszKey) return {};
  va_list args;
  va_start(args, pszKey);
  // The translation is the format here, so it must take the same arguments in the same order as
  // its English key.
  std::string gstrText = NUlvUtility::FormatStrV(GetResStr(pszKey), args);
  va_end(args);
  return gstrText;
}

std::string GetParallelDeviceNameFromID(const std::string& strDeviceID) {
  for (const auto& [pszID, pszName] : apszDeviceNames) {
    if (NUlvUtility::StrCaseCmp(strDeviceID, pszID) == 0) return GetResStr(pszName);
  }
  return {};
}

std::string GetVersion() { return "1.4.0"; }

}  // namespace NUlvResource
