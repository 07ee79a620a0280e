// Movement along the paper: line and form feeds, and the vertical format unit.

#include <algorithm>
#include <iterator>
#include <utility>

#include "printer/ParallelPR201.h"

using namespace NPR201;

namespace {

// The paper does not get past this page. A few bytes can feed thousands of pages, and all of them
// take memory once something is printed after them.
constexpr int kLastPage = 999'999;

// Rounds down, not towards zero, so that moving back past a top lands in the form or page before:
// -5 by 100 gives -1.
constexpr int FloorDivide(int nValue, int nDivisor) {
  return nValue / nDivisor - (nValue % nDivisor < 0 ? 1 : 0);
}

}  // namespace

// The feed left pending by tall characters goes forwards even when the line feed is reversed, and
// is cleared so that it counts once.
bool CParallelPR201::LineFeed() {
  const int nLine = m_bReverseFeed ? -m_nLineFeed : m_nLineFeed;
  return DoDotFeedHR(nLine + std::exchange(m_nPendingFeed, 0));
}

bool CParallelPR201::PageFeed() { return FeedPending() && DoPageFeed(m_bReverseFeed ? -1 : 1); }

bool CParallelPR201::VertTab() { return ExecVFU(kVertTabChannel); }

bool CParallelPR201::FeedPending() {
  return m_nPendingFeed == 0 || DoDotFeedHR(std::exchange(m_nPendingFeed, 0));
}

bool CParallelPR201::DoDotFeedHR(int nDistance) {
  // A cut sheet gets even a distance of zero, because that still marks the sheet as loaded.
  if (m_bCutSheet) return FeedCutSheet(nDistance);
  if (nDistance != 0) FeedContinuous(nDistance);
  return true;
}

bool CParallelPR201::FeedCutSheet(int nDistance) {
  if (nDistance < 0) return false;
  const int nPosition = m_nPaperPos + nDistance;
  if ((HasPageEnd() && nPosition >= m_nPageEnd) || nPosition >= m_nPrintableLength * kFinePerDot) {
    return DoPageFeed(1);  // the rest of the distance leaves with the sheet
  }
  SetPaperPos(nPosition);
  m_nFormPos = nPosition;
  m_bSheetLoaded = true;
  return true;
}

// Form and page can differ in length, so the head's place on each is kept apart. With a form of
// 100, a page end at 80 and the head at 70, a feed of 20 would stop at 90, so it runs on to the
// next top, 30 in all. From 5, a feed of -10 backs up to 80 on the previous form, 25 in all.
void CParallelPR201::FeedContinuous(int nDistance) {
  int nForms = FloorDivide(m_nFormPos + nDistance, m_nFormLength);
  int nFormPos = m_nFormPos + nDistance - nForms * m_nFormLength;
  if (HasPageEnd() && nFormPos > m_nPageEnd) {
    // The head never rests between the page end and the next form.
    if (nDistance > 0) ++nForms;
    nFormPos = nDistance > 0 ? 0 : m_nPageEnd;
  }
  const int nPosition = m_nPaperPos + nForms * m_nFormLength + nFormPos - m_nFormPos;
  m_nFormPos = nFormPos;

  const int nPageLength = m_nPrintableLength * kFinePerDot;
  const int nPages = FloorDivide(nPosition, nPageLength);
  const bool bBeforeFirstPage = m_nCurrentPage + nPages < 0;
  TurnPages(nPages);
  SetPaperPos(bBeforeFirstPage ? 0 : nPosition - nPages * nPageLength);
}

void CParallelPR201::SetPaperPos(int nPosition) {
  // Keeps the fraction of a dot that m_nHeadY drops, so that small feeds add up.
  m_nPaperPos = nPosition;
  m_nHeadY = nPosition / kFinePerDot;
}

void CParallelPR201::TurnPages(int nCount) {
  // Clamping the count and not the sum keeps a huge count from overflowing.
  SetCurrentPage(m_nCurrentPage + std::clamp(nCount, -m_nCurrentPage, kLastPage - m_nCurrentPage));
}

