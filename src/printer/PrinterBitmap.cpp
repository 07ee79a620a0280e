/*
 * Packs dots into bytes column by column and grows a pattern by copying another in at its right or
 * below. m_nStride may leave spare bytes under each column, so GetColumn hands out just the used
 * ones and Paste steps through source and target by their own strides.
 */
#include "printer/PrinterBitmap.h"

#include <algorithm>
#include <utility>

CDotPattern::CDotPattern(int nWidth, int nHeight)
    : m_nWidth(nWidth),
      m_nHeight(nHeight),
      m_nStride(BytesPerColumn(nHeight)),
      m_vectDots(m_nWidth * m_nStride) {}

int CDotPattern::GetPixel(int nX, int nY) const {
  const bool bOn = (GetColumn(nX)[nY / kDotsPerByte] >> (nY % kDotsPerByte)) & 1;
  return bOn ? FPrinterBitmap::kPixelPrinted : FPrinterBitmap::kPixelBlank;
}

void CDotPattern::SetPixel(int nX, int nY, bool bOn) {
  uint8_t& btDots = m_vectDots[nX * m_nStride + nY / kDotsPerByte];
  const int nMask = 1 << (nY % kDotsPerByte);
  btDots = bOn ? btDots | nMask : btDots & ~nMask;
}

void CDotPattern::SetColumn(int nX, std::span<const uint8_t> abtDots) {
  std::ranges::copy(abtDots, m_vectDots.begin() + nX * m_nStride);
}

void CDotPattern::JoinRight(const CDotPattern& next) {
  // Columns lie one after another, so growing the vector at its end leaves the old ones in place.
  m_vectDots.resize((m_nWidth + next.m_nWidth) * m_nStride);
  Paste(next, m_nWidth, 0);
  m_nWidth += next.m_nWidth;
}

void CDotPattern::JoinBelow(const CDotPattern& next) {
  // Taken before the move below, which brings in the doubled height.
  const int nOldHeight = m_nHeight;
  const int nNewHeight = m_nHeight + next.m_nHeight;
  // Joining 24 dots to 24 needs 6 bytes where the stride is 3; the new store has room for 96 dots,
  // a stride of 12.
  if (BytesPerColumn(nNewHeight) > m_nStride) {
    // Every column has to move, so make room for as many strips again.
    CDotPattern taller(m_nWidth, 2 * nNewHeight);
    taller.Paste(*this, 0, 0);
    *this = std::move(taller);
  }
  Paste(next, 0, BytesPerColumn(nOldHeight));
  m_nHeight = nNewHeight;
}

std::span<const uint8_t> CDotPattern::GetColumn(int nX) const {
  return std::span(m_vectDots).subspan(nX * m_nStride, BytesPerColumn(m_nHeight));
}

void CDotPattern::Paste(const CDotPattern& source, int nX, int nFirstByte) {
  for (int nColumn = 0; nColumn < source.m_nWidth; ++nColumn) {
    std::ranges::copy(source.GetColumn(nColumn),
                      m_vectDots.begin() + (nX + nColumn) * m_nStride + nFirstByte);
  }
}
