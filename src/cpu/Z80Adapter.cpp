/*
 * Decodes the instruction at PC with the executor template, its operand types set to text, so that
 * the mnemonic, step flags and clocks come back through the adapter.
 */
#include "cpu/Z80Adapter.h"

#include "cpu/Z80Disassembler.h"

int CZ80Adapter::DisAssemble() {
  FormatMnemonic("???");
  SetStepExecuteOpCode(false);
  SetStepExecuteOpCode2(false);
  // This is the processor's live counter, so what it held is lost.
  SetExecClock(0);
  using Text = const char*;
  TZ80ExecutorBase<CZ80Adapter, Text, Text, Text, Text, Text> decoder(this);
  decoder.Exec_X(decoder.FetchOpCode());
  return GetExecClock();
}

void CZ80Adapter::FormatMnemonic(const char* szFormat, ...) {
  va_list args;
  va_start(args, szFormat);
  FormatMnemonicV(szFormat, args);
  va_end(args);
}

void CZ80Adapter::FetchByte(uint8_t& btData) {
  btData = ReadMemory(*RegPC());
  ++*RegPC();
}

void CZ80Adapter::FetchWord(uint16_t& wData) {
  uint8_t btLow = 0;
  uint8_t btHigh = 0;
  FetchByte(btLow);
  FetchByte(btHigh);
  wData = btHigh << 8 | btLow;
}