bool CParallelPR201::DoPageFeed(int nCount) {
  if (m_bCutSheet) {
    if (nCount <= 0) return nCount == 0;
    TurnPages(nCount);
    SetPaperPos(0);
    m_nFormPos = 0;
    m_bSheetLoaded = false;
    return true;
  }
  for (; nCount > 0; --nCount) {
    // One unit past the page end is enough, as FeedContinuous then runs on to the next top.
    DoDotFeedHR((HasPageEnd() ? m_nPageEnd + 1 : m_nFormLength) - m_nFormPos);
  }
  // Backwards, a form feed ends on the last line of the previous form.
  for (; nCount < 0; ++nCount) {
    const int nLastLine = HasPageEnd() ? m_nPageEnd : m_nFormLength - m_nHeadHeight * kFinePerDot;
    DoDotFeedHR(nLastLine - m_nFormLength - m_nFormPos);
  }
  return true;
}

bool CParallelPR201::SetVFU(const std::vector<uint8_t>& vectLines) {
  m_asetVFU = {};
  m_asetVFU[kTopOfFormChannel].insert(0);
  // On continuous paper the line under the head becomes the top of the form; on a cut sheet the
  // form stays tied to the sheet.
  if (!m_bCutSheet) m_nFormPos = 0;
  m_nPageEnd = kNoPageEnd;
  m_nFormLength = kStandardForm;

  int nLine = 0;
  for (size_t nAt = 0; nAt + kVFUBytesPerLine <= vectLines.size(); nAt += kVFUBytesPerLine) {
    const uint8_t btChannels = vectLines[nAt];
    if (!IsVFULineCounted(btChannels, nLine)) continue;
    const int nPosition = nLine++ * kStandardLine;
    // Skipping it also keeps this line from setting a form length of zero, by which FeedContinuous
    // would divide.
    if (nPosition == 0) continue;  // the top of the form sets no stops
    for (int nChannel = 0; nChannel < kVFUChannels; ++nChannel) {
      if (btChannels & (1 << nChannel)) m_asetVFU[nChannel].insert(nPosition);
    }
    const bool bChannel1 = btChannels & kVFUChannel1;
    const bool bPageEnd = bChannel1 && (btChannels & kVFUChannel2) && !HasPageEnd();
    if (bPageEnd) m_nPageEnd = nPosition;
    // Channel 1 ends the form, except that the first line to join it with channel 2 marks the page
    // end.
    if ((bChannel1 && !bPageEnd) || nLine > kVFUMaxLines) {
      m_nFormLength = nPosition;
      break;
    }
  }
  return true;
}

bool CParallelPR201::ExecVFU(int nChannel) {
  if (nChannel < 0 || nChannel >= kVFUChannels) return false;
  return m_bReverseFeed ? SkipBackwards(m_asetVFU[nChannel]) : SkipForwards(m_asetVFU[nChannel]);
}

bool CParallelPR201::SkipForwards(const std::set<int>& setStops) {
  // The page end is a stop in every channel.
  const auto itStop = setStops.upper_bound(m_nFormPos);
  // With stops at 30 and 90 and the page end at 80, the head goes from 10 to 30, then to 80, then
  // to the next form.
  const bool bToStop = itStop != setStops.end() && (!HasPageEnd() || *itStop < m_nPageEnd);
  if (!bToStop && (!HasPageEnd() || m_nFormPos >= m_nPageEnd)) return DoPageFeed(1);
  return DoDotFeedHR((bToStop ? *itStop : m_nPageEnd) - m_nFormPos);
}

bool CParallelPR201::SkipBackwards(const std::set<int>& setStops) {
  const auto itAfter = setStops.lower_bound(m_nFormPos - 1);
  if (itAfter != setStops.begin()) return DoDotFeedHR(*std::prev(itAfter) - m_nFormPos);
  // Without an earlier stop the head halts at the top of this form, and only from there enters the
  // previous one.
  if (m_nFormPos > 0) return DoDotFeedHR(-m_nFormPos);
  const int nLastStop = setStops.empty() ? 0 : *setStops.rbegin();
  return DoDotFeedHR((HasPageEnd() ? m_nPageEnd : nLastStop) - m_nFormLength);
}
