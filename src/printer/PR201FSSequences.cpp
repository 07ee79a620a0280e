// The sequences that begin with FS, most of them about kanji. The table at the end lists them.

#include <algorithm>
#include <utility>

#include "printer/PR201CommandState.h"

using namespace NPR201;

namespace {

using Arguments = CPR201Arguments;
using Row = SPR201Sequence;
using Settings = SPR201Settings;

// Pitch beyond the width is room between characters: 144 in 192 HR leaves 48 HR, or 8 dots. Both
// are set together, so an earlier pitch does not survive.
template <int kWidthHR, int kPitchHR>
void SetKanjiSize(CParallelPR201& printer, const Arguments&) {
  printer.m_nKanjiWidthHR = kWidthHR;
  printer.m_nKanjiPitchHR = kPitchHR;
}

// "095" sets the width to 128 HR. A size that is not in the table changes nothing, and the pitch
// stays as it was in any case.
void SetKanjiPoints(CParallelPR201& printer, const Arguments& arguments) {
  static constexpr std::pair<int, int> kSizes[] = {{70, 96}, {95, 128}, {105, 144}, {120, 160}};
  for (const auto& [nTenthsOfPoint, nWidthHR] : kSizes) {
    if (arguments[0] == nTenthsOfPoint) printer.m_nKanjiWidthHR = nWidthHR;
  }
}

// "2,1/6." is a sixth of an inch.
void SetKanjiPitch(CParallelPR201& printer, const Arguments& arguments) {
  static constexpr std::pair<int, int> kInches[] = {{1, 5}, {1, 6}, {3, 20}, {2, 15}, {1, 10}};
  // The shape proves that three numbers are there, so it must be tested before they are read.
  if (arguments.m_strShape != "#,#/#." || arguments[0] != 2) return;
  // The fraction must be written as in the table: 2/12 is refused although it equals 1/6.
  if (std::ranges::count(kInches, std::pair(arguments[1], arguments[2])) == 0) return;
  // Multiplying first keeps this exact in whole numbers: 960 * 3 / 20 is 144, while 3 / 20 alone
  // would be 0.
  printer.m_nKanjiPitchHR = kHRPerInch * arguments[1] / arguments[2];
}

void SetSpaces(CParallelPR201& printer, const Arguments& arguments) {
  constexpr int kMaxDots = 31;
  // The size is tested before the values are read. One value above 31 refuses both, and a missing
  // number counts as 0.
  if (arguments.m_vectValues.size() != 2 || std::max(arguments[0], arguments[1]) > kMaxDots) return;
  printer.m_nKanjiLeftSpace = arguments[0];
  printer.m_nKanjiRightSpace = arguments[1];
}

// A whole factor needs the denominator 1, and the only true fraction is 1/2. So 2/2 and 5/1 give
// no value.
std::optional<int> GetScale(int nNumerator, int nDenominator) {
  if (nDenominator == 1 && IsEnlargement(nNumerator)) return nNumerator;
  if (nDenominator == 2 && nNumerator == 1) return kHalfSize;
  return std::nullopt;
}

// Height and width as fractions. Half height, and only that, takes a letter for its position.
void SetScales(CParallelPR201& printer, const Arguments& arguments) {
  struct SForm {
    std::string_view strShape;
    bool bHalfHeight = false;
    int nHalfPosition = 0;
  };
  static constexpr SForm kForms[] = {
      {"#/#,#/#."},
      {"#/#,#/#,."},
      {"#/#,#/#,H.", true, 0},
      {"#/#,#/#,M.", true, 1},
      {"#/#,#/#,L.", true, 2},
  };
  // Marks stay in the shape, so "1/2,1/1,H." becomes "#/#,#/#,H." and selects the high position.
  // Each form here guarantees the four numbers read below.
  const SForm* pForm = std::ranges::find(kForms, arguments.m_strShape, &SForm::strShape);
  if (pForm == std::end(kForms)) return;
  const std::optional<int> nVertScale = GetScale(arguments[0], arguments[1]);
  const std::optional<int> nHorzScale = GetScale(arguments[2], arguments[3]);
  // Half height without a letter is refused, and so is a letter with any other height. Half width
  // needs none.
  if (!nVertScale || !nHorzScale || (nVertScale == kHalfSize) != pForm->bHalfHeight) return;
  // All checks are done by now, so a refused command leaves the three settings as they were.
  printer.m_nVertScale = *nVertScale;
  printer.m_nHorzScale = *nHorzScale;
  printer.m_nHalfPosition = pForm->nHalfPosition;
}

// Rows may share a beginning, as "04S" and "04LS12" do, but none may be a whole beginning of
// another. Empty fields let numbers have any length.
constexpr Row kSequences[] = {
    {"A", SetKanjiSize<144, 144>},
    {"B", SetKanjiSize<144, 192>},
    {"C", SetKanjiSize<128, 160>},
    {"D", SetKanjiSize<128, 128>},
    {"F", SetKanjiSize<96, 96>},
    {"G", SetKanjiSize<160, 160>},
    {"04S", SetKanjiPoints, {"3"}},
    {"p", SetKanjiPitch, {"", ",/"}},
    {"w", SetSpaces, {"", ","}},
    {"m", SetScales, {"", ",/HML"}},
    {"P", Row::BeginPair<&Settings::m_bKanjiPair, &Settings::m_bKanjiPairSecond>},
    {"04LS12", Row::Set<&Settings::m_nLineThickness, 1>},
    {"04LS14", Row::Set<&Settings::m_nLineThickness, 2>},
    {"06F1-000", Row::Set<&Settings::m_nTypeface, Settings::ETypeface::kStandard>},
    {"06F1-001", Row::Set<&Settings::m_nTypeface, Settings::ETypeface::kItalic>},
    {"06F1-002", Row::Set<&Settings::m_nTypeface, Settings::ETypeface::kRoman>},
    {"06F1-003", Row::Set<&Settings::m_nTypeface, Settings::ETypeface::kGothic>},
    {"c", Row::Ignore, {"", ","}},
};

}  // namespace

std::span<const SPR201Sequence> CPR201FSCommandState::GetSequences() const { return kSequences; }
