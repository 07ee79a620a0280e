// Movement across the paper: margins, pitch and horizontal tabs.

#include <algorithm>

#include "printer/ParallelPR201.h"

using namespace NPR201;

namespace {

constexpr size_t kMaxHorzTabs = 36;

constexpr int kPicaPitchHR = kHRPerInch / 10;
constexpr int kElitePitchHR = kHRPerInch / 12;
constexpr int kCondensedPitchHR = kHRPerInch / 17;

}  // namespace

// Does not check the margins, unlike HeadMoveHR. The HR position keeps what the division drops, so
// rounding does not build up along a line.
void CParallelPR201::SetHeadXHR(int nPosition) {
  m_nHeadXHR = nPosition;
  m_nHeadX = nPosition / kHRPerDot;
}

bool CParallelPR201::HeadMoveHR(int nDistance) {
  const int nTarget = m_nHeadXHR + nDistance;
  SetHeadXHR(std::clamp(nTarget, m_nLeftMarginHR, m_nRightMarginHR));
  // Any move, even of zero, makes the next stop reached absorb an HT again.
  m_bAtTabStop = false;
  return m_nHeadXHR == nTarget;
}

bool CParallelPR201::HeadMove(int nDots) { return HeadMoveHR(nDots * kHRPerDot); }

bool CParallelPR201::CarriageReturn() {
  // Must come before a LineFeed that follows, which then finds nothing pending and adds only its
  // own distance.
  const bool bFed = FeedPending();
  HeadMoveHR(m_nLeftMarginHR - m_nHeadXHR);
  return bFed;
}

int CParallelPR201::GetCurrentCharPitchHR() const {
  if (m_nCharMode == ECharMode::kElite) return kElitePitchHR;
  if (m_nCharMode == ECharMode::kCondensed) return kCondensedPitchHR;
  return kPicaPitchHR;
}

// With stops at 100 and 200 and the head at 100, the first HT stays there and the second goes to
// 200. Without a further stop up to the right margin the head stays and the result is false.
bool CParallelPR201::HorzTab() {
  auto itStop = m_setHorzTabHR.lower_bound(m_nHeadXHR);
  if (itStop != m_setHorzTabHR.end() && *itStop == m_nHeadXHR) {
    // The stop under the head takes one HT of its own.
    m_bAtTabStop = !m_bAtTabStop;
    if (m_bAtTabStop) return true;
    ++itStop;
  }
  if (itStop == m_setHorzTabHR.end() || *itStop > m_nRightMarginHR) return false;
  return HeadMoveHR(*itStop - m_nHeadXHR);
}

bool CParallelPR201::RegisterHorzTabHR(int nPosition) {
  // A full set refuses even a position that it already holds.
  if (m_setHorzTabHR.size() >= kMaxHorzTabs) return false;
  m_setHorzTabHR.insert(nPosition);
  return true;
}

bool CParallelPR201::RemoveHorzTabHR(int nPosition) { return m_setHorzTabHR.erase(nPosition) != 0; }

bool CParallelPR201::RemoveAllHorzTab() {
  m_setHorzTabHR.clear();
  return true;
}
