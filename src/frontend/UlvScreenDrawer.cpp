/*
 * Prepares the tables and bitmaps for drawing and decides when each picture is redone. Create
 * turns the machine's font ROMs into glyph tables, fills the colour table and allocates the index
 * bitmap, so it must succeed before DrawScreen paints into that bitmap. Since the bitmap holds
 * only indices, UpdatePalette can recolour it by rewriting table entries. DrawScreenVAB works
 * apart from this and allocates its RGB bitmap on first use. All the state is static, so there is
 * a single screen.
 */
#include "frontend/UlvScreenDrawer.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <span>
#include <utility>

#include "machine/PC88.h"
#include "support/LittleEndian.h"

namespace {

constexpr int kFirstHiragana = 0xA0;

// The video art board: 320x200 pixels of 16 bits on the second extended RAM card.
constexpr uint8_t kVABShowBits = 0x41;
constexpr size_t kVABOffset = CPC88Z80Main::kVABCard * CPC88Z80Main::kExRamCardSize;
constexpr int kVABWidth = 320;
constexpr int kVABHeight = 200;
constexpr size_t kVABLineSize = kVABWidth * sizeof(uint16_t);

// Returns null instead of throwing when memory runs out, and the callers test for that. The bitmap
// starts zeroed.
std::unique_ptr<uint8_t[]> AllocateBitmap(size_t nSize) {
  return std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[nSize]());
}

// Widens a colour component to eight bits by repeating its top bits.
template <int nBits>
constexpr uint8_t WidenComponent(unsigned nShifted) {
  // Callers only shift their component down; the mask drops the neighbours above it.
  const unsigned nValue = nShifted & ((1 << nBits) - 1);
  unsigned nWide = 0;
  // With three bits the shifts are 5, 2 and -1, so 5 becomes 0xA0 | 0x14 | 0x02 = 0xB6. Zero stays
  // 0 and 7 becomes 0xFF.
  for (int nShift = 8 - nBits; nShift > -nBits; nShift -= nBits) {
    nWide |= nShift >= 0 ? nValue << nShift : nValue >> -nShift;
  }
  return nWide;
}

GdkColor MakeDigitalColor(int nColor) {
  const auto component = [nColor](int nBit) -> guint16 { return nColor >> nBit & 1 ? 0xFFFF : 0; };
  return {.pixel = 0, .red = component(1), .green = component(2), .blue = component(0)};
}

// Three bits each of blue, red and green, from the bottom up.
GdkColor MakePaletteColor(int nEntry) {
  const auto component = [nEntry](int nShift) -> guint16 {
    // The factor repeats the byte in both halves of the 16-bit component: 0xB6 becomes 0xB6B6.
    return WidenComponent<3>(nEntry >> nShift) * 0x0101;
  };
  return {.pixel = 0, .red = component(3), .green = component(6), .blue = component(0)};
}

// A pixel is five bits of blue, five of red and six of green, from the bottom up.
void DrawVABLine(std::span<const uint8_t> abtSource, uint8_t* pbtLine) {
  for (int nX = 0; nX < kVABWidth; ++nX) {
    const auto wPixel = NLittleEndian::Read<uint16_t>(abtSource, nX * sizeof(uint16_t));
    for (int nCopy = 0; nCopy < 2; ++nCopy) {
      *pbtLine++ = WidenComponent<5>(wPixel >> 5);
      *pbtLine++ = WidenComponent<6>(wPixel >> 10);
      *pbtLine++ = WidenComponent<5>(wPixel);
    }
  }
}

}  // namespace

bool CUlvScreenDrawer::Create(CPC88&, bool bInterlace) {
  m_bInterlace = bInterlace;
  BuildFonts();
  for (int nIndex = 0; nIndex < kColorCount; ++nIndex) {
    // Only the low three bits count, so index 14 starts yellow like 6. Background and black are
    // passed as 0, because 17 has bit 0 set and would come out blue.
    m_aColorTable[nIndex] = MakeDigitalColor(nIndex < kColorBackground ? nIndex : 0);
  }
  m_pbtScreenDataBits = AllocateBitmap(kPixels);
  return m_pbtScreenDataBits != nullptr;
}

void CUlvScreenDrawer::Destroy() {
  m_pbtScreenDataBits.reset();
  // Without this bitmap the next DrawScreenVAB counts as the first and draws without waiting for
  // an update flag.
  m_pbtScreenDataBits2.reset();
}

