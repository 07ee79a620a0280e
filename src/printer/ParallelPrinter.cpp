/*
 * Takes bytes from the data and strobe lines into a queue, which OnIdle and Flush pass on to
 * ProcessData one by one. Printed objects come back through AddPrinterObject, which files them by
 * page and adds pages as needed. m_nPagesMemory follows the size of the pages, so code that
 * changes a page must correct it too.
 */
#include "printer/ParallelPrinter.h"

#include <utility>

void CParallelPrinter::Initialize() {
  m_deqInput.clear();
  m_bPause = false;
  m_bStrobe = true;
  m_btData = 0;
  m_vectPages.clear();
  m_nPagesMemory = 0;
  m_nCurrentPage = 0;
  m_nPlatenWidth = m_nPrintableLength = 0;
  m_nPaperX = m_nPaperY = m_nPaperWidth = m_nPaperHeight = 0;
  m_nHeadX = m_nHeadY = m_nHeadHeight = 0;
  m_bCutSheet = false;
  m_bSheetLoaded = true;
}

void CParallelPrinter::Reset() { m_deqInput.clear(); }

bool CParallelPrinter::IsBusy() {
  return m_bPause || !m_bStrobe || m_deqInput.size() >= kQueueSize;
}

// The rising edge takes the byte, so SetData has to come first. With a full queue the byte is
// lost.
void CParallelPrinter::SetStrobe(bool bLevel) {
  if (m_bPause) return;
  if (bLevel && !m_bStrobe && m_deqInput.size() < kQueueSize) m_deqInput.push_back(m_btData);
  m_bStrobe = bLevel;
}

void CParallelPrinter::SetData(uint8_t btData) {
  if (!m_bPause) m_btData = btData;
}

// Empties the queue even during a pause, unlike OnIdle.
void CParallelPrinter::Flush() { ProcessQueue(kQueueSize); }

void CParallelPrinter::OnIdle(int nAmount) {
  if (!m_bPause) ProcessQueue(nAmount * kBytesPerIdleUnit);
}

void CParallelPrinter::ProcessQueue(int nLimit) {
  for (; nLimit > 0 && !m_deqInput.empty(); --nLimit) {
    const uint8_t btData = m_deqInput.front();
    // Removed before processing, so that ProcessData may clear the queue.
    m_deqInput.pop_front();
    ProcessData(btData);
  }
}

bool CParallelPrinter::AddPrinterObject(std::unique_ptr<CPrinterObject> pObject) {
  if (IsMemoryFull()) return true;
  // What is printed across the perforation shows on both pages.
  const bool bOverhangs = !m_bCutSheet && pObject->m_nY + pObject->m_nCY > m_nPaperHeight;
  const int nLastPage = bOverhangs ? m_nCurrentPage + 1 : m_nCurrentPage;
  if (GetPageCount() <= nLastPage) {
    // Pages skipped without printing are created too: with none yet and the head on page 2, three
    // are added.
    m_nPagesMemory += (nLastPage + 1 - GetPageCount()) * CPrinterPage().GetMemorySize();
    m_vectPages.resize(nLastPage + 1);
  }
  if (bOverhangs) {
    std::unique_ptr<CPrinterObject> pClone = pObject->Clone();
    // An object that starts 10 dots above the perforation starts at -10 on the next page.
    pClone->m_nY -= m_nPaperHeight;
    AddToPage(nLastPage, std::move(pClone));
  }
  return AddToPage(m_nCurrentPage, std::move(pObject));
}

bool CParallelPrinter::AddToPage(int nPage, std::unique_ptr<CPrinterObject> pObject) {
  CPrinterPage& page = m_vectPages[nPage];
  m_nPagesMemory -= page.GetMemorySize();
  const bool bAdded = page.AddPrinterObject(std::move(pObject));
  m_nPagesMemory += page.GetMemorySize();
  return bAdded;
}

bool CParallelPrinter::DeletePage(int nPage) {
  if (nPage < 0) return false;
  if (nPage >= GetPageCount()) return true;
  m_nPagesMemory -= m_vectPages[nPage].GetMemorySize();
  m_vectPages.erase(m_vectPages.begin() + nPage);
  // The later pages move down by one, and the head stays with its own.
  if (nPage < m_nCurrentPage) SetCurrentPage(m_nCurrentPage - 1);
  return true;
}

bool CParallelPrinter::DeleteAllPages() {
  while (!m_vectPages.empty()) {
    if (!DeletePage(GetPageCount() - 1)) return false;
  }
  // The page under the head may be still empty; the head leaves it all the same.
  DeletePage(m_nCurrentPage);
  // With three pages and the head on page 5, the deletions only bring it down to 2.
  SetCurrentPage(0);
  return true;
}
