// The bodies of TZ80's operations. Only the source files that instantiate a processor include this.

#pragma once

#include <cstdio>

#include "cpu/Z80.h"
#include "cpu/Z80AdapterTemplate.h"
#include "cpu/Z80Executor.h"

// Drives a processor through the static functions of TZ80ExecutorBase2: sets up and resets its
// state, runs it step by step and formats mnemonic text. The executor reaches registers, clock and
// tables through the class and not through an object, so objects of one instantiation share them.
// Initialize has to come before the first step, as it fills the table of handlers that
// ExecuteInstruction calls through. Each step first tests for an interrupt, and its clocks gather
// in m_nExecClock.
template <int kInstance, int kBytesPerPage, int kVariant>
TZ80<kInstance, kBytesPerPage, kVariant>::TZ80()
    : m_pOwnAdapter(std::make_unique<TZ80Adapter<TZ80>>(this)) {
  m_pThis = this;
  m_pAdapter = m_pOwnAdapter.get();
}

template <int kInstance, int kBytesPerPage, int kVariant>
TZ80<kInstance, kBytesPerPage, kVariant>::~TZ80() {
  // Clears the pointer only if it would dangle; an adapter that has since replaced this object's
  // own stays in place.
  if (m_pAdapter == m_pOwnAdapter.get()) m_pAdapter = nullptr;
}

template <int kInstance, int kBytesPerPage, int kVariant>
void TZ80<kInstance, kBytesPerPage, kVariant>::Initialize() {
  CZ80Data::Initialize();
  TZ80ExecutorBase2<TZ80>::Initialize();
}

template <int kInstance, int kBytesPerPage, int kVariant>
void TZ80<kInstance, kBytesPerPage, kVariant>::Reset() {
  m_regpAF = m_regpBC = m_regpDE = m_regpHL = 0;
  m_regpAF2 = m_regpBC2 = m_regpDE2 = m_regpHL2 = 0;
  m_regpIX = m_regpIY = m_regpSP = m_regpPC = m_regpIR = 0;
  m_btR2 = 0;
  m_bEnableInterrupt = m_bEnableInterrupt2 = m_bEnableInterruptReserve = m_bHalting = false;
  m_nInterruptMode = 0;
  // Drops a request that was still waiting to be accepted.
  m_nIntVect = kNoInterrupt;
  // A run of prefixes that a step cut is not taken up again.
  TZ80ExecutorBase2<TZ80>::m_nOpCode = TZ80ExecutorBase2<TZ80>::kNoOpCode;
}

template <int kInstance, int kBytesPerPage, int kVariant>
int TZ80<kInstance, kBytesPerPage, kVariant>::DoInterrupt(uint8_t btVector) {
  return TZ80ExecutorBase2<TZ80>::DoInterrupt(btVector);
}

template <int kInstance, int kBytesPerPage, int kVariant>
int TZ80<kInstance, kBytesPerPage, kVariant>::DoNMInterrupt() {
  return TZ80ExecutorBase2<TZ80>::DoNMInterrupt();
}

template <int kInstance, int kBytesPerPage, int kVariant>
int TZ80<kInstance, kBytesPerPage, kVariant>::ExecuteOneOpCode() {
  if (TZ80ExecutorBase2<TZ80>::IsInterruptDue()) [[unlikely]] {
    // DoInterrupt puts m_nExecClock back as it was and returns its own clocks, so the result has
    // to be stored here. Accepting takes the whole step; no instruction runs in it.
    m_nExecClock = m_pThis->DoInterrupt(m_nIntVect);
  } else {
    m_nExecClock = 0;
    TZ80ExecutorBase2<TZ80>::ExecuteInstruction();
  }
  return m_nExecClock;
}

template <int kInstance, int kBytesPerPage, int kVariant>
int TZ80<kInstance, kBytesPerPage, kVariant>::ExecuteMultiOpCode(int nSteps) {
  m_nExecClock = 0;
  // A count of 0 or less still runs one step. An accepted interrupt uses up a step, so 3 steps may
  // be one interrupt and two instructions.
  for (nSteps = std::max(nSteps, 1); nSteps > 0; --nSteps) {
    if (TZ80ExecutorBase2<TZ80>::IsInterruptDue()) [[unlikely]] {
      m_nExecClock += m_pThis->DoInterrupt(m_nIntVect);
    } else {
      TZ80ExecutorBase2<TZ80>::ExecuteInstruction();
    }
  }
  return m_nExecClock;
}

template <int kInstance, int kBytesPerPage, int kVariant>
void TZ80<kInstance, kBytesPerPage, kVariant>::FormatMnemonicV(const char* szFormat, va_list args) {
  // Text too long for the buffer is cut, and still ends in a null.
  std::vsnprintf(m_szMnemonic, sizeof m_szMnemonic, szFormat, args);
}

template <int kInstance, int kBytesPerPage, int kVariant>
void TZ80<kInstance, kBytesPerPage, kVariant>::FormatMnemonic(const char* szFormat, ...) {
  va_list args;
  va_start(args, szFormat);
  m_pThis->FormatMnemonicV(szFormat, args);
  va_end(args);
}
