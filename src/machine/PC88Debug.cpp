// Stopping and stepping a CPU. A step that has to run over something sets a temporary breakpoint
// behind it and lets the CPU run.

#include <algorithm>
#include <utility>

#include "machine/PC88.h"

void CPC88::InitializeDebug() {
  m_nDebugExecMode = kDebugNone;
  m_bDebugStopped = true;
  m_bFastROMEmulationBackup = true;
  m_wDebugPC = 0;
  m_wDebugPCNext = 0;
  m_bDebugStepExecuteOpCode = false;
  m_bDebugStepExecuteOpCode2 = false;
  m_nDebugStepMode = kTrace;
  m_wDebugPCTraceInt = 0;
  m_wDebugPCStepWait = 0;
  m_bMnemonicUpdated = true;
  DebugExecuteStepTraceAbort();
  m_setBreakPoint = {};
}

CZ80Adapter* CPC88::GetDebugAdapter() {
  return m_nDebugExecMode == kDebugMain ? CPC88Z80Main::m_pAdapter : CPC88Z80Sub::m_pAdapter;
}

std::set<uint16_t>& CPC88::GetBreakPoints() {
  return m_setBreakPoint[m_nDebugExecMode == kDebugMain ? kDebugMain : kDebugSub];
}

bool CPC88::IsBreakPoint(uint16_t wAddress) { return GetBreakPoints().contains(wAddress); }
void CPC88::RegisterBreakPoint(uint16_t wAddress) { GetBreakPoints().insert(wAddress); }
void CPC88::RemoveBreakPoint(uint16_t wAddress) { GetBreakPoints().erase(wAddress); }

void CPC88::RemoveTmpBreakPoint() {
  if (std::exchange(m_bDebugTraceIntBreakPoint, false)) {
    RemoveBreakPoint(m_wDebugPCTraceInt);
    m_bDebugTraceIntBreakPointOut = true;
  }
  if (std::exchange(m_bDebugStepWaitBreakPoint, false)) {
    RemoveBreakPoint(m_wDebugPCStepWait);
    m_bDebugStepWaitBreakPointOut = true;
  }
}

// Only what was taken out goes back: where the user's breakpoint served, the user may have removed
// it since.
void CPC88::RestoreTmpBreakPoint() {
  if (std::exchange(m_bDebugTraceIntBreakPointOut, false))
    m_bDebugTraceIntBreakPoint = InsertTmpBreakPoint(m_wDebugPCTraceInt);
  if (std::exchange(m_bDebugStepWaitBreakPointOut, false))
    m_bDebugStepWaitBreakPoint = InsertTmpBreakPoint(m_wDebugPCStepWait);
}

// Where the user has a breakpoint already, it serves, and stays the user's.
bool CPC88::InsertTmpBreakPoint(uint16_t wAddress) {
  return GetBreakPoints().insert(wAddress).second;
}

void CPC88::DebugExecuteStepTraceAbort() {
  RemoveTmpBreakPoint();
  m_bDebugTraceIntBreakPointOut = m_bDebugStepWaitBreakPointOut = false;
  m_bDebugTraceInt = false;
  m_bDebugStepWait = false;
}

void CPC88::UpdateMnemonic() {
  if (m_nDebugExecMode != kDebugNone && m_bDebugStopped) {
    CZ80Adapter* pCpu = GetDebugAdapter();
    m_wDebugPC = *pCpu->RegPC();
    pCpu->DisAssemble();
    m_wDebugPCNext = std::exchange(*pCpu->RegPC(), m_wDebugPC);
    m_bDebugStepExecuteOpCode = pCpu->IsStepExecuteOpCode();
    m_bDebugStepExecuteOpCode2 = pCpu->IsStepExecuteOpCode2();
  }
  m_bMnemonicUpdated = true;
}

void CPC88::SetDebugStop(bool bStop) {
  if (bStop && !m_bDebugStopped) DebugExecuteStepTraceAbort();
  m_bDebugStopped = bStop;
  UpdateMnemonic();
}

void CPC88::SetDebugExecMode(int nMode) {
  if (nMode == m_nDebugExecMode) return;
  // Now, while the old mode still selects the set that holds the temporary breakpoints.
  m_bDebugStopped = true;
  DebugExecuteStepTraceAbort();

  // The shortcuts would skip code that the user may want to watch.
  if (m_nDebugExecMode == kDebugNone) {
    m_bFastROMEmulationBackup = m_bFastROMEmulation;
    SetFastROMEmulation(false);
  } else if (nMode == kDebugNone) {
    SetFastROMEmulation(m_bFastROMEmulationBackup);
  }
  m_nDebugExecMode = nMode;
  SetDebugStop(true);
}

void CPC88::SetFastROMEmulation(bool bEnable) {
  m_bFastROMEmulation = bEnable;
  CPC88Z80Main::SetFastROMEmulation(bEnable);
  CPC88Z80Sub::SetFastROMEmulation(bEnable);
}

void CPC88::DebugExecute(int nClocks) {
  const uint16_t& wPC = *GetDebugAdapter()->RegPC();
  m_nLeftClock += nClocks;
  while (m_nLeftClock > 0) {
    m_nLeftClock -= StepDebuggedCpu();
    m_pOutputDebugLogCallback(kLogInstruction);
    if (!IsBreakPoint(wPC)) continue;

    const bool bBackFromInterrupt = m_bDebugTraceInt && wPC == m_wDebugPCTraceInt;
    SetDebugStop(true);
    if (bBackFromInterrupt) DebugExecuteStepTrace(m_nDebugStepMode);
    // A stopped machine is not owed the rest of its slice, which would pile up stop after stop.
    if (m_bDebugStopped) m_nLeftClock = std::min(m_nLeftClock, 0);
  }
}

void CPC88::DebugExecuteStepTrace(int nMode) {
  DebugExecuteStepTraceAbort();
  const int nInterruptsBefore = CPC88Z80Main::m_nInterruptCounter;
  const bool bWasHalting = CPC88Z80Main::m_bHalting;
  StepDebuggedCpu();
  m_pOutputDebugLogCallback(kLogInstruction);

  if (m_nDebugExecMode == kDebugMain && CPC88Z80Main::m_nInterruptCounter != nInterruptsBefore) {
    // An interrupt that ends a HALT does not come back to it, so that step is done on its return.
    if (bWasHalting) {
      RunToNextInstruction(nMode);
    } else {
      RunThroughInterrupt(nMode);
    }
    return;
  }

  const bool bRunOver = (nMode != kTrace && m_bDebugStepExecuteOpCode) ||
                        (nMode == kStep2 && m_bDebugStepExecuteOpCode2);
  if (bRunOver && *GetDebugAdapter()->RegPC() != m_wDebugPCNext) {
    RunToNextInstruction(nMode);
  } else {
    UpdateMnemonic();
  }
}

void CPC88::RunThroughInterrupt(int nMode) {
  m_bDebugTraceInt = true;
  m_wDebugPCTraceInt = m_wDebugPC;
  m_nDebugStepMode = nMode;
  m_bDebugTraceIntBreakPoint = InsertTmpBreakPoint(m_wDebugPCTraceInt);
  SetDebugStop(false);
}

void CPC88::RunToNextInstruction(int nMode) {
  m_bDebugStepWait = true;
  m_wDebugPCStepWait = m_wDebugPCNext;
  m_nDebugStepMode = nMode;
  m_bDebugStepWaitBreakPoint = InsertTmpBreakPoint(m_wDebugPCStepWait);
  SetDebugStop(false);
}
