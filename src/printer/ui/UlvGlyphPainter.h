// Draws JIS X 0208 characters in the host's Japanese fonts, each stretched over a given cell. The
// font is set up once for a run of like glyphs, so nothing else may change the context's font while
// a painter is in use.

#pragma once

#include <cairo.h>

#include <cstdint>
#include <optional>
#include <string>

#include "printer/PrinterObject.h"

class CUlvGlyphPainter {
 public:
  explicit CUlvGlyphPainter(cairo_t* pCairo);

  // (nX, nY) is the cell's top left corner. A code without a character leaves the cell empty.
  void Draw(uint16_t wCode, int nX, int nY, int nWidth, const STextStyle& style);

 private:
  // For vertical writing the reader turns the sheet, so most glyphs are printed on their side.
  enum class EPlacement { kUpright, kRotated, kSmallKana, kPunctuation };

  struct SFont {
    int nWidth;
    int nHeight;
    int nFontType;
    EPlacement ePlacement;

    bool operator==(const SFont&) const = default;
  };

  static EPlacement GetVerticalPlacement(uint16_t wCode);
  void SetUpFont(const SFont& font);

  cairo_t* m_pCairo;
  std::string m_strMinchoFamily;
  std::string m_strGothicFamily;
  std::optional<SFont> m_font;
};
