// A printer on the parallel port: the queue of bytes that wait to be interpreted, the printed pages
// and the geometry of the paper. A derived class supplies the command language and the mechanics.
// Measures are printer dots of 1 / GetDPI() inch.

#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "machine/ParallelDevice.h"
#include "printer/PrinterPage.h"

// 0 is no paper.
enum EPaper : int {
  kPaperContinuous10 = 1,
  kPaperContinuous15,
  kPaperA5Portrait,
  kPaperA5Landscape,
  kPaperA4Portrait,
  kPaperA4Landscape,
  kPaperA3Portrait,
  kPaperA3Landscape,
  kPaperB5Portrait,
  kPaperB5Landscape,
  kPaperB4Portrait,
  kPaperB4Landscape,
  kPaperPostcardPortrait,
  kPaperPostcardLandscape,
};

class CParallelPrinter : public CParallelDevice {
 public:
  static constexpr int kPointsPerInch = 72;
  // The pages live in memory, so a program that prints for ever must not take all of the host's.
  // A thousand pages covered with bit images take up to some 800 MiB, with text up to 270 MiB.
  static constexpr size_t kMaxPagesMemory = size_t{2} << 30;

  // Also throws the printed pages away.
  void Initialize() override;
  // Drops the bytes that wait.
  void Reset() override;
  bool IsBusy() override;
  void SetStrobe(bool bLevel) override;
  void SetData(uint8_t btData) override;
  bool IsPause() override { return m_bPause; }
  void SetPause(bool bPause) override { m_bPause = bPause; }
  // Works while paused too.
  void Flush() override;
  void OnIdle(int nAmount) override;

  virtual int GetDPI() const = 0;
  virtual void ProcessData(uint8_t btData) = 0;

  virtual bool CarriageReturn() = 0;
  virtual bool LineFeed() = 0;
  virtual bool PageFeed() = 0;
  virtual bool HeadMove(int nDots) = 0;
  virtual bool HorzTab() = 0;
  virtual bool VertTab() = 0;

  virtual int GetSelectablePaperCount() const = 0;
  // An EPaper, or 0 for an index outside the list.
  virtual int GetSelectablePaper(int nIndex) const = 0;
  virtual int GetSelectedPaper() const = 0;
  // Deletes all pages, unless the paper is refused.
  virtual bool SelectPaper(int nPaper) = 0;
  virtual bool IsAblePaperCentering() const = 0;
  virtual bool IsPaperCentering() const = 0;
  // The choice is kept for later even when the present paper cannot be centred.
  virtual bool SetPaperCentering(bool bCentering) = 0;
  // Feeds forwards by nCount pages, or else by nCount points.
  virtual bool PaperFeed(bool bPage, int nCount) = 0;

  virtual bool AddPrinterObject(std::unique_ptr<CPrinterObject> pObject);
  virtual void SetCurrentPage(int nPage) { m_nCurrentPage = nPage; }
  virtual bool DeletePage(int nPage);
  virtual bool DeleteAllPages();

  int GetPageCount() const { return static_cast<int>(m_vectPages.size()); }
  // For the user, the paper up to the head counts even while nothing is printed on it.
  int GetShownPageCount() const { return std::max(GetPageCount(), m_nCurrentPage + 1); }
  // A full printer still takes and interprets every byte, and moves its head and the paper, but
  // nothing more reaches the pages, not even a new page, until pages are deleted.
  bool IsMemoryFull() const { return m_nPagesMemory >= m_nMemoryLimit; }

  // The page under the head. It enters m_vectPages only when something is printed on it.
  int m_nCurrentPage = 0;
  std::vector<CPrinterPage> m_vectPages;

  int m_nPlatenWidth = 0;
  int m_nPrintableLength = 0;  // from the first print line
  // The sheet's top left corner, in the coordinates of the printed objects.
  int m_nPaperX = 0;
  int m_nPaperY = 0;
  int m_nPaperWidth = 0;
  int m_nPaperHeight = 0;
  int m_nHeadX = 0;
  int m_nHeadY = 0;
  int m_nHeadHeight = 0;
  bool m_bCutSheet = false;
  bool m_bSheetLoaded = true;  // continuous paper always is

  size_t m_nPagesMemory = 0;                // bytes taken by the pages and their objects
  size_t m_nMemoryLimit = kMaxPagesMemory;  // only a test has reason to lower it

 private:
  static constexpr size_t kQueueSize = 1024;
  static constexpr int kBytesPerIdleUnit = 128;

  void ProcessQueue(int nLimit);
  bool AddToPage(int nPage, std::unique_ptr<CPrinterObject> pObject);

  bool m_bPause = false;
  bool m_bStrobe = true;
  uint8_t m_btData = 0;
  std::deque<uint8_t> m_deqInput;
};
