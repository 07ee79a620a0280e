// What a printed page looks like, and what it says. Drawing is in printer dots from the top left
// corner of the sheet: the caller sets the scale and the colour. Bit images and user-defined
// characters are always black.

#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "printer/ParallelPrinter.h"

class CUlvGlyphPainter;

class CUlvPrinterDrawer {
 public:
  // The built-in graphic (CG) characters are polygons on a cell of this size.
  static constexpr int kCellWidth = 16;
  static constexpr int kCellHeight = 24;
  struct SVertex {
    int nX;
    int nY;
  };
  using Polygon = std::vector<SVertex>;

  virtual ~CUlvPrinterDrawer() = default;

  // Only continuous paper has holes.
  virtual void DrawSprocketHoleToCairo(cairo_t* pCairo, const CParallelPrinter* pPrinter,
                                       int nPage);
  // The band that the head covers, if it is on this page.
  virtual void DrawPrinterHeadToCairo(cairo_t* pCairo, const CParallelPrinter* pPrinter, int nPage);
  virtual void DrawPaperBorderToCairo(cairo_t* pCairo, const CParallelPrinter* pPrinter, int nPage);
  // For these two, a page that the printer does not have is empty.
  virtual void DrawPrinterObjectToCairo(cairo_t* pCairo, const CParallelPrinter* pPrinter,
                                        int nPage);
  // Shift_JIS in the order of printing, with a line end wherever the text moves to another row.
  virtual void ExtractText(const CParallelPrinter* pPrinter, int nPage, std::string& strText,
                           bool bCRLF);

  // A few graphic characters have no polygons and are left to the font. For those, both functions
  // return the JIS code of the glyph; otherwise 0.
  static uint16_t GetCGCharacterData(uint16_t wCode, std::vector<Polygon>& vectPolygons);
  static uint16_t DrawCGCharacterToCairo(cairo_t* pCairo, int nX, int nY, int nWidth, int nHeight,
                                         uint16_t wCode);
  // Stretches the bitmap over the box. Rotated, its top edge lies along the box's left edge.
  static void DrawMonoBitmapToCairo(cairo_t* pCairo, int nX, int nY, int nCX, int nCY,
                                    const FPrinterBitmap* pBitmap, bool bRotated);

 private:
  // The page's objects of one class, in the order of printing.
  template <class TObject>
  static std::vector<const TObject*> GetObjects(const CParallelPrinter* pPrinter, int nPage) {
    std::vector<const TObject*> vectObjects;
    if (nPage < 0 || nPage >= pPrinter->GetPageCount()) return vectObjects;
    for (const auto& pObject : pPrinter->m_vectPages[nPage]) {
      if (const auto* p = dynamic_cast<const TObject*>(pObject.get())) vectObjects.push_back(p);
    }
    return vectObjects;
  }

  static void DrawText(cairo_t* pCairo, CUlvGlyphPainter& painter, int nX, int nY,
                       const CPrinterTextObject& text);
};