void CUlvScreenDrawer::BuildFonts() {
  const auto load = [](EFont font, int nFirstCode, std::span<const uint8_t> abtRom) {
    for (size_t n = 0; n < abtRom.size(); ++n) {
      // A ROM holds eight bytes a glyph, so byte 11 is row 3 of the second glyph.
      m_abtFonts[font][nFirstCode + n / kGlyphRows][n % kGlyphRows] = abtRom[n];
    }
  };
  const auto abtTextFont = std::span(CPC88Z80Main::m_abtKanjiRom)
                               .subspan(CPC88Z80Main::kTextFontOffset, CPC88Z80Main::kTextFontSize);
  for (const EFont font : {kFontText, kFontHiragana, kFontPcg}) {
    load(font, 0, abtTextFont);
  }
  // This must follow the loop above, as it overwrites the codes from 0xA0 up.
  load(kFontHiragana, kFirstHiragana, CPC88Z80Main::m_abtHiraRom);
  load(kFontOption, 0, CPC88Z80Main::m_abtOptionFontRom);

  // A semigraphic code is a column of four blocks in each nibble, the low nibble on the left.
  for (int nCode = 0; nCode < kGlyphCount; ++nCode) {
    for (int nRow = 0; nRow < kGlyphRows; ++nRow) {
      // Each block is two rows high. Code 0x21 gives 0xF0 in rows 0 and 1, 0x0F in rows 2 and 3,
      // and nothing below.
      const int nBlocks = nCode >> (nRow / 2);
      m_abtFonts[kFontSemigraphic][nCode][nRow] =
          (nBlocks & 0x01 ? 0xF0 : 0) | (nBlocks & 0x10 ? 0x0F : 0);
    }
  }

  // The PCG font is left out, since its RAM can give even code 0 or the space a shape.
  for (const EFont font : {kFontText, kFontHiragana, kFontOption}) {
    m_abBlankFonts[font][0] = m_abBlankFonts[font][' '] = true;
  }
  // Here the space, 0x20, is a visible block, so only code 0 is blank.
  m_abBlankFonts[kFontSemigraphic][0] = true;
}

void CUlvScreenDrawer::DrawScreen() {
  // Graphics come first because they fill the whole bitmap and would wipe out any text.
  DrawGraphics();
  if (CPC88Z80Main::m_bN80V2BasicRomMode && CPC88Z80Main::m_bTextPriority &&
      CPC88Z80Main::m_bGraphicDisplayColor) {
    DrawText2();
  } else {
    DrawText();
  }
}

bool CUlvScreenDrawer::UpdatePalette() {
  if (!std::exchange(CPC88Z80Main::m_bPaletteUpdate, false)) return false;
  for (int nEntry = 0; nEntry <= CPC88Z80Main::kBackgroundEntry; ++nEntry) {
    // The background entry has an index of its own, apart from the palette's.
    const int nIndex =
        nEntry == CPC88Z80Main::kBackgroundEntry ? kColorBackground : kColorPalette + nEntry;
    m_aColorTable[nIndex] = MakePaletteColor(CPC88Z80Main::m_anColorPalette[nEntry]);
  }
  return true;
}

bool CUlvScreenDrawer::DrawScreenVAB() {
  const bool bFirst = !m_pbtScreenDataBits2;
  if (bFirst) m_pbtScreenDataBits2 = AllocateBitmap(kRgbBitmapSize);
  // The update flag is still set and the pointer still null, so the next call tries again.
  if (!m_pbtScreenDataBits2) return false;
  if (!bFirst && !CPC88Z80Main::m_bVABUpdate && m_bVABInterlace == m_bInterlace) return false;
  CPC88Z80Main::m_bVABUpdate = false;
  m_bVABInterlace = m_bInterlace;

  for (int nLine = 0; nLine < kVABHeight; ++nLine) {
    uint8_t* pbtLine = &m_pbtScreenDataBits2[2 * nLine * kRgbLineSize];
    DrawVABLine(std::span(CPC88Z80Main::m_abtExRam).subspan(kVABOffset + nLine * kVABLineSize),
                pbtLine);
    if (m_bInterlace) {
      // The odd line must be cleared each time, as it may hold a copy from before interlace was
      // turned on.
      std::memset(pbtLine + kRgbLineSize, 0, kRgbLineSize);
    } else {
      std::memcpy(pbtLine + kRgbLineSize, pbtLine, kRgbLineSize);
    }
  }
  return true;
}

bool CUlvScreenDrawer::IsVABShown() {
  return (CPC88Z80Main::m_btVABMode1 & kVABShowBits) == kVABShowBits;
}

int CUlvScreenDrawer::GetVisibleRows() {
  constexpr int kTallTextRows = 20;
  // Heights of 8 or 16 dots give 25 rows; 10 or 20 leave a remainder and give 20.
  return CPC88Crtc::m_nVDotPerChar % kGlyphRows == 0 ? kTextRows : kTallTextRows;
}

// Monochrome graphics leave an analog palette free to colour the text.
uint8_t CUlvScreenDrawer::GetTextColorBase() {
  return CPC88Z80Main::m_bGraphicDisplayAnalog && !CPC88Z80Main::m_bGraphicDisplayColor
             ? kColorPalette
             : kColorDigital;
}
