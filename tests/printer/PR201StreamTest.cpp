// Whatever bytes a program sends, the printer stays sound.

#include <malloc.h>

#include <climits>

#include "printer/PrinterFixture.h"
#include "printer/RandomPrintJob.h"

// Present under AddressSanitizer, whose heap the C library does not see.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace {

size_t GetHeapInUse() {
  // The weak symbol has a null address when no sanitizer is linked in, so it must be tested before
  // the call.
  if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
  // Large blocks are mapped on their own and counted in hblkhd, not in uordblks, so a big buffer
  // would be missed without the sum.
  return mallinfo2().uordblks + mallinfo2().hblkhd;
}

class PR201StreamTest : public PrinterFixture {
 protected:
  // What the renderer relies on.
  static bool IsSound(const CPrinterObject& object) {
    // An image must have dots, agree with the size of its object and end within the line of 2176
    // dots.
    if (const auto* pImage = dynamic_cast<const CPrinterImageObject*>(&object)) {
      return pImage->GetDotCX() > 0 && pImage->GetDotCX() == object.m_nCX &&
             pImage->GetDotCY() > 0 && pImage->GetDotCY() == object.m_nCY &&
             object.m_nX + object.m_nCX <= 2176;
    }
    // The cast to a reference throws if the object is neither an image nor text, which fails the
    // test.
    const auto& run = dynamic_cast<const CPrinterTextObject&>(object);
    int nWidth = 0;
    size_t nPatterns = 0;
    for (const SPrinterCharacter& character : run.m_vectCharacters) {
      nWidth += character.GetAdvance();
      // Each user-defined character needs its own pattern in the run, so the comparison adds 1 for
      // every one found.
      nPatterns += character.eSet == ECharacterSet::kGaiji;
    }
    return nWidth == run.m_nCX && nPatterns == run.m_vectPatterns.size() && run.m_nCY > 0;
  }
};

TEST_F(PR201StreamTest, RandomJobsLeaveSoundPagesOnEveryPaper) {
  for (int nSeed = 0; nSeed < 96; ++nSeed) {
    SCOPED_TRACE(nSeed);
    // Even seeds use the first paper. Odd seeds go round the twelve: seed 1 takes index 0, seed 23
    // index 11, seed 25 index 0 again.
    SwitchOn(m_printer.GetSelectablePaper(nSeed % 2 ? nSeed / 2 % 12 : 0));
    Print(MakeRandomPrintJob(nSeed, 8000));
    ASSERT_GT(m_printer.GetPageCount(), 0);
    ASSERT_GE(m_printer.m_nHeadY, 0);
    ASSERT_LT(m_printer.m_nHeadY, m_printer.m_nPrintableLength);
    for (const CPrinterPage& page : m_printer.m_vectPages) {
      for (const auto& pObject : page) {
        ASSERT_TRUE(IsSound(*pObject));
      }
    }
  }
}

// 4294967302 is 2^32 + 6. Wrapped to 6 it would put A at 160 on the first page; refused, it leaves
// the form as it was and A comes at the top of page 1.
TEST_F(PR201StreamTest, OverlongNumbersAreOutOfRange) {
  // Each would be valid if it wrapped around at 32 bits.
  ExpectLayouts({
      {"\33v4294967302.\fA", "p1 A@0,0"},
      {"\33v12,4294967298.\fA", "p1 A@0,0"},
      {"\34w4294967297,0.A\33!B", "A@0,0 B@16,0"},
      {"\34m1/1,4294967298/1.A\33!B", "A@0,0 B@16,0"},
      {"\34p2,1/4294967301.\33K0!\33!0!", "?@0,0 ?@24,0"},
  });
}

TEST_F(PR201StreamTest, EndlessSequencesTakeNoMemoryAndStillCountWhenTheyEnd) {
  // The beginning, what is repeated, the end, and the outcome.
  const std::array<std::string, 4> aCases[] = {
      {"\33(", "016,", "008.\tA", "A@112,0"},
      {"\33v", "0", "6.\fA", "A@0,160"},
      {"\33v12,4,", "7,", "4.\vA", "A@0,80"},
      {"\33v12,4,", "7,", "12.\fA", "p1 A@0,0"},
      {"\34m1/1,2/1", ",", ".A\33!B", "A@0,0 B@16,0"},
      {"\34w", "1,", "1.A\33!B", "A@0,0 B@16,0"},
      {"\34c", "9,9", ".A", "A@0,0"},
      {"\35", "@x", "AxAx\36\fA", "A@0,26"},
      {"\35Ax", "\1x", "Ax\36\fA", "A@0,26"},
      {"\35Ax", "@x", "\36\fA", "p1 A@0,1626"},
  };
  for (const auto& [strBegin, strRepeated, strEnd, strLayout] : aCases) {
    SCOPED_TRACE(testing::PrintToString(strBegin + strRepeated));
    SwitchOn();
    // Built before the heap is measured, so that the job's own bytes do not count.
    const std::string strLong = strBegin + Repeat(strRepeated, 20'000);
    const size_t nHeapBefore = GetHeapInUse();
    Print(strLong);
    // Even the shortest repeated part makes 20,000 bytes, so a parser that stored what it reads
    // would break this limit.
    EXPECT_LT(GetHeapInUse(), nHeapBefore + 8000);
    // The sequence is still open from the previous Print, so the parser has to carry its state
    // from one call to the next.
    Print(strEnd);
    EXPECT_EQ(Describe(), strLayout);
  }
}

TEST_F(PR201StreamTest, ThePageNumberStopsInsteadOfOverflowing) {
  SwitchOn(kPaperA4Portrait);
  // The feed already reaches the highest page number, and the two form feeds after it must leave
  // the count there.
  m_printer.PaperFeed(true, INT_MAX);
  Print("\f\f");
  EXPECT_EQ(m_printer.GetShownPageCount(), 1'000'000);
}

}  // namespace
