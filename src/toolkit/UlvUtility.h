// Strings, text encodings and Japanese character codes.
//
// Encodings, as the conversions name them:
//   SRC    literals in the program (UTF-8)     FS     file names
//   GUI    what GTK takes and gives (UTF-8)    LOC    the locale's: settings file, exported text
//   SJIS   the emulated machine's text (CP932)

#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>

namespace NUlvUtility {

// printf into a string of any length; empty if the C library cannot format it.
[[gnu::format(printf, 1, 2)]] std::string FormatStr(const char* pszFormat, ...);
[[gnu::format(printf, 1, 0)]] std::string FormatStrV(const char* pszFormat, va_list args);

// These two know the case of ASCII letters only, whatever the locale.
int StrCaseCmp(const std::string& strLeft, const std::string& strRight);
void StrToLwr(std::string& strText);

// As atoi, but a number too large for an int gives the nearest one.
int AtoI(const std::string& strText);
// Everything from the last dot of the whole path on; empty if there is no dot.
std::string GetFileExt(const std::string& fstrPath);
bool IsContainedNonASCII(const char* pszText);

// A text that cannot be converted in full gives the empty string.
inline std::string ConvSRCtoGUI(const std::string& strText) { return strText; }
inline std::string ConvSRCtoUTF8(const std::string& strText) { return strText; }
inline std::string ConvUTF8toGUI(const std::string& strText) { return strText; }
inline std::string ConvGUItoUTF8(const std::string& gstrText) { return gstrText; }
std::string ConvFStoGUI(const std::string& fstrText);
std::string ConvFStoUTF8(const std::string& fstrText);
std::string ConvUTF8toFS(const std::string& strText);
std::string ConvLOCtoUTF8(const std::string& strText);
std::string ConvUTF8toLOC(const std::string& strText);
std::string ConvSJIStoUTF8(const std::string& strText);
std::string ConvUTF8toSJIS(const std::string& strText);

// A two-byte code has its first byte in bits 8-15, and higher bits are ignored. The result is 0
// when there is no such character.

// Only the lead bytes of JIS X 0208: those of CP932's extensions, F0h to FCh, do not count.
bool IsSJISLeadByte(uint8_t btCode);
unsigned JIS2SJIS(unsigned nCode);
unsigned SJIS2JIS(unsigned nCode);
// Half width (JIS X 0201) to full width (JIS X 0208).
unsigned JISHan2Zen(unsigned nCode);
// Full width to half width; hiragana become katakana. A half-width kana carries no mark of its own,
// so the flags tell whether the voiced mark (DEh) or the semi-voiced mark (DFh) has to follow.
unsigned JISZen2Han(unsigned nCode, bool* pbVoiced = nullptr, bool* pbSemiVoiced = nullptr);

}  // namespace NUlvUtility
