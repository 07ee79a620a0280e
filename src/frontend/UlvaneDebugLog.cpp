// The execution log: a line for each event, and between them the debugged CPU's program counter at
// every instruction, eight to a line.

#include <utility>

#include "frontend/Ulvane.h"

namespace {

constexpr int kCountersPerLine = 8;

void ReportLogFailure() {
  CUlvane::ReportFailure("cannot write " + CUlvane::m_fstrDebugLogFileName);
}

// A stream remembers its first failure, so a full disk is reported once and not for every
// instruction.
template <typename TWrite>
void WriteChecked(std::FILE* pLog, TWrite write) {
  const bool bFailedBefore = std::ferror(pLog);
  write();
  if (!bFailedBefore && std::ferror(pLog)) ReportLogFailure();
}

void WriteEventLine(std::FILE* pLog, int nEvent) {
  const char* pszCpu = CPC88::m_nDebugExecMode == CPC88::kDebugMain ? "Main" : "Sub";
  switch (nEvent) {
    case CPC88::kLogStart:
      std::fprintf(pLog, "Log Start(%s)\n", pszCpu);
      break;
    case CPC88::kLogEnd:
      std::fputs("Log End\n\n", pLog);
      std::fflush(pLog);
      break;
    case CPC88::kLogChangeCpu:
      std::fprintf(pLog, "Change CPU(%s)\n", pszCpu);
      break;
    case CPC88::kLogReset:
      std::fputs("Reset\n", pLog);
      break;
    case CPC88::kLogMemoryImage:
      std::fputs("Read Memory Image\n", pLog);
      break;
  }
}

}  // namespace

bool CUlvane::StartDebugLog() {
  if (m_pfDebugLog) return false;
  m_pfDebugLog.reset(std::fopen(m_fstrDebugLogFileName.c_str(), "a"));
  if (!m_pfDebugLog) {
    ReportLogFailure();
    return false;
  }
  m_nDebugLogCol = 0;
  OutputDebugLog(CPC88::kLogStart);
  return true;
}

bool CUlvane::EndDebugLog() {
  if (!m_pfDebugLog) return false;
  if (CPC88::m_nDebugExecMode != CPC88::kDebugNone) OutputDebugLog(CPC88::kLogEnd);
  const bool bFailedBefore = std::ferror(m_pfDebugLog.get());
  if (std::fclose(m_pfDebugLog.release()) != 0 && !bFailedBefore) ReportLogFailure();
  return true;
}

void CUlvane::OutputDebugLog(int nEvent) {
  std::FILE* pLog = m_pfDebugLog.get();
  if (!pLog) return;
  WriteChecked(pLog, [pLog, nEvent] {
    if (nEvent != CPC88::kLogInstruction) {
      if (std::exchange(m_nDebugLogCol, 0) > 0) std::fputc('\n', pLog);
      WriteEventLine(pLog, nEvent);
      if (nEvent == CPC88::kLogEnd) return;
    }
    if (m_nDebugLogCol > 0) std::fputc(' ', pLog);
    std::fprintf(pLog, "0%04XH", *CPC88::GetDebugAdapter()->RegPC());
    m_nDebugLogCol = (m_nDebugLogCol + 1) % kCountersPerLine;
    if (m_nDebugLogCol == 0) std::fputc('\n', pLog);
  });
}

void CUlvane::FlushDebugLog() {
  std::FILE* pLog = m_pfDebugLog.get();
  if (pLog) WriteChecked(pLog, [pLog] { std::fflush(pLog); });
}
