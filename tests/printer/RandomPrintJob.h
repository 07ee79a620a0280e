// Seeded nonsense for the PC-PR201: mostly well-formed sequences, so that it reaches deep into the
// printer, mixed with text, damaged sequences and noise. A seed gives the same bytes everywhere.

#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

inline std::string MakeRandomPrintJob(uint32_t dwSeed, size_t nSize) {
  using namespace std::string_view_literals;
  // # is a digit, % a factor of enlargement, ? any byte, @ a printable one and ~ some data bytes.
  // clang-format off
  static constexpr std::string_view kPieces[] = {
      "@@@@@@@@", "@@@@", "????", "0!$\"", "!\"%c(!", "\0?"sv, "v!v\"",
      "\r\n", "\r", "\n", "\t", "\v", "\f", "\16", "\17", "\37?", "\37\2",
      "\33@", "\33@", "\33?", "\34@", "\33H", "\33N", "\33E", "\33Q", "\33P", "\33K", "\33t",
      "\33!", "\33&", "\33X", "\33Y", "\33_#", "\33s1", "\33s#", "\33h1", "\33q", "\33e%%",
      "\33e11", "\33R00#", "\33R0##", "\33\4", "\33F0###", "\33F####", "\33L0##", "\33L000",
      "\33/00#", "\33/1##", "\33(00#,0##,###.", "\33)00#,0##.", "\33T##", "\33f", "\33r", "\33a",
      "\33b", "\33v##.", "\33v##,#,#,##.", "\33v############.", "\33v#,0.", "\35A?@?B?C?A?\36",
      "\35A?~\36\36", "\33D", "\33M", "\33S00##~", "\33I00##~", "\33J00##~", "\33V0###?",
      "\33W00##??", "\33U0###???", "\33*v!~", "\33+v\"~", "\33l+", "\33l+ABAB", "\33l0",
      "\33l#A~", "\33l1B~", "\33l5#0##A~", "\33lE####B~", "\33c1", "\34B", "\34F", "\34G", "\34P",
      "\34m%/1,%/1.", "\34m1/2,1/2,M.", "\34m1/2,%/1,L.", "\34m#/#,#/#.", "\34p2,1/#.",
      "\34w#,##.", "\34c##,##.", "\03404S070", "\03404LS1#", "\03406F1-00#",
      "\33v9#,#,#,#,#,#,#,#,#,#,#,##.", "\33T18\r\33U0020???\r\n\33W0020??", "\t\t\t"};
  // clang-format on
  std::mt19937 random(dwSeed);
  std::string strJob;
  while (strJob.size() < nSize) {
    for (const char chSymbol : kPieces[random() % std::size(kPieces)]) {
      if (chSymbol == '?' || random() % 64 == 0) {
        strJob += static_cast<char>(random());
      } else if (chSymbol == '#') {
        strJob += static_cast<char>('0' + random() % 10);
      } else if (chSymbol == '%') {
        strJob += "123468"[random() % 6];
      } else if (chSymbol == '@') {
        strJob += static_cast<char>(' ' + random() % 95);
      } else if (chSymbol == '~') {
        for (int nCount = random() % 100; nCount > 0; --nCount) {
          strJob += static_cast<char>(random());
        }
      } else {
        strJob += chSymbol;
      }
    }
  }
  return strJob;
}
