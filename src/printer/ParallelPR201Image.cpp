// Bit images: from columns of dots to image objects under the head.

#include <algorithm>

#include "printer/ParallelPR201.h"

using namespace NPR201;

namespace {

// A column of 8 dots is printed by every other pin of the upper 16, or in dot mode by all of them.
std::array<uint8_t, 2> SpreadDots(uint8_t btDots, bool bFillGaps) {
  const int nPins = bFillGaps ? 0b11 : 0b01;
  int nSpread = 0;
  for (int nDot = 0; nDot < CDotPattern::kDotsPerByte; ++nDot) {
    if (btDots & (1 << nDot)) nSpread |= nPins << (2 * nDot);
  }
  return {static_cast<uint8_t>(nSpread), static_cast<uint8_t>(nSpread >> 8)};
}

}  // namespace

bool CParallelPR201::OutputDotImage(uint8_t btCommand, int nColumns,
                                    const std::vector<uint8_t>& vectData) {
  const SImageFormat format = GetImageFormat(btCommand);
  const bool bDoubled = m_bDotMode && format.nBytesPerColumn == 1;
  return OutputColumns(format, nColumns, vectData, std::max(m_nHorzScale, 1) * (bDoubled ? 2 : 1));
}

bool CParallelPR201::OutputDotRepeat(uint8_t btCommand, int nCount,
                                     const std::vector<uint8_t>& vectColumn) {
  return OutputColumns(GetImageFormat(btCommand), nCount, vectColumn, std::max(m_nHorzScale, 1));
}

// Widening moves the columns nPitch dots apart; it does not thicken them.
bool CParallelPR201::OutputColumns(SImageFormat format, int nColumns,
                                   std::span<const uint8_t> abtData, int nPitch) {
  const bool bSpread = format.nBytesPerColumn == 1;
  const int nRows = format.nBytesPerColumn * CDotPattern::kDotsPerByte * (bSpread ? 2 : 1);
  while (nColumns > 0) {
    const int nFitting = std::min(nColumns, (m_nRightMarginHR - m_nHeadXHR) / (nPitch * kHRPerDot));
    if (nFitting == 0) {
      if (m_nHeadXHR == m_nLeftMarginHR) return false;
    } else {
      auto pImage = std::make_unique<CPrinterImageObject>(m_nHeadX, m_nHeadY, kDPI, kDPI, kDPI,
                                                          nFitting * nPitch, nRows);
      for (int nX = 0; nX < nFitting * nPitch; nX += nPitch) {
        if (bSpread) {
          pImage->SetColumn(nX, SpreadDots(abtData.front(), m_bDotMode));
        } else {
          pImage->SetColumn(nX, abtData.first(format.nBytesPerColumn));
        }
        if (!format.bRepeated) abtData = abtData.subspan(format.nBytesPerColumn);
      }
      AddPrinterObject(std::move(pImage));
      m_bSheetLoaded = true;
      HeadMove(nFitting * nPitch);
      nColumns -= nFitting;
    }
    if (nColumns > 0) {
      CarriageReturn();
      LineFeed();
    }
  }
  return true;
}
