// Characters: from a code and the settings to a text object under the head.

#include <algorithm>
#include <string_view>

#include "printer/ParallelPR201.h"

using namespace NPR201;

// A character before enlargement. Its width and spaces are HR units, its height and offset dots.
struct CParallelPR201::SCell {
  STextStyle style;
  SPrinterCharacter character = {};
  int nYOffset = 0;
  int nHorzScale = 1;
  int nVertScale = 1;
  bool bMoveBack = false;  // prints into the cell of the character before
  const CPrinterGaiji* pPattern = nullptr;

  // The second character of a pair goes on top, and leaves the line to the first.
  void ShareWithPair(bool& bPair, bool& bSecond, int nLowerOffset) {
    if (!bSecond) {
      nYOffset = nLowerOffset;
      bSecond = true;
      return;
    }
    nYOffset = 0;
    style.nLineType = 0;
    bMoveBack = true;
    bPair = false;
  }
};

namespace {

constexpr int kHalfHeight = kHeadHeight / 2;
constexpr uint16_t kFullWidthSpace = 0x2121;

constexpr uint16_t kLastSBGaijiCode = 0x75FF;
constexpr size_t kMaxSBGaiji = 127;
constexpr size_t kMaxDBGaiji = 256;

constexpr int Scale(int nValue, int nScale) {
  return nScale < 0 ? nValue / -nScale : nValue * nScale;
}

// Only kanji come in half sizes.
constexpr int WholeScale(int nScale) { return std::max(nScale, 1); }

int GetProportionalWidthHR(uint8_t btCode) {
  struct SWidth {
    std::string_view strCharacters;
    int nWidthHR;
  };
  static constexpr SWidth kNarrowCharacters[] = {
      {" \"',.:;^`|", 42},
      {"!()*+-/0123456789<=>?I[]_i{}~", 63},
  };
  constexpr int kFullWidthHR = 84;
  for (const auto& [strCharacters, nWidthHR] : kNarrowCharacters) {
    if (strCharacters.find(static_cast<char>(btCode)) != std::string_view::npos) return nWidthHR;
  }
  return kFullWidthHR;
}

// The upper half of the one-byte codes holds two sets of 64: the kana at A0h-DFh, and around them
// the graphic characters, or the hiragana in kanji mode. Either is stored as 20h-5Fh.
constexpr bool IsUpperHalf(uint8_t btCode) { return btCode >= 0x80; }
constexpr bool IsKana(uint8_t btCode) { return btCode >= 0xA0 && btCode <= 0xDF; }
constexpr uint8_t GetUpperHalfIndex(uint8_t btCode) {
  return btCode - (IsKana(btCode) ? 0x80 : btCode < 0xA0 ? 0x60 : 0xA0);
}

const CPrinterGaiji* FindGaiji(const std::set<CPrinterGaiji>& setGaiji, uint16_t wCode) {
  const auto itGaiji = setGaiji.find(CPrinterGaiji(wCode));
  return itGaiji == setGaiji.end() ? nullptr : &*itGaiji;
}

}  // namespace

int CParallelPR201::GetCurrentFontType(bool bAscii) const {
  int nFontType = m_bBold ? kFontBold : 0;
  if (m_nTypeface == ETypeface::kItalic) nFontType |= kFontItalic;
  if (m_nTypeface == ETypeface::kGothic) return nFontType | kFontGothic;
  return nFontType | (m_nTypeface == ETypeface::kRoman && bAscii ? kFontRoman : kFontMincho);
}

int CParallelPR201::GetCurrentLineType() const {
  return m_bLine ? m_nLineThickness | (m_bUnderline ? kLineUnder : kLineOver) : 0;
}

CParallelPR201::SCell CParallelPR201::MakeCell(bool bAscii) const {
  return {
      .style = {GetCurrentFontType(bAscii), ESpacing::kFixed, kHeadHeight, GetCurrentLineType()},
      .character = {.nLeftSpace = m_nKanjiLeftSpace * kHRPerDot,
                    .nRightSpace = m_nKanjiRightSpace * kHRPerDot},
      .nHorzScale = WholeScale(m_nHorzScale),
      .nVertScale = WholeScale(m_nVertScale)};
}

