// A view of one Z80 that does not say which, for the debugger and the disassembler. It acts on the
// live processor: memory and ports are reached through the handlers in use, side effects and all.

#pragma once

#include <cstdarg>
#include <cstdint>

class CZ80Adapter {
 public:
  virtual ~CZ80Adapter() = default;

  virtual void Initialize() = 0;
  virtual void Reset() = 0;

  // Addresses wrap at 16 bits and ports at 8.
  virtual int ReadMemory(int nAddress) = 0;
  virtual void WriteMemory(int nAddress, uint8_t btData) = 0;
  virtual int ReadMemoryM1(int nAddress) = 0;
  virtual int ReadIO(int nPort) = 0;
  virtual void WriteIO(int nPort, uint8_t btData) = 0;

  virtual uint16_t* RegAF() = 0;
  virtual uint16_t* RegAF2() = 0;
  virtual uint16_t* RegBC() = 0;
  virtual uint16_t* RegBC2() = 0;
  virtual uint16_t* RegDE() = 0;
  virtual uint16_t* RegDE2() = 0;
  virtual uint16_t* RegHL() = 0;
  virtual uint16_t* RegHL2() = 0;
  virtual uint16_t* RegIX() = 0;
  virtual uint16_t* RegIY() = 0;
  virtual uint16_t* RegSP() = 0;
  virtual uint16_t* RegPC() = 0;
  virtual uint8_t GetRegI() = 0;
  virtual void SetRegI(uint8_t btValue) = 0;
  virtual uint8_t GetRegR() = 0;
  virtual void SetRegR(uint8_t btValue) = 0;
  virtual void IncRegR() = 0;

  virtual int GetInterruptMode() = 0;
  virtual void SetInterruptMode(int nMode) = 0;
  virtual bool IsEnableInterrupt() = 0;
  virtual void SetEnableInterrupt(bool bEnable) = 0;
  virtual bool IsEnableInterrupt2() = 0;
  virtual void SetEnableInterrupt2(bool bEnable) = 0;
  virtual bool IsEnableInterruptReserve() = 0;
  virtual void SetEnableInterruptReserve(bool bEnable) = 0;
  virtual bool IsHalting() = 0;
  virtual void SetHalting(bool bHalting) = 0;

  virtual int DoInterrupt(uint8_t btVector) = 0;
  virtual int DoNMInterrupt() = 0;
  virtual void FinishInterrupt() = 0;
  virtual void FinishNMInterrupt() = 0;
  virtual void ProcessHALT() = 0;

  virtual int GetExecClock() = 0;
  virtual void SetExecClock(int nClocks) = 0;
  virtual void AddExecClock(int nClocks) = 0;
  virtual int ExecuteOneOpCode() = 0;

  virtual const char* GetMnemonic() const = 0;
  // The instruction last disassembled reaches the next address only later: a call, a restart, DJNZ,
  // HALT or a block repeat.
  virtual bool IsStepExecuteOpCode() = 0;
  virtual void SetStepExecuteOpCode(bool bStep) = 0;
  // It is a conditional jump.
  virtual bool IsStepExecuteOpCode2() = 0;
  virtual void SetStepExecuteOpCode2(bool bStep) = 0;
  virtual void FormatMnemonicV(const char* szFormat, va_list args) = 0;

  // Sets the mnemonic and the step flags for what PC points to, and returns its clocks (with any
  // condition not met). This moves the real PC on, so callers save and restore it.
  int DisAssemble();
  [[gnu::format(printf, 2, 3)]] void FormatMnemonic(const char* szFormat, ...);
  // Ordinary reads at PC, which moves past them.
  void FetchByte(uint8_t& btData);
  void FetchWord(uint16_t& wData);
};
