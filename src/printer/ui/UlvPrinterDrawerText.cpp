// Drawing a run of characters. Whatever the font draws is a full-width glyph squeezed into the
// character's cell, so that no font's own widths can disturb the printer's columns.

#include "printer/ui/UlvGlyphPainter.h"
#include "printer/ui/UlvPrinterCodes.h"
#include "printer/ui/UlvPrinterDrawer.h"
#include "toolkit/UlvUtility.h"

namespace {

using namespace NUlvPrinterCodes;

// The katakana that have a hiragana, which stands one row above.
constexpr uint16_t kFirstKatakana = 0x2521;
// Within the range one row is subtracted, so 0x2522 becomes 0x2422. A code outside it has no
// hiragana here and stays as it is.
constexpr uint16_t kLastKatakana = 0x2573;
constexpr uint16_t kJISRow = 0x100;

uint16_t GetKatakana(uint16_t wStoredCode) { return NUlvUtility::JISHan2Zen(ToKana(wStoredCode)); }

// A JIS code, or 0.
uint16_t GetGlyph(const SPrinterCharacter& character) {
  // Blank, graphic and user-defined characters give 0, as the font has no part in them; DrawText
  // draws the last two by other means.
  switch (character.eSet) {
    case ECharacterSet::kANK:
      return NUlvUtility::JISHan2Zen(character.wCode);
    case ECharacterSet::kAscii:
      return IsAscii(character.wCode) ? NUlvUtility::JISHan2Zen(character.wCode) : 0;
    case ECharacterSet::kKatakana:
      return GetKatakana(character.wCode);
    case ECharacterSet::kHiragana: {
      const uint16_t wGlyph = GetKatakana(character.wCode);
      return wGlyph >= kFirstKatakana && wGlyph <= kLastKatakana ? wGlyph - kJISRow : wGlyph;
    }
    case ECharacterSet::kKanji:
      return character.wCode;
    default:
      return 0;
  }
}

void DrawScoreLine(cairo_t* pCairo, int nX, int nY, const CPrinterTextObject& text) {
  const int nThickness = text.m_style.nLineType & kLineThicknessMask;
  if (nThickness == 0) return;
  // Half the thickness keeps the line inside the text's box. With thickness 4 and height 48, an
  // underline is centred on 46 and covers 44 to 48, and an overline covers 0 to 4.
  const double dInset = nThickness / 2.0;
  cairo_set_line_width(pCairo, nThickness);
  cairo_move_to(pCairo, nX,
                nY + (text.m_style.nLineType & kLineOver ? dInset : text.m_nCY - dInset));
  cairo_rel_line_to(pCairo, text.m_nCX, 0);
  cairo_stroke(pCairo);
}

}  // namespace

void CUlvPrinterDrawer::DrawText(cairo_t* pCairo, CUlvGlyphPainter& painter, int nX, int nY,
                                 const CPrinterTextObject& text) {
  if (text.m_vectCharacters.empty()) return;
  // The patterns hold no character codes: they are matched to the user-defined characters purely
  // by order, one each. If they run out, the remaining ones stay blank.
  auto itPattern = text.m_vectPatterns.begin();
  int nPen = nX;
  for (const SPrinterCharacter& character : text.m_vectCharacters) {
    const int nLeft = nPen + character.nLeftSpace;
    uint16_t wGlyph = GetGlyph(character);
    if (character.eSet == ECharacterSet::kGraphic) {
      wGlyph =
          DrawCGCharacterToCairo(pCairo, nLeft, nY, character.nWidth, text.m_nCY, character.wCode);
    } else if (character.eSet == ECharacterSet::kGaiji && itPattern != text.m_vectPatterns.end()) {
      DrawMonoBitmapToCairo(pCairo, nLeft, nY, character.nWidth, text.m_nCY, &*itPattern++,
                            text.m_style.nFontType & kFontVertical);
    }
    if (wGlyph != 0) painter.Draw(wGlyph, nLeft, nY, character.nWidth, text.m_style);
    // The pen moves on even if nothing was drawn, which keeps the following columns in place.
    nPen += character.GetAdvance();
  }
  // The line starts at nX, not at the pen, and runs under or over the whole run at once.
  DrawScoreLine(pCairo, nX, nY, text);
}
