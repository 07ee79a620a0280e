// The text layer, drawn over the graphics eight pixels at a time.

#include <bit>
#include <cstring>
#include <span>

#include "frontend/UlvScreenDrawer.h"
#include "machine/PC88.h"

namespace {

constexpr int kCellWidth = CUlvScreenDrawer::kCellWidth;

// Eight pixels of the bitmap, a byte each.
using Pixels = uint64_t;
// Multiplying this by a byte value copies that byte into each of the eight pixels.
constexpr Pixels kEachPixel = 0x0101010101010101;

// For each pattern of nDots dots stretched over eight pixels, FFh in the pixels whose dot is set.
template <int nDots>
constexpr auto kDotMasks = [] {
  std::array<Pixels, 1 << nDots> aMasks{};
  for (size_t nPattern = 0; nPattern < aMasks.size(); ++nPattern) {
    std::array<uint8_t, sizeof(Pixels)> abtMask{};
    for (int nX = 0; nX < kCellWidth; ++nX) {
      // The highest bit is the leftmost dot. With four dots the division yields 0, 0, 1, 1, 2, 2,
      // 3, 3, so pattern 1010b fills pixels 0, 1, 4 and 5.
      abtMask[nX] = nPattern >> (nDots - 1 - nX * nDots / kCellWidth) & 1 ? 0xFF : 0;
    }
    // The bytes keep their memory order, as they do when PaintPixels loads the bitmap, so masks
    // and pixels line up whatever the host's byte order.
    aMasks[nPattern] = std::bit_cast<Pixels>(abtMask);
  }
  return aMasks;
}();

// FFh in the pixels of colours 1-15, which are all but colour 0, the background and black.
Pixels GetOpaqueMask(Pixels pixels) {
  constexpr Pixels kLowNibbles = kEachPixel * 0x0F;
  // Adding 0Fh carries into bit 4 just when the low nibble is not 0: 07h gives 16h, 00h gives 0Fh.
  // The sum is at most 1Eh, so nothing spills into the next pixel.
  const Pixels lowNibbleIsSet = ((pixels & kLowNibbles) + kLowNibbles) >> 4;
  // A pixel with bit 4 set, such as 13h, drops out here and may be painted over. Each 1 that is
  // left grows to FFh.
  return (lowNibbleIsSet & ~(pixels >> 4) & kEachPixel) * 0xFF;
}

struct SCellPainter {
  void Paint(uint8_t* pbtCell, std::span<const uint8_t> abtGlyph, uint8_t btAttr) const {
    const Pixels ink = kEachPixel * (btColorBase + (btAttr & CUlvScreenDrawer::kAttrColor));
    for (int nRow = 0; nRow < nGlyphRows; ++nRow) {
      // A line replaces the glyph's row before reverse is applied, so in a reversed cell it
      // becomes a row of unset dots.
      const bool bLine = (nRow == 0 && (btAttr & CUlvScreenDrawer::kAttrUpperLine)) ||
                         (nRow == nGlyphRows - 1 && (btAttr & CUlvScreenDrawer::kAttrUnderline));
      uint8_t btDots = bLine ? 0xFF : abtGlyph[nRow];
      if (btAttr & CUlvScreenDrawer::kAttrReverse) btDots = ~btDots;

      uint8_t* pbtRow = pbtCell + 2 * nRow * CUlvScreenDrawer::kWidth;
      if (bWide) {
        // A wide cell spans two columns: of the dots A5h, 1010b goes to the left one and 0101b to
        // the right one.
        PaintDots(pbtRow, kDotMasks<4>[btDots >> 4], ink);
        PaintDots(pbtRow + kCellWidth, kDotMasks<4>[btDots & 0x0F], ink);
      } else {
        PaintDots(pbtRow, kDotMasks<8>[btDots], ink);
      }
    }
  }

  void PaintDots(uint8_t* pbtRow, Pixels mask, Pixels ink) const {
    PaintPixels(pbtRow, mask, ink);
    // A glyph row is two bitmap lines high; interlace leaves the second as it was.
    if (!bInterlace) PaintPixels(pbtRow + CUlvScreenDrawer::kWidth, mask, ink);
  }

  void PaintPixels(uint8_t* pbtTarget, Pixels mask, Pixels ink) const {
    Pixels pixels;
    std::memcpy(&pixels, pbtTarget, sizeof pixels);
    if (bBehindGraphics) mask &= ~GetOpaqueMask(pixels);
    pixels = (pixels & ~mask) | (ink & mask);
    std::memcpy(pbtTarget, &pixels, sizeof pixels);
  }

  int nGlyphRows;
  uint8_t btColorBase;
  bool bWide;
  bool bInterlace;
  bool bBehindGraphics;
};

}  // namespace

CUlvScreenDrawer::EFont CUlvScreenDrawer::GetTextFont() {
  // The order is the priority: PCG hides the option font, which hides the hiragana mode.
  if (CPC88Z80Main::m_bPcgEnable) return kFontPcg;
  if (CPC88Z80Main::m_bOptionFont) return kFontOption;
  return CPC88Z80Main::m_bHiraMode ? kFontHiragana : kFontText;
}

void CUlvScreenDrawer::DrawTextLayer(bool bBehindGraphics) {
  if (!CPC88Crtc::m_bDisplayStarted || !CPC88Crtc::m_bDMAStarted ||
      CPC88Z80Main::m_bTVRamOverlayDisable) {
    return;
  }
  const int nRows = GetVisibleRows();
  const int nRowHeight = kHeight / nRows;
  const EFont fontText = GetTextFont();
  const SCellPainter painter = {.nGlyphRows = nRowHeight / 2,
                                .btColorBase = GetTextColorBase(),
                                .bWide = !CPC88Crtc::m_bWidth80,
                                .bInterlace = m_bInterlace,
                                .bBehindGraphics = bBehindGraphics};

  for (int nRow = 0; nRow < nRows; ++nRow) {
    for (int nColumn = 0; nColumn < kTextColumns; nColumn += painter.bWide ? 2 : 1) {
      const uint8_t btCode = m_abtTextChar[m_nCurPane][nRow * kTextColumns + nColumn];
      const uint8_t btAttr = m_abtTextAttr[m_nCurPane][nRow * kTextColumns + nColumn];
      const EFont font = btAttr & kAttrSemigraphic ? kFontSemigraphic : fontText;
      const bool bDecorated = btAttr & (kAttrUpperLine | kAttrUnderline | kAttrReverse);
      // A blank glyph has no dots to paint, but a line or reverse can still set some in its cell.
      if (m_abBlankFonts[font][btCode] && !bDecorated) continue;
      painter.Paint(&m_pbtScreenDataBits[nRow * nRowHeight * kWidth + nColumn * kCellWidth],
                    m_abtFonts[font][btCode], btAttr);
    }
  }
}
