/*
 * Drives the printer's parallel port signal by signal: data, strobe, busy, pause and the resets. A
 * byte enters a queue on the strobe's rising edge, OnIdle prints part of that queue and Flush the
 * rest, and the tests read the outcome back from the page objects. They call SetStrobe themselves
 * where the edges matter, and Send or Print where only the bytes do.
 */
#include "printer/PrinterFixture.h"

namespace {

class PrinterPortTest : public PrinterFixture {
 protected:
  size_t CountCharacters() const {
    size_t nCount = 0;
    for (const auto& pObject : m_printer.m_vectPages.at(0)) {
      nCount += dynamic_cast<const CPrinterTextObject&>(*pObject).m_vectCharacters.size();
    }
    return nCount;
  }
};

TEST_F(PrinterPortTest, TakesTheLatchedByteOnTheRisingEdgeOnly) {
  m_printer.SetData('A');
  m_printer.SetStrobe(true);
  EXPECT_FALSE(m_printer.IsBusy());
  m_printer.SetStrobe(false);
  EXPECT_TRUE(m_printer.IsBusy());
  m_printer.SetData('B');
  m_printer.SetStrobe(true);
  m_printer.SetStrobe(true);
  EXPECT_FALSE(m_printer.IsBusy());
  EXPECT_EQ(Describe(), "");
  m_printer.OnIdle(2);
  EXPECT_EQ(Describe(), "B@0,0");
}

TEST_F(PrinterPortTest, APausedPrinterIsBusyAndDeafButCanBeFlushed) {
  Send("A");
  m_printer.SetPause(true);
  EXPECT_TRUE(m_printer.IsBusy());
  Send("B");
  m_printer.SetStrobe(false);
  m_printer.OnIdle(2);
  EXPECT_EQ(Describe(), "");
  m_printer.Flush();
  EXPECT_EQ(Describe(), "A@0,0");

  m_printer.SetPause(false);
  EXPECT_FALSE(m_printer.IsBusy());
  // This strobes in what the latch still holds. A second A comes out, not a B, because SetData was
  // ignored during the pause too.
  m_printer.SetStrobe(false);
  m_printer.SetStrobe(true);
  m_printer.Flush();
  EXPECT_EQ(Describe(), "AA@0,0");
}

TEST_F(PrinterPortTest, AFullQueueIsBusyAndLosesFurtherBytes) {
  Send(Repeat("A", 1023));
  EXPECT_FALSE(m_printer.IsBusy());
  // One place of 1024 is left: A takes it and B is lost.
  Send("AB");
  EXPECT_TRUE(m_printer.IsBusy());
  m_printer.OnIdle(2);
  EXPECT_FALSE(m_printer.IsBusy());
  EXPECT_EQ(CountCharacters(), 256u);
  m_printer.Flush();
  EXPECT_EQ(CountCharacters(), 1024u);
}

TEST_F(PrinterPortTest, AProgramsResetKeepsTheJobBehindItAndTheUsersResetDoesNot) {
  Send("\33K\33L010\33c1Hello");
  m_printer.OnIdle(2);
  EXPECT_EQ(Describe(), "Hello@0,0");

  Print("\n\33J0100");
  Send("lost");
  // Drops the half-sent image and the queued bytes but keeps the line, so A lands at 0,26.
  m_printer.Reset();
  Print("A");
  EXPECT_EQ(Describe(), "Hello@0,0 A@0,26");
}

TEST_F(PrinterPortTest, InitializeForgetsPagesPaperQueueAndPause) {
  m_printer.SelectPaper(kPaperA4Portrait);
  Print("A\fB");
  Send("C");
  m_printer.SetPause(true);
  m_printer.Initialize();
  EXPECT_FALSE(m_printer.IsBusy());
  EXPECT_EQ(m_printer.GetSelectedPaper(), 2);
  Print("D");
  EXPECT_EQ(Describe(), "D@0,0");
}

}  // namespace
