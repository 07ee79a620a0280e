// The papers that the PC-PR201 takes, and where they lie on the platen.

#include <algorithm>

#include "printer/ParallelPR201.h"

using namespace NPR201;

namespace {

constexpr int DotsFromTenths(int nTenthsOfMillimetre) { return kDPI * nTenthsOfMillimetre / 254; }

struct SPaper {
  EPaper ePaper;
  int nWidth;
  int nHeight;
  bool bCutSheet = false;
  int nTopMargin = 0;
  int nBottomMargin = 0;
};

// The feeder has to grip both ends of a sheet. Its margins are measured to the middle of the head.
constexpr SPaper CutSheet(EPaper ePaper, int nWidth, int nHeight, int nTop = 80, int nBottom = 80) {
  return {.ePaper = ePaper,
          .nWidth = DotsFromTenths(nWidth),
          .nHeight = DotsFromTenths(nHeight),
          .bCutSheet = true,
          .nTopMargin = DotsFromTenths(nTop) - kHeadHeight / 2,
          .nBottomMargin = DotsFromTenths(nBottom) - kHeadHeight / 2};
}

// In the order in which they are offered.
constexpr std::array kPapers = {
    SPaper{kPaperContinuous15, 15 * kDPI, 11 * kDPI},
    SPaper{kPaperContinuous10, 10 * kDPI, 11 * kDPI},
    CutSheet(kPaperA4Portrait, 2100, 2970),
    CutSheet(kPaperA4Landscape, 2970, 2100),
    CutSheet(kPaperA5Portrait, 1485, 2100),
    CutSheet(kPaperA5Landscape, 2100, 1485),
    CutSheet(kPaperB4Portrait, 2570, 3640),
    CutSheet(kPaperB4Landscape, 3640, 2570),
    CutSheet(kPaperB5Portrait, 1820, 2570),
    CutSheet(kPaperB5Landscape, 2570, 1820),
    CutSheet(kPaperPostcardPortrait, 1000, 1480, 115, 140),
    CutSheet(kPaperPostcardLandscape, 1480, 1000, 115, 140),
};

}  // namespace

int CParallelPR201::GetSelectablePaperCount() const { return kPapers.size(); }

int CParallelPR201::GetSelectablePaper(int nIndex) const {
  return nIndex >= 0 && nIndex < GetSelectablePaperCount() ? kPapers[nIndex].ePaper : 0;
}

bool CParallelPR201::SelectPaper(int nPaper) {
  const auto itPaper = std::ranges::find(kPapers, nPaper, &SPaper::ePaper);
  if (itPaper == kPapers.end()) return false;
  m_nSelectedPaper = nPaper;
  m_bCutSheet = itPaper->bCutSheet;
  m_nPaperWidth = itPaper->nWidth;
  m_nPaperHeight = itPaper->nHeight;
  m_nPaperY = -itPaper->nTopMargin;
  m_nPrintableLength = m_nPaperHeight - itPaper->nTopMargin - itPaper->nBottomMargin;
  PlacePaper();
  m_nFormPos = 0;
  SetCurrentPage(0);
  DeleteAllPages();  // also takes the head to the top left
  if (m_bCutSheet) m_bReverseFeed = false;
  m_bSheetLoaded = !m_bCutSheet;
  return true;
}

bool CParallelPR201::IsAblePaperCentering() const {
  return m_nSelectedPaper != kPaperContinuous10 && m_nSelectedPaper != kPaperContinuous15;
}

bool CParallelPR201::SetPaperCentering(bool bCentering) {
  m_bPaperCentering = bCentering;
  if (!IsAblePaperCentering()) return false;
  PlacePaper();
  return true;
}

void CParallelPR201::PlacePaper() {
  if (m_nPaperWidth > m_nPlatenWidth || (m_bCutSheet && m_bPaperCentering)) {
    m_nPaperX = (m_nPlatenWidth - m_nPaperWidth) / 2;
  } else {
    // The left tractor holds continuous paper an inch outside the reach of the head.
    m_nPaperX = m_bCutSheet ? 0 : -kDPI;
  }
}

bool CParallelPR201::PaperFeed(bool bPage, int nCount) {
  if (nCount <= 0) return nCount == 0;
  return bPage ? DoPageFeed(nCount) : DoDotFeedHR(nCount * (kFinePerInch / kPointsPerInch));
}

bool CParallelPR201::DeletePage(int nPage) {
  if (nPage == m_nCurrentPage) {
    SetHeadXHR(m_nLeftMarginHR);
    SetPaperPos(0);
    if (m_bCutSheet) {
      m_nFormPos = 0;
      m_bSheetLoaded = false;
    }
  }
  return CParallelPrinter::DeletePage(nPage);
}
