// The adapter of one TZ80 instantiation. The processor's virtual operations are called on its
// object, so that the board's overrides run.

#pragma once

#include "cpu/Z80Adapter.h"
#include "cpu/Z80Executor.h"

template <typename TCpu>
class TZ80Adapter : public CZ80Adapter {
 public:
  explicit TZ80Adapter(TCpu* pZ80) : m_pZ80(pZ80) {}

  void Initialize() override { m_pZ80->Initialize(); }
  void Reset() override { m_pZ80->Reset(); }

  int ReadMemory(int nAddress) override { return Executor::Read(nAddress); }
  void WriteMemory(int nAddress, uint8_t btData) override { Executor::Write(nAddress, btData); }
  int ReadMemoryM1(int nAddress) override { return Executor::ReadM1(nAddress); }
  int ReadIO(int nPort) override { return Executor::In(nPort); }
  void WriteIO(int nPort, uint8_t btData) override { Executor::Out(nPort, btData); }

  // The register is static, so the pointer stays good however long it is held, and a write through
  // it changes the running processor.
  uint16_t* RegAF() override { return &TCpu::m_regpAF; }
  uint16_t* RegAF2() override { return &TCpu::m_regpAF2; }
  uint16_t* RegBC() override { return &TCpu::m_regpBC; }
  uint16_t* RegBC2() override { return &TCpu::m_regpBC2; }
  uint16_t* RegDE() override { return &TCpu::m_regpDE; }
  uint16_t* RegDE2() override { return &TCpu::m_regpDE2; }
  uint16_t* RegHL() override { return &TCpu::m_regpHL; }
  uint16_t* RegHL2() override { return &TCpu::m_regpHL2; }
  uint16_t* RegIX() override { return &TCpu::m_regpIX; }
  uint16_t* RegIY() override { return &TCpu::m_regpIY; }
  uint16_t* RegSP() override { return &TCpu::m_regpSP; }
  uint16_t* RegPC() override { return &TCpu::m_regpPC; }
  uint8_t GetRegI() override { return Executor::I(); }
  void SetRegI(uint8_t btValue) override { Executor::I() = btValue; }
  uint8_t GetRegR() override { return Executor::GetR(); }
  void SetRegR(uint8_t btValue) override { Executor::SetR(btValue); }
  void IncRegR() override { ++Executor::RefreshCounter(); }

  int GetInterruptMode() override { return TCpu::m_nInterruptMode; }
  void SetInterruptMode(int nMode) override { TCpu::m_nInterruptMode = nMode; }
  bool IsEnableInterrupt() override { return TCpu::m_bEnableInterrupt; }
  // Changes IFF1 at once; the reserve flag instead becomes IFF1 as the next instruction starts.
  void SetEnableInterrupt(bool bEnable) override { TCpu::m_bEnableInterrupt = bEnable; }
  bool IsEnableInterrupt2() override { return TCpu::m_bEnableInterrupt2; }
  void SetEnableInterrupt2(bool bEnable) override { TCpu::m_bEnableInterrupt2 = bEnable; }
  bool IsEnableInterruptReserve() override { return TCpu::m_bEnableInterruptReserve; }
  void SetEnableInterruptReserve(bool bEnable) override {
    TCpu::m_bEnableInterruptReserve = bEnable;
  }
  bool IsHalting() override { return TCpu::m_bHalting; }
  void SetHalting(bool bHalting) override { TCpu::m_bHalting = bHalting; }

  int DoInterrupt(uint8_t btVector) override { return m_pZ80->DoInterrupt(btVector); }
  int DoNMInterrupt() override { return m_pZ80->DoNMInterrupt(); }
  void FinishInterrupt() override { m_pZ80->FinishInterrupt(); }
  void FinishNMInterrupt() override { m_pZ80->FinishNMInterrupt(); }
  void ProcessHALT() override { m_pZ80->ProcessHALT(); }

  int GetExecClock() override { return TCpu::m_nExecClock; }
  void SetExecClock(int nClocks) override { TCpu::m_nExecClock = nClocks; }
  void AddExecClock(int nClocks) override { TCpu::m_nExecClock += nClocks; }
  int ExecuteOneOpCode() override { return TCpu::ExecuteOneOpCode(); }

  // This is the processor's one static buffer, so a caller that keeps the text has to copy it
  // before the next disassembly.
  const char* GetMnemonic() const override { return TCpu::m_szMnemonic; }
  bool IsStepExecuteOpCode() override { return TCpu::m_bStepExecuteOpCode; }
  void SetStepExecuteOpCode(bool bStep) override { TCpu::m_bStepExecuteOpCode = bStep; }
  bool IsStepExecuteOpCode2() override { return TCpu::m_bStepExecuteOpCode2; }
  void SetStepExecuteOpCode2(bool bStep) override { TCpu::m_bStepExecuteOpCode2 = bStep; }
  void FormatMnemonicV(const char* szFormat, va_list args) override {
    m_pZ80->FormatMnemonicV(szFormat, args);
  }

 private:
  using Executor = TZ80ExecutorBase2<TCpu>;

  // Never deleted here, so the object has to outlive the adapter.
  TCpu* const m_pZ80;
};
