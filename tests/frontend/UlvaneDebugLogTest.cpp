/*
 * Runs a machine full of NOPs one instruction at a time and compares the text that the debug log
 * leaves in a temporary file, or the message on stderr when the log can't be written. The fixture
 * points the log at that file and connects the machine's log callback before anything is traced.
 * Both settings are static members, so each test acts on one shared log.
 */
#include <gtest/gtest.h>

#include "common/TestMachine.h"
#include "frontend/Ulvane.h"

namespace {

class DebugLogTest : public testing::Test, public CTestMachine {
 protected:
  DebugLogTest() {
    CUlvane::m_fstrDebugLogFileName = m_folder.Path("Debug.log");
    CPC88::m_pOutputDebugLogCallback = CUlvane::OutputDebugLog;
    // The sub CPU jumps to itself at address 0, which is why its log lines read 00000H however
    // long the main CPU has run.
    LoadSubProgram({0x18, 0xFE});  // JR $
    CPC88::SetDebugExecMode(CPC88::kDebugMain);
  }

  // The main ROM is all NOPs.
  static void Trace(int nInstructions) {
    while (nInstructions-- > 0) {
      CPC88::DebugExecuteStepTrace(CPC88::kTrace);
    }
  }

  CTempFolder m_folder;
};

TEST_F(DebugLogTest, AppendsEventsAndProgramCounters) {
  WriteText(CUlvane::m_fstrDebugLogFileName, "earlier\n");
  Trace(3);
  EXPECT_FALSE(CUlvane::EndDebugLog());
  EXPECT_TRUE(CUlvane::StartDebugLog());
  EXPECT_FALSE(CUlvane::StartDebugLog());
  // The start wrote 00003H, so seven more steps fill the line of eight at 0000AH. Each event then
  // begins a new line and repeats the current address.
  Trace(7);
  CUlvane::OutputDebugLog(CPC88::kLogMemoryImage);
  Trace(8);
  CUlvane::OutputDebugLog(CPC88::kLogReset);
  CPC88::SetDebugExecMode(CPC88::kDebugSub);
  CUlvane::OutputDebugLog(CPC88::kLogChangeCpu);
  EXPECT_TRUE(CUlvane::EndDebugLog());

  // With kDebugNone the heading still says Sub, and ending the log adds no Log End.
  CPC88::SetDebugExecMode(CPC88::kDebugNone);
  CUlvane::StartDebugLog();
  CUlvane::EndDebugLog();
  EXPECT_EQ(ReadText(CUlvane::m_fstrDebugLogFileName),
            "earlier\n"
            "Log Start(Main)\n"
            "00003H 00004H 00005H 00006H 00007H 00008H 00009H 0000AH\n"
            "Read Memory Image\n"
            "0000AH 0000BH 0000CH 0000DH 0000EH 0000FH 00010H 00011H\n"
            "00012H\n"
            "Reset\n"
            "00012H\n"
            "Change CPU(Sub)\n"
            "00000H\n"
            "Log End\n"
            "\n"
            "Log Start(Sub)\n"
            "00000H");
}

TEST_F(DebugLogTest, ALogThatCannotBeWrittenIsReportedOnce) {
  const auto logAndReport = [](const std::string& fstrPath, int nInstructions, bool bFlush) {
    CUlvane::m_fstrDebugLogFileName = fstrPath;
    testing::internal::CaptureStderr();
    CUlvane::StartDebugLog();
    Trace(nInstructions);
    if (bFlush) CUlvane::FlushDebugLog();
    if (!bFlush) CUlvane::EndDebugLog();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ulvane: cannot write " + fstrPath + "\n");
  };
  logAndReport(m_folder.Path("missing/Debug.log"), 1, false);
  // Opening /dev/full succeeds and writing to it fails. One step can wait in a buffer until the
  // close, 3000 steps of about seven characters overrun an ordinary buffer midway, and the last
  // case fails at the flush.
  logAndReport("/dev/full", 1, false);
  logAndReport("/dev/full", 3000, false);
  logAndReport("/dev/full", 1, true);
}

}  // namespace
