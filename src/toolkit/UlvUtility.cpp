/*
 * Formats, compares and parses strings, and converts text between encodings with GLib. The
 * conversions all end in ConvXtoY, which is given a pair of encoding names and chooses the GLib
 * function for it. No state is kept between calls, and failures are reported only as an empty
 * string, so a caller cannot tell a failed conversion from an empty text.
 */
#include "toolkit/UlvUtility.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "toolkit/UlvHolders.h"

namespace NUlvUtility {
namespace {

// An encoding is known by the address of its name. The first two are no code sets: they stand for
// GLib's own conversions.
constexpr char s_szEncFS[] = "filesystem";
constexpr char s_szEncLOC[] = "locale";
constexpr char s_szEncUTF8[] = "UTF-8";
constexpr char s_szEncSJIS[] = "CP932";

// Pass the constants above, not equal strings from elsewhere: the table is searched by pointer.
std::string ConvXtoY(const char* pszFrom, const char* pszTo, const std::string& strText) {
  struct SConverter {
    const char* pszFrom;
    const char* pszTo;
    gchar* (*pConvert)(const gchar*, gssize, gsize*, gsize*, GError**);
  };
  static constexpr SConverter kConverters[] = {
      {s_szEncLOC, s_szEncUTF8, g_locale_to_utf8},
      {s_szEncUTF8, s_szEncLOC, g_locale_from_utf8},
      {s_szEncFS, s_szEncUTF8, g_filename_to_utf8},
      {s_szEncUTF8, s_szEncFS, g_filename_from_utf8},
  };
  // Only pairs with the locale or file names on one side are in the table. CP932 to UTF-8 finds no
  // entry and goes to g_convert by name.
  const auto it = std::ranges::find_if(kConverters, [&](const SConverter& converter) {
    return converter.pszFrom == pszFrom && converter.pszTo == pszTo;
  });
  gsize nWritten = 0;
  const GCharPtr pszResult(
      it != std::end(kConverters)
          ? it->pConvert(strText.data(), strText.size(), nullptr, &nWritten, nullptr)
          : g_convert(strText.data(), strText.size(), pszTo, pszFrom, nullptr, &nWritten, nullptr));
  // GLib returns null on failure, which becomes the empty string here.
  return pszResult ? std::string(pszResult.get(), nWritten) : std::string();
}

}  // namespace

std::string FormatStr(const char* pszFormat, ...) {
  va_list args;
  va_start(args, pszFormat);
  std::string strText = FormatStrV(pszFormat, args);
  va_end(args);
  return strText;
}

// Tries a 64-byte buffer first and grows it at most to the size that vsnprintf asks for.
std::string FormatStrV(const char* pszFormat, va_list args) {
  constexpr size_t kFirstSize = 64;
  for (std::string strText(kFirstSize, '\0');;) {
    // vsnprintf uses an argument list up, so every attempt gets a copy.
    va_list argsCopy;
    va_copy(argsCopy, args);
    const int nLength = std::vsnprintf(strText.data(), strText.size(), pszFormat, argsCopy);
    va_end(argsCopy);
    if (nLength < 0) return {};
    // The length leaves out the terminator, so 63 characters fit at once, while 64 need a second
    // pass with 65 bytes. Going through c_str() drops the unused zeros at the end.
    if (std::cmp_less(nLength, strText.size())) return strText.c_str();
    strText.resize(static_cast<size_t>(nLength) + 1);
  }
}

int StrCaseCmp(const std::string& strLeft, const std::string& strRight) {
  return g_ascii_strcasecmp(strLeft.c_str(), strRight.c_str());
}

// Bytes from 80h up pass unchanged, so UTF-8 text stays intact.
void StrToLwr(std::string& strText) {
  std::ranges::transform(strText, strText.begin(), g_ascii_tolower);
}

int AtoI(const std::string& strText) {
  // strtol stops at the first character that is no digit, so "12ab" gives 12, and a text without a
  // number gives 0.
  return std::clamp<long>(std::strtol(strText.c_str(), nullptr, 10), INT_MIN, INT_MAX);
}

std::string GetFileExt(const std::string& fstrPath) {
  const size_t nDot = fstrPath.rfind('.');
  // The dot belongs to the result: "a.b.d88" gives ".d88".
  return nDot == std::string::npos ? std::string() : fstrPath.substr(nDot);
}

bool IsContainedNonASCII(const char* pszText) { return !g_str_is_ascii(pszText); }

std::string ConvFStoGUI(const std::string& fstrText) {
  return ConvUTF8toGUI(ConvFStoUTF8(fstrText));
}

std::string ConvFStoUTF8(const std::string& fstrText) {
  return ConvXtoY(s_szEncFS, s_szEncUTF8, fstrText);
}

std::string ConvUTF8toFS(const std::string& strText) {
  return ConvXtoY(s_szEncUTF8, s_szEncFS, strText);
}

std::string ConvLOCtoUTF8(const std::string& strText) {
  return ConvXtoY(s_szEncLOC, s_szEncUTF8, strText);
}

std::string ConvUTF8toLOC(const std::string& strText) {
  return ConvXtoY(s_szEncUTF8, s_szEncLOC, strText);
}

std::string ConvSJIStoUTF8(const std::string& strText) {
  return ConvXtoY(s_szEncSJIS, s_szEncUTF8, strText);
}

std::string ConvUTF8toSJIS(const std::string& strText) {
  return ConvXtoY(s_szEncUTF8, s_szEncSJIS, strText);
}

}  // namespace NUlvUtility
