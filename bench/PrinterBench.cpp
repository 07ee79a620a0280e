// The PC-PR201's interpreter, fed through its port. Each job runs at several sizes: the time is
// linear in the input when the bytes per second stay level.

#include <benchmark/benchmark.h>

#include <string>

#include "printer/ParallelPR201.h"

namespace {

// Prints the setup and then the piece, as many times as the benchmark's argument says.
void Print(benchmark::State& state, const std::string& strSetup, const std::string& strPiece) {
  std::string strJob = strSetup;
  for (int nCount = 0; nCount < state.range(0); ++nCount) {
    strJob += strPiece;
  }
  CParallelPR201 printer;
  for (auto _ : state) {
    printer.Initialize();
    printer.Reset();
    for (const char chByte : strJob) {
      if (printer.IsBusy()) printer.OnIdle(2);
      printer.SetData(chByte);
      printer.SetStrobe(false);
      printer.SetStrobe(true);
    }
    printer.Flush();
  }
  state.SetBytesProcessed(state.iterations() * strJob.size());
  state.SetComplexityN(strJob.size());
}

BENCHMARK_CAPTURE(Print, LinesOfText, "", std::string(78, 'A') + "\r\n")
    ->Range(512, 32768)
    ->Complexity(benchmark::oN);

// One column at a time, up to the full 2176 of a line.
BENCHMARK_CAPTURE(Print, StripsSideways, "", "\33J0001xyz")
    ->DenseRange(544, 2176, 544)
    ->Complexity(benchmark::oN);

// Strips of 16 dots across the whole platen, up to the 110 that fill a page.
BENCHMARK_CAPTURE(Print, StripsDownwards, "\33T12",
                  "\33I2176" + std::string(2 * 2176, 'x') + "\r\n")
    ->DenseRange(22, 110, 22)
    ->Complexity(benchmark::oN);

}  // namespace
