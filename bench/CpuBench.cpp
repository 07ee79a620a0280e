// The Z80 core alone, running mix.asm from plain RAM in batches of ten as the machine does.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "cpu/Z80.h"
#include "support/File.h"

namespace {

using Cpu = TZ80<1, 4096, 1>;

constexpr int kBatchSteps = 10;
// scripts/bench runs one iteration under callgrind, so that has to cover the whole mix many times.
constexpr int kBatchesPerIteration = 100'000;

std::array<uint8_t, 0x10000> abtMemory;

int ReadRam(int nAddress) { return abtMemory[nAddress]; }
void WriteRam(int nAddress, uint8_t btData) { abtMemory[nAddress] = btData; }

int64_t RunBatches() {
  int64_t nClocks = 0;
  for (int n = 0; n < kBatchesPerIteration; ++n) {
    nClocks += Cpu::ExecuteMultiOpCode(kBatchSteps);
  }
  return nClocks;
}

void CpuMix(benchmark::State& state) {
  std::vector<uint8_t> vectProgram;
  if (NFile::Read(ULVANE_Z80_PROGRAM_DIR "/mix.bin", vectProgram, abtMemory.size()) !=
      NFile::EResult::kOk) {
    return state.SkipWithError("mix.bin cannot be read");
  }
  std::ranges::copy(vectProgram, abtMemory.begin());
  Cpu cpu;
  cpu.Initialize();
  Cpu::m_arpMemRTable.fill(ReadRam);
  Cpu::m_arpMemRM1Table.fill(ReadRam);
  Cpu::m_awpMemWTable.fill(WriteRam);
  cpu.Reset();

  int64_t nClocks = 0;
  for (auto _ : state) {
    nClocks += RunBatches();
  }
  state.counters["emulated_Hz"] = benchmark::Counter(nClocks, benchmark::Counter::kIsRate);
  state.counters["z80_instructions"] = state.iterations() * kBatchesPerIteration * kBatchSteps;
}
BENCHMARK(CpuMix)->Unit(benchmark::kMillisecond);

}  // namespace
