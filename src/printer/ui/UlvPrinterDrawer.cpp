// The sheet, the order in which its objects are drawn, and bitmaps.

#include "printer/ui/UlvPrinterDrawer.h"

#include <bit>
#include <numbers>

#include "printer/ui/UlvGlyphPainter.h"
#include "toolkit/UlvHolders.h"

namespace {

constexpr int kHolesPerInch = 2;
// A hole is 4 mm across. Tenths of a millimetre let both this and the inch be whole numbers.
constexpr int kHoleTenthsOfMillimetre = 40;
constexpr int kTenthsOfMillimetrePerInch = 254;
constexpr int kHoleLineWidth = 1;
constexpr int kBorderLineWidth = 2;

// An A1 surface packs its pixels into bytes from the end that the host's byte order suggests.
constexpr int kPixelsPerByte = 8;
// Pixel 10 is the third in its byte, so its bit is 0x04 on a little-endian host and 0x20 on a
// big-endian one.
constexpr uint8_t PixelBit(int nX) {
  const int nPixel = nX % kPixelsPerByte;
  return std::endian::native == std::endian::little ? 0x01 << nPixel : 0x80 >> nPixel;
}

// Opaque where the bitmap is printed.
CairoSurfacePtr CreateMask(const FPrinterBitmap& bitmap, bool bRotated) {
  const int nWidth = bRotated ? bitmap.GetDotCY() : bitmap.GetDotCX();
  const int nHeight = bRotated ? bitmap.GetDotCX() : bitmap.GetDotCY();
  CairoSurfacePtr pMask(cairo_image_surface_create(CAIRO_FORMAT_A1, nWidth, nHeight));
  // cairo needs a flush before its pixels are written directly and a mark_dirty afterwards, or it
  // may work from stale contents. A new image surface starts out clear, so only the printed pixels
  // are set.
  cairo_surface_flush(pMask.get());
  uint8_t* pbtPixels = cairo_image_surface_get_data(pMask.get());
  if (!pbtPixels) return pMask;
  const int nStride = cairo_image_surface_get_stride(pMask.get());
  for (int nY = 0; nY < nHeight; ++nY) {
    for (int nX = 0; nX < nWidth; ++nX) {
      // Rotation is a quarter turn anticlockwise. For a bitmap 24 wide and 16 high the mask is 16
      // by 24: its top left pixel comes from (23, 0), the bitmap's top right, and its bottom left
      // from (0, 0).
      const int nPixel = bRotated ? bitmap.GetPixel(nHeight - 1 - nY, nX) : bitmap.GetPixel(nX, nY);
      if (nPixel == FPrinterBitmap::kPixelPrinted) {
        // Rows are found by the stride, since cairo may pad them beyond the bytes that the pixels
        // need.
        pbtPixels[nY * nStride + nX / kPixelsPerByte] |= PixelBit(nX);
      }
    }
  }
  cairo_surface_mark_dirty(pMask.get());
  return pMask;
}

}  // namespace

void CUlvPrinterDrawer::DrawSprocketHoleToCairo(cairo_t* pCairo, const CParallelPrinter* pPrinter,
                                                int /*nPage*/) {
  if (pPrinter->m_bCutSheet) return;
  // At 180 dots per inch the pitch is 90, the diameter 180 * 40 / 254 = 28 and the margin (90 -
  // 28) / 2 = 31. Holes then start at 31, 121, 211 and so on down both edges.
  const int nPitch = pPrinter->GetDPI() / kHolesPerInch;
  const int nDiameter = pPrinter->GetDPI() * kHoleTenthsOfMillimetre / kTenthsOfMillimetrePerInch;
  const int nMargin = (nPitch - nDiameter) / 2;
  const double dRadius = nDiameter / 2.0;
  cairo_set_line_width(pCairo, kHoleLineWidth);
  for (const int nLeft : {nMargin, pPrinter->m_nPaperWidth - nMargin - nDiameter}) {
    for (int nTop = nMargin; nTop < pPrinter->m_nPaperHeight; nTop += nPitch) {
      // cairo_arc first draws a line from the current point if there is one; a new path prevents
      // that.
      cairo_new_path(pCairo);
      cairo_arc(pCairo, nLeft + dRadius, nTop + dRadius, dRadius, 0, 2 * std::numbers::pi);
      cairo_stroke(pCairo);
    }
  }
}

void CUlvPrinterDrawer::DrawPrinterHeadToCairo(cairo_t* pCairo, const CParallelPrinter* pPrinter,
                                               int nPage) {
  if (nPage != pPrinter->m_nCurrentPage) return;
  // The head's position is not relative to the sheet, so the paper's origin is subtracted.
  cairo_rectangle(pCairo, 0, pPrinter->m_nHeadY - pPrinter->m_nPaperY, pPrinter->m_nPaperWidth,
                  pPrinter->m_nHeadHeight);
  cairo_fill(pCairo);
}

void CUlvPrinterDrawer::DrawPaperBorderToCairo(cairo_t* pCairo, const CParallelPrinter* pPrinter,
                                               int /*nPage*/) {
  // cairo centres a stroke on its path. Moved in by half its width, the line covers dots 0 to 2
  // and none of it falls off the sheet.
  constexpr int kInset = kBorderLineWidth / 2;
  cairo_set_line_width(pCairo, kBorderLineWidth);
  cairo_rectangle(pCairo, kInset, kInset, pPrinter->m_nPaperWidth - 2 * kInset,
                  pPrinter->m_nPaperHeight - 2 * kInset);
  cairo_stroke(pCairo);
}

void CUlvPrinterDrawer::DrawPrinterObjectToCairo(cairo_t* pCairo, const CParallelPrinter* pPrinter,
                                                 int nPage) {
  // All images are drawn before any text, so text lies on top even where the image was printed
  // later.
  for (const auto* pImage : GetObjects<CPrinterImageObject>(pPrinter, nPage)) {
    DrawMonoBitmapToCairo(pCairo, pImage->m_nX - pPrinter->m_nPaperX,
                          pImage->m_nY - pPrinter->m_nPaperY, pImage->m_nCX, pImage->m_nCY, pImage,
                          false);
  }
  CUlvGlyphPainter painter(pCairo);
  for (const auto* pText : GetObjects<CPrinterTextObject>(pPrinter, nPage)) {
    DrawText(pCairo, painter, pText->m_nX - pPrinter->m_nPaperX, pText->m_nY - pPrinter->m_nPaperY,
             *pText);
  }
}

void CUlvPrinterDrawer::DrawMonoBitmapToCairo(cairo_t* pCairo, int nX, int nY, int nCX, int nCY,
                                              const FPrinterBitmap* pBitmap, bool bRotated) {
  // After a scale of 0, cairo would ignore the rest of the page.
  if (nCX <= 0 || nCY <= 0) return;
  const CairoSurfacePtr pMask = CreateMask(*pBitmap, bRotated);
  const double dWidth = cairo_image_surface_get_width(pMask.get());
  const double dHeight = cairo_image_surface_get_height(pMask.get());
  cairo_save(pCairo);
  cairo_translate(pCairo, nX, nY);
  cairo_scale(pCairo, nCX / dWidth, nCY / dHeight);
  // An A1 surface has only opacity, and as a source it paints black whatever colour the caller
  // set. The restore below brings that colour and the scale back for the next object.
  cairo_set_source_surface(pCairo, pMask.get(), 0, 0);
  cairo_rectangle(pCairo, 0, 0, dWidth, dHeight);
  cairo_fill(pCairo);
  cairo_restore(pCairo);
}