CParallelPR201::SCell CParallelPR201::MakeANKCell(uint8_t btCode) const {
  SCell cell = MakeCell(btCode >= ' ' && btCode <= '~');
  SPrinterCharacter& character = cell.character;
  if (m_bUserANK) {
    cell.pPattern = FindGaiji(m_setSBGaiji, GetSBGaijiCode(m_nCharMode, m_bHiragana, btCode));
  }
  if (cell.pPattern || !IsUpperHalf(btCode) || (IsKana(btCode) && !m_bHiragana)) {
    character.eSet = cell.pPattern ? ECharacterSet::kGaiji : ECharacterSet::kANK;
    character.wCode = btCode;
  } else {
    character.eSet = IsKana(btCode) ? ECharacterSet::kHiragana : ECharacterSet::kGraphic;
    character.wCode = GetUpperHalfIndex(btCode);
  }
  if (m_nCharMode == ECharMode::kProportional) {
    cell.style.eSpacing = ESpacing::kProportional;
    character.nWidth =
        cell.pPattern ? cell.pPattern->GetDotCX() * kHRPerDot : GetProportionalWidthHR(btCode);
  } else {
    character.nWidth = GetCurrentCharPitchHR();
  }
  return cell;
}

CParallelPR201::SCell CParallelPR201::MakeKanjiCell(bool bVertical, bool bNarrow) const {
  SCell cell = MakeCell(false);
  if (bVertical) cell.style.nFontType |= kFontVertical;
  const int nDivisor = bNarrow ? 2 : 1;
  cell.character.nWidth = m_nKanjiWidthHR / nDivisor;
  const int nGap = std::max(m_nKanjiPitchHR, m_nKanjiWidthHR) / nDivisor - cell.character.nWidth;
  cell.character.nLeftSpace += (nGap + 1) / 2;
  cell.character.nRightSpace += nGap / 2;
  return cell;
}

bool CParallelPR201::OutputTextSB(uint8_t btCode) {
  SCell cell = MakeANKCell(btCode);
  m_bHalfPair = m_bKanjiPair = false;
  if (m_nScript == EScript::kNormal) return OutputText(cell);
  cell.style.nHeight = kHalfHeight;
  cell.nYOffset = m_nScript == EScript::kSub ? kHalfHeight : 0;
  return OutputHalfHeightText(cell);
}

bool CParallelPR201::OutputTextDB(uint16_t wCode) {
  return wCode > UINT8_MAX ? OutputKanji(wCode) : OutputKanjiModeSB(wCode);
}

bool CParallelPR201::OutputKanjiModeSB(uint8_t btCode) {
  const bool bVertical = m_nCharMode == ECharMode::kVerticalKanji && m_bVerticalHalf;
  SCell cell = MakeKanjiCell(bVertical, !bVertical);
  if (IsUpperHalf(btCode)) {
    cell.character.eSet = IsKana(btCode) ? ECharacterSet::kKatakana : ECharacterSet::kHiragana;
    cell.character.wCode = GetUpperHalfIndex(btCode);
  } else {
    cell.character.eSet = ECharacterSet::kAscii;
    cell.character.wCode = btCode;
  }
  m_bKanjiPair = false;
  if (!bVertical) {
    m_bHalfPair = false;
    return OutputText(cell);
  }
  // Lying on its side, a narrow character is half as high as the head.
  cell.style.nHeight = kHalfHeight;
  cell.nYOffset = kHalfHeight / 2;
  if (m_bHalfPair) cell.ShareWithPair(m_bHalfPair, m_bHalfPairSecond, kHalfHeight);
  return OutputHalfHeightText(cell);
}

bool CParallelPR201::OutputKanji(uint16_t wCode) {
  const bool bVertical = m_nCharMode == ECharMode::kVerticalKanji;
  SCell cell = MakeKanjiCell(bVertical, false);
  const bool bGaiji = IsDBGaijiCode(wCode);
  if (bGaiji) cell.pPattern = FindGaiji(m_setDBGaiji, wCode);
  cell.character.eSet = cell.pPattern ? ECharacterSet::kGaiji : ECharacterSet::kKanji;
  cell.character.wCode = bGaiji && !cell.pPattern ? kFullWidthSpace : wCode;

  // Letters and signs can be halved both ways, kanji only in the width that the reader sees, and
  // the ruled lines between the two not at all.
  const int nRow = wCode >> 8;
  const bool bLetter = nRow >= 0x21 && nRow <= 0x27;
  const bool bKanji = nRow >= 0x30 && nRow <= 0x7F;
  if (bLetter || (bKanji && !bVertical)) cell.nHorzScale = m_nHorzScale;
  if (bLetter || (bKanji && bVertical)) cell.nVertScale = m_nVertScale;

  m_bHalfPair = false;
  if (cell.nVertScale != kHalfSize) {
    m_bKanjiPair = false;
    return OutputText(cell);
  }
  // These offsets are halved together with the height.
  cell.nYOffset = m_nHalfPosition * kHalfHeight;
  if (m_bKanjiPair) cell.ShareWithPair(m_bKanjiPair, m_bKanjiPairSecond, kHeadHeight);
  return OutputHalfHeightText(cell);
}

