// The idle loop: it runs the machine one short slice at a time, as often as real time allows.

#include "frontend/Pacing.h"
#include "frontend/Ulvane.h"

namespace {

constexpr int kMsPerSecond = 1000;
constexpr int kMicrosecondsPerMs = 1000;
// The clock rate is measured and shown this often. Time lost in one period is not made up for in
// the next.
constexpr uint32_t kPeriodMs = 1000;

}  // namespace

gboolean CUlvane::IdleCallback(gpointer) {
  OnIdle();
  return TRUE;
}

void CUlvane::OnIdle() {
  ReportChangedDiskFiles();
  // A dialog's own main loop calls the idle handler too.
  if (CUlvDialog::m_nModalCounter > 0) return DoSleep(1);

  m_dwExecTime2 = ReadExecTimer();
  if (CUlvFrame::IsDebugStopped()) {
    StopTones();
    FlushDebugLog();
    CPC88Z80Main::m_pParallelDevice->OnIdle(kSliceMs);
    return DoSleep(1);
  }

  const uint32_t dwRealMs = m_dwExecTime2 - m_dwExecTime1;
  const uint32_t dwEmulatedMs = m_dwExecPassCounter2 - m_dwExecPassCounter1;
  const int nSpeed = m_bBoostMode ? m_nBoostLimiter : NPacing::kRealSpeed;
  if (!NPacing::IsSliceDue(dwRealMs, dwEmulatedMs, nSpeed)) return DoSleep(1);

  if (dwRealMs >= kPeriodMs) {
    const uint32_t dwSettledMs = NPacing::GetSettledMs(dwRealMs, dwEmulatedMs, nSpeed);
    CUlvFrame::ShowFrequency(static_cast<double>(dwSettledMs) * CPC88Z80Main::m_nBaseClock /
                             dwRealMs);
    m_dwExecTime1 = m_dwExecTime2;
    m_dwExecPassCounter1 += dwSettledMs;
  }

  ExecuteSlice();
  CPC88Z80Main::m_pParallelDevice->OnIdle(kSliceMs);
  if (CUlvFrame::IsDebugStopped()) return StopTones();

  m_dwExecPassCounter2 += kSliceMs;
  StepTypedText();
  StepTones();
}

void CUlvane::ExecuteSlice() {
  // A megahertz is one clock a microsecond.
  const int nClocks = CPC88Z80Main::m_nBaseClock * kSliceMs * kMicrosecondsPerMs;
  if (!CUlvFrame::IsDebugging()) return CPC88::Execute(nClocks);

  CPC88::DebugExecute(nClocks);
  if (CPC88::m_bDebugStopped) {
    CUlvFrame::UpdateDebugWnd();
    ResetExecuteCounter();
  }
  CPC88::m_bMnemonicUpdated = true;
}

void CUlvane::ResetExecuteCounter() {
  // Waiting for the next tick makes the period start on a whole millisecond.
  m_dwExecTime1 = ReadExecTimer();
  do {
    m_dwExecTime2 = ReadExecTimer();
  } while (m_dwExecTime2 == m_dwExecTime1);
  m_dwExecTime1 = m_dwExecTime2;
  m_dwExecPassCounter1 = 0;
  m_dwExecPassCounter2 = 0;
}

uint32_t CUlvane::ReadExecTimer() {
  // By way of 64 bits, so that the count wraps after 49 days instead of overflowing.
  return static_cast<uint64_t>(g_timer_elapsed(m_pExecTimer.get(), nullptr) * kMsPerSecond);
}

void CUlvane::DoSleep(int nMs) { g_usleep(nMs * kMicrosecondsPerMs); }
