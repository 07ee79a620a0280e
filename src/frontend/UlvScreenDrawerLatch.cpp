// Reads the text screen as the CRT controller does, and decides whether the picture has changed.

#include <algorithm>
#include <span>
#include <utility>

#include "frontend/UlvScreenDrawer.h"
#include "machine/PC88.h"

namespace {

constexpr int kColumns = CUlvScreenDrawer::kTextColumns;
constexpr int kRows = CUlvScreenDrawer::kTextRows;

// In these two modes a row's codes are followed by pairs of a column and an attribute byte.
constexpr int kAttrModeMonochrome = 0;
constexpr int kAttrModeColor = 2;
constexpr int kPairCount = 20;
constexpr int kRowSizeWithPairs = kColumns + 2 * kPairCount;

// An attribute byte in text VRAM. In the colour mode kIsColor tells its two forms apart.
constexpr uint8_t kSecret = 0x01;
constexpr uint8_t kBlink = 0x02;
constexpr uint8_t kReverse = 0x04;
constexpr uint8_t kIsColor = 0x08;
constexpr uint8_t kUpperLine = 0x10;
constexpr uint8_t kUnderline = 0x20;
constexpr uint8_t kMonochromeSemigraphic = 0x80;
constexpr uint8_t kSemigraphic = 0x10;
constexpr uint8_t kColor = 0xE0;
constexpr int kColorShift = 5;

// The attribute in force. Its effects and colour run on into the next row and the next frame; the
// lines end with the row.
struct SRunningAttr {
  void Decode(uint8_t btAttr) {
    const auto take = [this](uint8_t btMask, uint8_t btBits) {
      btCarried = (btCarried & ~btMask) | (btBits & btMask);
    };
    if (CPC88Crtc::m_nAttrMode == kAttrModeMonochrome) {
      take(kSemigraphic, btAttr & kMonochromeSemigraphic ? kSemigraphic : 0);
    } else if (btAttr & kIsColor) {
      take(kColor | kSemigraphic, btAttr);
      return;
    }
    take(kSecret | kBlink | kReverse, btAttr);
    btLines = btAttr & (kUpperLine | kUnderline);
  }

  uint8_t GetLatched() const {
    return btCarried >> kColorShift |
           (btCarried & kSemigraphic ? CUlvScreenDrawer::kAttrSemigraphic : 0) |
           (btLines & kUpperLine ? CUlvScreenDrawer::kAttrUpperLine : 0) |
           (btLines & kUnderline ? CUlvScreenDrawer::kAttrUnderline : 0) |
           (btCarried & kReverse ? CUlvScreenDrawer::kAttrReverse : 0);
  }

  uint8_t btCarried;
  uint8_t btLines = 0;
};

void ReadTextVRam(std::span<uint8_t> abtTarget) {
  constexpr size_t kPageSize = 0x1000;
  constexpr uint16_t kFastTVRamStart = 0xF000;
  for (uint16_t wAddress = CPC88Z80Main::m_wTVRamOfs; !abtTarget.empty();) {
    const size_t nCount = std::min(abtTarget.size(), kPageSize - wAddress % kPageSize);
    const bool bFast = wAddress >= kFastTVRamStart && CPC88Z80Main::m_bFastTVRamUse;
    std::copy_n(bFast ? &CPC88Z80Main::m_abtFastTVRam[wAddress - kFastTVRamStart]
                      : &CPC88Z80Main::m_abtMainRam[wAddress],
                nCount, abtTarget.begin());
    abtTarget = abtTarget.subspan(nCount);
    wAddress += nCount;
  }
}

bool IsCursorLit() {
  return CPC88Crtc::m_bCursorEnable && CPC88Crtc::m_nVSyncCounter % CPC88Crtc::m_nCursorBlinkTime >
                                           CPC88Crtc::m_nCursorBlinkTime / 2;
}

bool IsBlinkDark() {
  return CPC88Crtc::m_nVSyncCounter % CPC88Crtc::m_nAttrBlinkTime >
         CPC88Crtc::m_nAttrBlinkTime * 3 / 4;
}

// Returns the attribute that is carried into the next row.
uint8_t LatchRow(std::span<const uint8_t> abtRow, uint8_t btCarried, uint8_t btHiding,
                 uint8_t* pbtChar, uint8_t* pbtAttr) {
  std::copy_n(abtRow.begin(), kColumns, pbtChar);
  const std::span<const uint8_t> abtPairs = abtRow.subspan(kColumns);
  // When the first pair names column 0, each pair gives the column at which its attribute starts;
  // otherwise the one at which it ends.
  const int nPairsToEnd = abtPairs[0] == 0 ? 1 : 0;

  SRunningAttr attr = {btCarried};
  for (int nPair = 0, nStart = 0; nStart < kColumns; ++nPair) {
    attr.Decode(abtPairs[2 * nPair + 1]);
    // The controller takes at most one pair in a column, so pairs out of order still get one each.
    const int nEnd = nPair == kPairCount - 1 ? kColumns
                                             : std::clamp<int>(abtPairs[2 * (nPair + nPairsToEnd)],
                                                               nStart + 1, kColumns);
    std::fill(pbtAttr + nStart, pbtAttr + nEnd, attr.GetLatched());
    if (attr.btCarried & btHiding) std::fill(pbtChar + nStart, pbtChar + nEnd, 0);
    nStart = nEnd;
  }
  return attr.btCarried;
}

}  // namespace

