/*
 * Checks the lookup of texts in English and Japanese, and goes through the whole translation table
 * and the menu for entries that do not match their English originals. The language is a global
 * setting, so a test selects it before looking anything up; only the first starts by reading the
 * automatic choice. The English text is itself the key, and it comes back when there is no
 * translation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>

#include "toolkit/UlvResource.h"
#include "toolkit/UlvResourceTexts.h"

namespace {

using namespace NUlvResource;

// The parts of a text that match a regular expression, joined.
std::string Matches(const char* pszPattern, const char* pszText) {
  std::string strMatches;
  gchar** apszPieces = g_regex_split_simple(pszPattern, pszText, {}, {});
  // With one group in the pattern, the captured parts stand between the pieces at the odd places:
  // "_(.)" splits "/_File" into "/", "F" and "ile", which gives "F".
  for (guint n = 1; n < g_strv_length(apszPieces); n += 2) {
    strMatches += apszPieces[n];
  }
  g_strfreev(apszPieces);
  return strMatches;
}

TEST(ResourceTest, TextsFollowTheLanguageSetting) {
  EXPECT_EQ(GetResLanguage(), kLanguageEnglish) << "automatic, in the C locale";
  EXPECT_STREQ(GetResStr("<none>"), "<none>");
  EXPECT_EQ(GetParallelDeviceNameFromID("Null"), "NULL");

  SetUILanguage(kLanguageJapanese);
  const char* pszNone = GetResStr("<none>");
  SetUILanguage(kLanguageJapanese);
  EXPECT_STREQ(GetResStr("OK"), "OK");
  EXPECT_STREQ(pszNone, "<なし>") << "stays valid while the language is the same";
  // Texts are looked up with regard to case, unlike the device names below, where "Null" and
  // "null" are both found.
  EXPECT_STREQ(GetResStr("<NONE>"), "<NONE>");
  EXPECT_EQ(FormatResStr("Delete page %d?", 3), "ページ 3 を削除してもよろしいですか？");
  EXPECT_EQ(GetParallelDeviceNameFromID("null"), "なし");
  EXPECT_EQ(GetParallelDeviceNameFromID("PR201"), "PC-PR201");
  // The beginning of a name is not enough.
  EXPECT_EQ(GetParallelDeviceNameFromID("pr20"), "");
  EXPECT_EQ(GetResStr(nullptr), nullptr);

  SetUILanguage(kLanguageAuto);
  EXPECT_STREQ(GetResStr("<none>"), "<none>");
}

TEST(ResourceTest, RecognisesJapaneseLocaleNames) {
  for (const char* pszName :
       {"ja_JP.UTF-8", "JA_JP", "Japanese_Japan", " ja", "x.eucJP", "x.EUC-JP"}) {
    EXPECT_TRUE(IsJapaneseLocaleName(pszName)) << pszName;
  }
  // The last two contain "ja" and "euc", but not where or how a Japanese locale has them.
  for (const char* pszName : {"", " ", "C", "POSIX", "en_US.UTF-8", "gujarati", "ko_KR.eucKR"}) {
    EXPECT_FALSE(IsJapaneseLocaleName(pszName)) << pszName;
  }
}

TEST(ResourceTest, TranslationsKeepConversionsAndFilterPatterns) {
  // Finds conversions such as %d, and everything from the first bar on, which in a file filter is
  // the patterns. Both must be the same, and in the same order, in a translation.
  constexpr char kConversionOrPatterns[] = R"((%[0-9.]*l?[a-zA-Z]|\|.*))";
  SetUILanguage(kLanguageJapanese);
  for (const auto& [pszEnglish, pszJapanese] : GetTranslations()) {
    EXPECT_STREQ(GetResStr(pszEnglish), pszJapanese) << "a key has two different translations";
    EXPECT_EQ(Matches(kConversionOrPatterns, pszJapanese),
              Matches(kConversionOrPatterns, pszEnglish));
  }
}

TEST(ResourceTest, MenuHoldsTogetherInBothLanguagesWithTheSameMnemonics) {
  int nCount = 0;
  const GtkItemFactoryEntry* pEntries = GetMenuEntries(nCount);
  for (const int nLanguage : {kLanguageEnglish, kLanguageJapanese}) {
    SetUILanguage(nLanguage);
    // The empty path is the parent of the top menus.
    std::set<std::string> setBranches = {""};
    std::set<std::string> setMnemonics;
    for (const GtkItemFactoryEntry& entry : std::span(pEntries, nCount)) {
      std::string strPath = GetResStr(entry.path);
      SCOPED_TRACE(strPath);
      EXPECT_EQ(strPath != entry.path, nLanguage == kLanguageJapanese);
      const std::string strParent = strPath.substr(0, strPath.rfind('/'));
      EXPECT_TRUE(setBranches.contains(strParent));
      const std::string strMnemonic = Matches("_(.)", strPath.c_str());
      EXPECT_STRCASEEQ(strMnemonic.c_str(), Matches("_(.)", entry.path).c_str());
      // Separators have no mnemonic, and at(0) below would throw for them.
      if (strPath.ends_with("---")) continue;
      // A letter may be used once in each menu, whatever its case.
      EXPECT_TRUE(setMnemonics.insert(strParent + g_ascii_toupper(strMnemonic.at(0))).second);
      // Entries name their parent without the underscore. Branches are collected on the way, so a
      // branch must come before its entries.
      std::erase(strPath, '_');
      if (entry.callback_action == 0) setBranches.insert(strPath);
    }
  }
}

}  // namespace