bool CParallelPR201::OutputTextNull(int nWidthHR, bool bScaled) {
  SCell cell = MakeCell(true);
  cell.character = {.nWidth = nWidthHR};
  if (!bScaled) cell.nHorzScale = 1;
  return OutputText(cell);
}

// The score line must not jump with the small character, so a blank of full height carries it.
bool CParallelPR201::OutputHalfHeightText(SCell cell) {
  if (cell.style.nLineType != 0) {
    SCell blank = {.style = cell.style,
                   .character = cell.character,
                   .nHorzScale = cell.nHorzScale,
                   .nVertScale = WholeScale(cell.nVertScale)};
    blank.style.nHeight = kHeadHeight;
    blank.character.eSet = ECharacterSet::kBlank;
    blank.character.wCode = 0;
    OutputText(blank);
    cell.style.nLineType = 0;
    cell.bMoveBack = true;
  }
  return OutputText(cell);
}

bool CParallelPR201::OutputText(SCell cell) {
  SPrinterCharacter& character = cell.character;
  const std::array apWidths = {&character.nLeftSpace, &character.nWidth, &character.nRightSpace};
  for (int* pWidth : apWidths) {
    *pWidth = Scale(*pWidth, cell.nHorzScale);
  }
  cell.style.nHeight = Scale(cell.style.nHeight, cell.nVertScale);

  const int nAdvanceHR = character.GetAdvance();
  const bool bMoveBack = cell.bMoveBack && m_nHeadXHR - nAdvanceHR >= m_nLeftMarginHR;
  if (bMoveBack) HeadMoveHR(-nAdvanceHR);  // first, or the last cell of a line would be split
  MakeRoom(nAdvanceHR, cell.nVertScale);

  const int nX = m_nHeadX;
  HeadMoveHR(nAdvanceHR);
  for (int* pWidth : apWidths) {
    *pWidth /= kHRPerDot;
  }
  // The spaces take up what was lost to rounding, so that the next character joins this one.
  const int nRemainder = m_nHeadX - nX - character.GetAdvance();
  character.nLeftSpace += (nRemainder + 1) / 2;
  character.nRightSpace += nRemainder / 2;

  const int nY = m_nHeadY + Scale(cell.nYOffset, cell.nVertScale);
  m_bSheetLoaded = true;
  return AddPrinterObject(
      std::make_unique<CPrinterTextObject>(nX, nY, cell.style, character, cell.pPattern));
}

void CParallelPR201::MakeRoom(int nAdvanceHR, int nVertScale) {
  if (m_nHeadXHR + nAdvanceHR > m_nRightMarginHR) {
    CarriageReturn();
    LineFeed();
  }
  if (nVertScale <= 1) return;
  const int nExtraFeed = (nVertScale - 1) * kHeadHeight * kFinePerDot;
  if (HasPageEnd() && m_nFormPos + nExtraFeed > m_nPageEnd) PageFeed();
  m_nPendingFeed = std::max(m_nPendingFeed, nExtraFeed);
}

uint16_t CParallelPR201::GetSBGaijiCode(ECharMode eMode, bool bHiragana, uint8_t btCode) {
  constexpr int kOneByteModes = static_cast<int>(ECharMode::kProportional);
  const int nSet = eMode <= ECharMode::kProportional ? static_cast<int>(eMode) - 1 : 0;
  return (nSet + (bHiragana ? kOneByteModes : 0)) << 8 | btCode;
}

bool CParallelPR201::RegisterGaiji(const CPrinterGaiji& gaiji) {
  const bool bTwoBytes = gaiji.m_wCode > kLastSBGaijiCode;
  std::set<CPrinterGaiji>& setGaiji = bTwoBytes ? m_setDBGaiji : m_setSBGaiji;
  setGaiji.erase(gaiji);
  if (setGaiji.size() >= (bTwoBytes ? kMaxDBGaiji : kMaxSBGaiji)) return false;
  setGaiji.insert(gaiji);
  return true;
}

bool CParallelPR201::RemoveAllSBGaiji() {
  m_setSBGaiji.clear();
  return true;
}

bool CParallelPR201::RemoveAllDBGaiji() {
  m_setDBGaiji.clear();
  return true;
}