bool CUlvScreenDrawer::RatchText() {
  const int nOldPane = std::exchange(m_nCurPane, m_nCurPane ^ 1);
  bool bChanged = std::exchange(CPC88Crtc::m_bCrtcUpdate, false);
  bChanged |= std::exchange(CPC88Z80Main::m_bTVRamUpdate, false);
  bChanged |= std::exchange(CPC88Z80Main::m_bGVRamUpdate, false);

  const SUnflaggedState state = {GetTextColorBase(), CPC88Crtc::m_bDisplayStarted,
                                 CPC88Z80Main::m_bN80V2BasicRomMode};
  bChanged |= std::exchange(m_stateLatched, state) != state;
  if (CPC88Z80Main::m_bPcgEnable) bChanged |= UpdatePcgFont();

  LatchPane(m_abtTextChar[m_nCurPane], m_abtTextAttr[m_nCurPane]);
  const auto differ = [nOldPane](const std::array<TextPane, 2>& abtPanes) {
    return !std::equal(abtPanes[nOldPane].begin(),
                       abtPanes[nOldPane].begin() + GetVisibleRows() * kColumns,
                       abtPanes[m_nCurPane].begin());
  };
  return bChanged || differ(m_abtTextChar) || differ(m_abtTextAttr);
}

bool CUlvScreenDrawer::UpdatePcgFont() {
  constexpr int kHalfGlyphs = kGlyphCount / 2;
  constexpr int kHalfSize = CPC88Pcg::kBankSize;
  // A half that does not show the PCG's RAM is a copy of whichever text font is in use.
  const bool bFontChanged =
      std::exchange(m_bPcgOptionFont, CPC88Z80Main::m_bOptionFont) != CPC88Z80Main::m_bOptionFont;

  bool bRefilled = false;
  for (int nHalf = 0; nHalf < 2; ++nHalf) {
    if (!std::exchange(CPC88Pcg::m_abPcgUpdate[nHalf], false) && !bFontChanged) continue;
    for (int n = 0; n < kHalfSize; ++n) {
      m_abtFonts[kFontPcg][nHalf * kHalfGlyphs + n / kGlyphRows][n % kGlyphRows] =
          CPC88Pcg::m_abPcgDisplay[nHalf]
              ? CPC88Pcg::m_abtPcgRam[CPC88Pcg::m_anPcgBank[nHalf] * kHalfSize + n]
              : CPC88Pcg::m_pCurTextFontRomGetCallback(nHalf * kHalfSize + n);
    }
    bRefilled = true;
  }
  return bRefilled;
}

void CUlvScreenDrawer::LatchPane(TextPane& abtChar, TextPane& abtAttr) {
  if (CPC88Crtc::m_nAttrMode != kAttrModeMonochrome && CPC88Crtc::m_nAttrMode != kAttrModeColor) {
    constexpr SRunningAttr kPlainWhite = {kColor};
    ReadTextVRam(abtChar);
    abtAttr.fill(kPlainWhite.GetLatched());
    CPC88Crtc::m_btLastTextAttr = kPlainWhite.btCarried;
    return;
  }

  std::array<uint8_t, kRows * kRowSizeWithPairs> abtVRam;
  ReadTextVRam(abtVRam);
  const uint8_t btHiding = kSecret | (IsBlinkDark() ? kBlink : 0);
  for (int nRow = 0; nRow < kRows; ++nRow) {
    CPC88Crtc::m_btLastTextAttr =
        LatchRow(std::span(abtVRam).subspan(nRow * kRowSizeWithPairs, kRowSizeWithPairs),
                 CPC88Crtc::m_btLastTextAttr, btHiding, &abtChar[nRow * kColumns],
                 &abtAttr[nRow * kColumns]);
  }
  if (IsCursorLit() && CPC88Crtc::m_nCursorX < kColumns && CPC88Crtc::m_nCursorY < kRows) {
    abtAttr[CPC88Crtc::m_nCursorY * kColumns + CPC88Crtc::m_nCursorX] ^= kAttrReverse;
  }
}
