// The whole machine at 4 MHz, running mix.asm in the application's slices. "speed" is emulated
// seconds for each second of the host's, and "target" the least that it should be.

#include <benchmark/benchmark.h>

#include "common/D88Builder.h"
#include "common/TestMachine.h"

namespace {

void Measure(benchmark::State& state, int nTarget) {
  CTestMachine::LoadProgram(ReadBytes(ULVANE_Z80_PROGRAM_DIR "/mix.bin"));
  CTestMachine::LoadSubProgram(ReadBytes(ULVANE_Z80_PROGRAM_DIR "/mix_disk_unit.bin"));
  for (auto _ : state) {
    CTestMachine::RunMilliseconds(1000);
  }
  state.counters["speed"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
  state.counters["target"] = nTarget;
}

void OneCpu(benchmark::State& state) {
  CTestMachine machine;
  Measure(state, 250);
}
BENCHMARK(OneCpu)->Unit(benchmark::kMillisecond);

void TwoCpus(benchmark::State& state) {
  CTestMachine machine;
  machine.InsertDisk(CD88Builder().Build());
  machine.ResetTo(kBasicN88V2, true);
  Measure(state, 100);
}
BENCHMARK(TwoCpus)->Unit(benchmark::kMillisecond);

// V1-S with the text screen on, so that there are fetch waits and the DMA stalls the CPU.
void TwoCpusWithWaits(benchmark::State& state) {
  CTestMachine machine;
  machine.InsertDisk(CD88Builder().Build());
  CPC88::m_bWaitEmulation = true;
  machine.ResetTo(kBasicN88V1);
  machine.Out(0x68, 0x84);
  machine.Out(0x51, 0x20);
  Measure(state, 80);
}
BENCHMARK(TwoCpusWithWaits)->Unit(benchmark::kMillisecond);

// Under the debugger the disk unit always runs. The program never reaches the breakpoints.
void DebuggedWith100BreakPoints(benchmark::State& state) {
  CTestMachine machine;
  CPC88::SetDebugExecMode(CPC88::kDebugMain);
  for (int n = 1; n <= 100; ++n) {
    CPC88::RegisterBreakPoint(n * 0x100);
  }
  CPC88::SetDebugStop(false);
  Measure(state, 30);
  if (CPC88::m_bDebugStopped) state.SkipWithError("a breakpoint was reached");
}
BENCHMARK(DebuggedWith100BreakPoints)->Unit(benchmark::kMillisecond);

}  // namespace
