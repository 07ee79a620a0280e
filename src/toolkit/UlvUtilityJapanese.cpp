// Japanese character codes: JIS X 0208, Shift_JIS and the half-width forms of JIS X 0201.

#include <array>
#include <map>
#include <utility>

#include "toolkit/UlvUtility.h"

namespace NUlvUtility {
namespace {

struct SRange {
  unsigned nFirst;
  unsigned nLast;

  constexpr bool Holds(unsigned nCode) const { return nCode >= nFirst && nCode <= nLast; }
  constexpr unsigned Size() const { return nLast - nFirst + 1; }
};

// The values that one byte of a Shift_JIS character can take: two ranges, numbered straight
// through.
struct SSplitRange {
  SRange low;
  SRange high;

  constexpr bool Holds(unsigned nByte) const { return low.Holds(nByte) || high.Holds(nByte); }
  constexpr unsigned Size() const { return low.Size() + high.Size(); }
  constexpr unsigned IndexOf(unsigned nByte) const {
    return low.Holds(nByte) ? nByte - low.nFirst : nByte - high.nFirst + low.Size();
  }
  constexpr unsigned At(unsigned nIndex) const {
    return nIndex < low.Size() ? low.nFirst + nIndex : high.nFirst + nIndex - low.Size();
  }
};

// JIS numbers its characters in rows of 94 cells; Shift_JIS has the same order in rows of 188.
constexpr SRange kJisByte = {0x21, 0x7E};
constexpr SSplitRange kLeadByte = {{0x81, 0x9F}, {0xE0, 0xEF}};
constexpr SSplitRange kTrailByte = {{0x40, 0x7E}, {0x80, 0xFC}};
// One-byte codes that are the same in both.
constexpr SSplitRange kSingleByte = {{0x21, 0x7E}, {0xA0, 0xDF}};

constexpr SRange kAscii = {0x20, 0x7E};
constexpr SRange kHalfWidthKana = {0xA1, 0xDF};
constexpr SRange kHiragana = {0x2421, 0x2473};
constexpr unsigned kHiraganaToKatakana = 0x100;
constexpr unsigned kKatakanaU = 0x2526;
constexpr unsigned kKatakanaVu = 0x2574;

// As in JIS X 0201, 5Ch is the yen sign and 7Eh the overline.
constexpr std::array<uint16_t, kAscii.Size()> s_awAscii = {
    0x2121, 0x212A, 0x2149, 0x2174, 0x2170, 0x2173, 0x2175, 0x2147,  // 20h
    0x214A, 0x214B, 0x2176, 0x215C, 0x2124, 0x215D, 0x2125, 0x213F,  // 28h
    0x2330, 0x2331, 0x2332, 0x2333, 0x2334, 0x2335, 0x2336, 0x2337,  // 30h
    0x2338, 0x2339, 0x2127, 0x2128, 0x2163, 0x2161, 0x2164, 0x2129,  // 38h
    0x2177, 0x2341, 0x2342, 0x2343, 0x2344, 0x2345, 0x2346, 0x2347,  // 40h
    0x2348, 0x2349, 0x234A, 0x234B, 0x234C, 0x234D, 0x234E, 0x234F,  // 48h
    0x2350, 0x2351, 0x2352, 0x2353, 0x2354, 0x2355, 0x2356, 0x2357,  // 50h
    0x2358, 0x2359, 0x235A, 0x214E, 0x216F, 0x214F, 0x2130, 0x2132,  // 58h
    0x2146, 0x2361, 0x2362, 0x2363, 0x2364, 0x2365, 0x2366, 0x2367,  // 60h
    0x2368, 0x2369, 0x236A, 0x236B, 0x236C, 0x236D, 0x236E, 0x236F,  // 68h
    0x2370, 0x2371, 0x2372, 0x2373, 0x2374, 0x2375, 0x2376, 0x2377,  // 70h
    0x2378, 0x2379, 0x237A, 0x2150, 0x2143, 0x2151, 0x2131,          // 78h
};

constexpr std::array<uint16_t, kHalfWidthKana.Size()> s_awKana = {
    0x2123, 0x2156, 0x2157, 0x2122, 0x2126, 0x2572, 0x2521,          // A1h
    0x2523, 0x2525, 0x2527, 0x2529, 0x2563, 0x2565, 0x2567, 0x2543,  // A8h
    0x213C, 0x2522, 0x2524, 0x2526, 0x2528, 0x252A, 0x252B, 0x252D,  // B0h
    0x252F, 0x2531, 0x2533, 0x2535, 0x2537, 0x2539, 0x253B, 0x253D,  // B8h
    0x253F, 0x2541, 0x2544, 0x2546, 0x2548, 0x254A, 0x254B, 0x254C,  // C0h
    0x254D, 0x254E, 0x254F, 0x2552, 0x2555, 0x2558, 0x255B, 0x255E,  // C8h
    0x255F, 0x2560, 0x2561, 0x2562, 0x2564, 0x2566, 0x2568, 0x2569,  // D0h
    0x256A, 0x256B, 0x256C, 0x256D, 0x256F, 0x2573, 0x212B, 0x212C,  // D8h
};

// Characters without a half-width form that borrow the nearest one.
constexpr std::pair<uint16_t, uint16_t> s_awZen2HanException[] = {
    {0x212D, 0x60},  // acute accent
    {0x2141, 0x7E},  // wave dash
    {0x256E, 0xDC},  // small wa
    {0x2570, 0xB2},  // wi
    {0x2571, 0xB4},  // we
    {0x2575, 0xB6},  // small ka
    {0x2576, 0xB9},  // small ke
};

// In these stretches each plain katakana is followed by its voiced form and, where there are three
// forms, by its semi-voiced one.
enum EForm { kPlain, kVoiced, kSemiVoiced };
constexpr struct {
  SRange codes;
  unsigned nForms;
} kVoicedKana[] = {
    {{0x252B, 0x2542}, 2},  // ka to di
    {{0x2544, 0x2549}, 2},  // tsu to do
    {{0x254F, 0x255D}, 3},  // ha to po
};

std::pair<unsigned, EForm> SplitOffMark(unsigned nCode) {
  if (nCode == kKatakanaVu) return {kKatakanaU, kVoiced};
  for (const auto& [codes, nForms] : kVoicedKana) {
    if (!codes.Holds(nCode)) continue;
    const unsigned nForm = (nCode - codes.nFirst) % nForms;
    return {nCode - nForm, static_cast<EForm>(nForm)};
  }
  return {nCode, kPlain};
}

std::map<uint16_t, uint8_t> MakeHankakuMap() {
  std::map<uint16_t, uint8_t> mapHankaku;
  for (const SRange& range : {kAscii, kHalfWidthKana}) {
    for (unsigned nCode = range.nFirst; nCode <= range.nLast; ++nCode) {
      mapHankaku.emplace(JISHan2Zen(nCode), nCode);
    }
  }
  mapHankaku.insert(std::begin(s_awZen2HanException), std::end(s_awZen2HanException));
  return mapHankaku;
}

std::pair<uint8_t, uint8_t> SplitBytes(unsigned nCode) { return {nCode >> 8, nCode}; }

}  // namespace

bool IsSJISLeadByte(uint8_t btCode) { return kLeadByte.Holds(btCode); }

unsigned JIS2SJIS(unsigned nCode) {
  const auto [btRow, btCell] = SplitBytes(nCode);
  if (btRow == 0) return kSingleByte.Holds(btCell) ? btCell : 0;
  if (!kJisByte.Holds(btRow) || !kJisByte.Holds(btCell)) return 0;
  const unsigned nIndex = (btRow - kJisByte.nFirst) * kJisByte.Size() + btCell - kJisByte.nFirst;
  return kLeadByte.At(nIndex / kTrailByte.Size()) << 8 | kTrailByte.At(nIndex % kTrailByte.Size());
}

unsigned SJIS2JIS(unsigned nCode) {
  const auto [btLead, btTrail] = SplitBytes(nCode);
  if (btLead == 0) return kSingleByte.Holds(btTrail) ? btTrail : 0;
  if (!kLeadByte.Holds(btLead) || !kTrailByte.Holds(btTrail)) return 0;
  const unsigned nIndex =
      kLeadByte.IndexOf(btLead) * kTrailByte.Size() + kTrailByte.IndexOf(btTrail);
  return (kJisByte.nFirst + nIndex / kJisByte.Size()) << 8 |
         (kJisByte.nFirst + nIndex % kJisByte.Size());
}

unsigned JISHan2Zen(unsigned nCode) {
  const uint16_t wCode = nCode;
  if (kAscii.Holds(wCode)) return s_awAscii[wCode - kAscii.nFirst];
  if (kHalfWidthKana.Holds(wCode)) return s_awKana[wCode - kHalfWidthKana.nFirst];
  return 0;
}

unsigned JISZen2Han(unsigned nCode, bool* pbVoiced, bool* pbSemiVoiced) {
  static const std::map<uint16_t, uint8_t> s_mapHankaku = MakeHankakuMap();
  uint16_t wCode = nCode;
  if (kHiragana.Holds(wCode)) wCode += kHiraganaToKatakana;
  const auto [nPlain, form] = SplitOffMark(wCode);
  if (pbVoiced) *pbVoiced = form == kVoiced;
  if (pbSemiVoiced) *pbSemiVoiced = form == kSemiVoiced;
  const auto it = s_mapHankaku.find(nPlain);
  return it == s_mapHankaku.end() ? 0 : it->second;
}

}  // namespace NUlvUtility
