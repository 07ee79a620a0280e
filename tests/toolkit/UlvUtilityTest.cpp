/*
 * Checks the formatting, the plain string helpers and the conversions between character sets. The
 * code conversions are tried over whole ranges, with GLib's conversion and normalisation as the
 * reference where it has the character. FromJis and TwoBytes turn codes into strings for that
 * comparison, and WithoutWidth removes the difference between half and full width. Failure shows
 * as an empty string or a code of 0, which the loops use to skip codes that do not exist.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <map>

#include "toolkit/UlvHolders.h"
#include "toolkit/UlvUtility.h"

namespace {

using namespace NUlvUtility;

std::string TwoBytes(unsigned nCode) {
  return {static_cast<char>(nCode >> 8), static_cast<char>(nCode)};
}

// The C library's tables are the reference. EUC-JP is JIS with the top bit of each byte set.
std::string FromJis(unsigned nCode, const char* pszTo) {
  // For example 0x3441 becomes the bytes B4 C1, the character 漢. A code without a character makes
  // g_convert return null, which becomes an empty string.
  const GCharPtr pszText(
      g_convert(TwoBytes(nCode | 0x8080).c_str(), 2, pszTo, "EUC-JP", nullptr, nullptr, nullptr));
  return pszText ? pszText.get() : "";
}

// Unicode's compatibility form, in which width makes no difference.
std::string WithoutWidth(const std::string& strText) {
  return GCharPtr(g_utf8_normalize(strText.c_str(), -1, G_NORMALIZE_NFKC)).get();
}

TEST(UtilityTest, FormatsTextsOfAnyLengthFromTheRightArguments) {
  // The rest of the result has 8 characters, so 55, 56 and 57 give totals of 63, 64 and 65.
  for (const size_t nLength : {0, 55, 56, 57, 1000}) {
    const std::string strMiddle(nLength, 'x');
    EXPECT_EQ(FormatStr("%d%s%04X%s", 12, strMiddle.c_str(), 0xBEEF, "!!"),
              "12" + strMiddle + "BEEF!!");
  }
  EXPECT_EQ(FormatStr("%ls", L"あ"), "") << "not to be had in the C locale, at any length";
}

TEST(UtilityTest, PlainStrings) {
  EXPECT_EQ(StrCaseCmp(".T88", ".t88"), 0);
  EXPECT_LT(StrCaseCmp("a", "B"), 0);
  EXPECT_GT(StrCaseCmp("pr201", "PR20"), 0);

  std::string strText = "ja_JP.eucJP\xC4";
  StrToLwr(strText);
  // The last byte is not ASCII and must stay as it is.
  EXPECT_EQ(strText, "ja_jp.eucjp\xC4");

  // Leading blanks are skipped, the zero does not mean octal, and the number ends at the first
  // other character.
  EXPECT_EQ(AtoI("  -010x"), -10);
  EXPECT_EQ(AtoI("x1"), 0);
  EXPECT_EQ(AtoI("4294967300"), INT_MAX) << "must not wrap round to 4";

  EXPECT_EQ(GetFileExt("x.tar.D88"), ".D88");
  // The last dot counts wherever it stands, and a slash after it does not matter.
  EXPECT_EQ(GetFileExt("a.b/c"), ".b/c");
  EXPECT_EQ(GetFileExt("none"), "");

  EXPECT_FALSE(IsContainedNonASCII("a\x7F"));
  EXPECT_TRUE(IsContainedNonASCII("a\x80"));
}

TEST(UtilityTest, ConvertsAllOfATextOrNothing) {
  // The length is given because the text contains a zero byte, which must not end the conversion
  // either.
  const std::string strSjis("A\xB1\0\x8A\xBF", 5);
  const std::string strUtf8 = std::string("Aｱ") + '\0' + "漢";
  EXPECT_EQ(ConvSJIStoUTF8(strSjis), strUtf8);
  EXPECT_EQ(ConvUTF8toSJIS(strUtf8), strSjis);
  // The Korean character has no code in Shift JIS, so not even the letters around it are returned.
  EXPECT_EQ(ConvUTF8toSJIS("abc한def"), "");
  // The last byte is the first half of a character whose second half is missing.
  EXPECT_EQ(ConvSJIStoUTF8("abc\x8A"), "");

  // GLib takes the encoding of file names from this variable, independently of the locale.
  setenv("G_FILENAME_ENCODING", "EUC-JP", true);
  EXPECT_EQ(ConvUTF8toFS("漢.d88"), "\xB4\xC1.d88");
  EXPECT_EQ(ConvFStoGUI("\xB4\xC1.d88"), "漢.d88");
  EXPECT_EQ(ConvFStoUTF8("\xB4.d88"), "");

  // The locale is C, whose encoding is ASCII.
  EXPECT_EQ(ConvLOCtoUTF8("basic=v2"), "basic=v2");
  EXPECT_EQ(ConvUTF8toLOC("a漢"), "");
}

TEST(UtilityTest, JisAndShiftJisMapOntoEachOther) {
  int nTwoByteCodes = 0;
  for (unsigned nJis = 0x100; nJis <= 0xFFFF; ++nJis) {
    const unsigned nSjis = JIS2SJIS(nJis);
    if (nSjis == 0) continue;
    ++nTwoByteCodes;
    ASSERT_EQ(SJIS2JIS(nSjis), nJis);
    ASSERT_TRUE(IsSJISLeadByte(nSjis >> 8));
    const std::string strReference = FromJis(nJis, "SHIFT_JIS");
    if (strReference.size() != 2) continue;  // no character has this code
    ASSERT_EQ(TwoBytes(nSjis), strReference);
  }
  // Both bytes run from 0x21 to 0x7E, which is 94 values each.
  EXPECT_EQ(nTwoByteCodes, 94 * 94);
  // Bits above the lower 16 are ignored, so this is 0x7E7E, the last code of all.
  EXPECT_EQ(JIS2SJIS(0x17E7E), 0xEFFCu);

  for (const unsigned nCode : {0x21, 0x7E, 0xA0, 0xDF}) {
    EXPECT_EQ(JIS2SJIS(nCode), nCode);
    EXPECT_EQ(SJIS2JIS(nCode), nCode);
  }
  // These lie just outside the ranges: single bytes first, then wrong second bytes after 0x81,
  // then wrong first bytes.
  for (const unsigned nCode :
       {0x20, 0x7F, 0x9F, 0xE0, 0x8040, 0x813F, 0x817F, 0x81FD, 0xA040, 0xF040}) {
    EXPECT_EQ(JIS2SJIS(nCode), 0u) << nCode;
    EXPECT_EQ(SJIS2JIS(nCode), 0u) << nCode;
  }
  EXPECT_FALSE(IsSJISLeadByte(0xF0));
}

TEST(UtilityTest, EveryHalfWidthCharacterHasItsFullWidthForm) {
  // Where the machine's character set and Unicode's idea of width part ways.
  const std::map<unsigned, unsigned> mapOwnForms = {{'"', 0x2149},  {'\'', 0x2147}, {'-', 0x215D},
                                                    {'\\', 0x216F}, {'`', 0x2146},  {'~', 0x2131},
                                                    {0xDE, 0x212B}, {0xDF, 0x212C}};
  for (unsigned nHalf = 0; nHalf <= 0xFF; ++nHalf) {
    SCOPED_TRACE(nHalf);
    const unsigned nFull = JISHan2Zen(nHalf);
    ASSERT_EQ(nFull != 0, (nHalf >= 0x20 && nHalf <= 0x7E) || (nHalf >= 0xA1 && nHalf <= 0xDF));
    if (nFull == 0) continue;
    EXPECT_EQ(JISZen2Han(nFull), nHalf);
    if (mapOwnForms.contains(nHalf)) {
      EXPECT_EQ(nFull, mapOwnForms.at(nHalf));
    } else {
      // Normalising both sides makes them comparable: a full-width A and a plain A both become a
      // plain A.
      EXPECT_EQ(WithoutWidth(FromJis(nFull, "UTF-8")),
                WithoutWidth(ConvSJIStoUTF8({static_cast<char>(nHalf)})));
    }
  }
}

TEST(UtilityTest, EveryKanaBecomesAHalfWidthKatakanaAndItsMark) {
  const auto Halve = [](unsigned nCode) {
    // Both flags start as true, so a flag that the function failed to clear would add a wrong
    // mark.
    bool bVoiced = true;
    bool bSemiVoiced = true;
    std::string strSjis(1, static_cast<char>(JISZen2Han(nCode, &bVoiced, &bSemiVoiced)));
    if (bVoiced) strSjis += '\xDE';
    if (bSemiVoiced) strSjis += '\xDF';
    return ConvSJIStoUTF8(strSjis);
  };
  // These kana have no half-width form of their own and become the nearest one.
  const std::map<std::string, std::string> mapNearest = {
      {"ヮ", "ワ"}, {"ヰ", "イ"}, {"ヱ", "エ"}, {"ヵ", "カ"}, {"ヶ", "ケ"}};
  for (unsigned nCell = 0x21; nCell <= 0x76; ++nCell) {
    const std::string strKana = FromJis(0x2500 + nCell, "UTF-8");
    // The normalisation also joins a half-width kana and its mark into one character, so the
    // result can be compared with the original.
    EXPECT_EQ(WithoutWidth(Halve(0x2500 + nCell)),
              mapNearest.contains(strKana) ? mapNearest.at(strKana) : strKana);
  }
  for (unsigned nHiragana = 0x2421; nHiragana <= 0x2473; ++nHiragana) {
    // Hiragana lie 0x100 below the katakana of the same sound, and both must give the same result.
    EXPECT_EQ(Halve(nHiragana), Halve(nHiragana + 0x100));
  }
  EXPECT_EQ(Halve(0x212D), "`");
  EXPECT_EQ(Halve(0x2141), "~");
  for (const unsigned nCode : {0x2140, 0x2474, 0x2577, 0x3441}) {
    // A code without a half-width form gives 0 and clears both flags, so a single zero byte is
    // left.
    EXPECT_EQ(Halve(nCode), std::string(1, '\0')) << nCode;
  }
}

}  // namespace
