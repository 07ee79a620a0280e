// The screen drawer at its worst: random graphics under a full screen of random text, with twenty
// attributes in every row. A redraw should take under 500 microseconds, and a latch under 20.

#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

#include "common/TestMachine.h"
#include "frontend/UlvScreenDrawer.h"
#include "frontend/UlvView.h"

namespace {

using Outputs = std::vector<std::pair<int, uint8_t>>;

void Send(const Outputs& vectOutputs) {
  for (const auto& [nPort, btData] : vectOutputs) {
    CTestMachine::Out(nPort, btData);
  }
}

void FillScreen() {
  std::minstd_rand random;
  for (uint8_t& btPixel : CPC88Z80Main::m_abtGVRamX) {
    btPixel = random() % 8;
  }
  for (uint8_t& btData : CPC88Z80Main::m_abtExRam) {
    btData = random();
  }
  uint16_t wAddress = CPC88Z80Main::m_wTVRamOfs;
  for (int nRow = 0; nRow < CUlvScreenDrawer::kTextRows; ++nRow) {
    for (int nColumn = 0; nColumn < CUlvScreenDrawer::kTextColumns; ++nColumn) {
      CTestMachine::Write(wAddress++, '!' + random() % 94);
    }
    for (int nPair = 0; nPair < 20; ++nPair) {
      constexpr uint8_t kSecretAndBlink = 0x03;
      CTestMachine::Write(wAddress++, 4 * nPair);
      CTestMachine::Write(wAddress++, random() & ~kSecretAndBlink);
    }
  }
}

// Starts 25 rows of colour text, then sends the outputs that select the mode.
void SetUp(EBasicMode eMode, const Outputs& vectMode) {
  static CPC88 pc88;
  static CTestMachine machine;
  machine.ResetTo(eMode, true);
  CUlvScreenDrawer::Create(pc88, false);
  Send({{0x51, 0x00}, {0x50, 0xCE}, {0x50, 0x98}, {0x50, 0x6F}, {0x50, 0x58}, {0x50, 0x53}});
  Send({{0x68, 0xE4}, {0x51, 0x20}});
  Send(vectMode);
  FillScreen();
}

// A frame in which everything has changed.
void Redraw(benchmark::State& state, EBasicMode eMode, const Outputs& vectMode) {
  SetUp(eMode, vectMode);
  for (auto _ : state) {
    CPC88Z80Main::m_bGVRamUpdate = CPC88Z80Main::m_bPaletteUpdate = true;
    CPC88Z80Main::m_bVABUpdate = true;
    CUlvView::UpdateFrame();
  }
}

void LatchUnchanged(benchmark::State& state) {
  SetUp(kBasicN88V2, {});
  // The first frame ends in an attribute that the second starts with.
  CUlvScreenDrawer::RatchText();
  CUlvScreenDrawer::RatchText();
  for (auto _ : state) {
    if (CUlvScreenDrawer::RatchText()) state.SkipWithError("the screen changed");
  }
}

constexpr auto kUnit = benchmark::kMicrosecond;
BENCHMARK_CAPTURE(Redraw, Color640, kBasicN88V2, {{0x31, 0x19}})->Unit(kUnit);
BENCHMARK_CAPTURE(Redraw, Color640Width40, kBasicN88V2, {{0x31, 0x19}, {0x30, 0x00}})->Unit(kUnit);
BENCHMARK_CAPTURE(Redraw, GraphicsOff, kBasicN88V2, {{0x31, 0x11}})->Unit(kUnit);
BENCHMARK_CAPTURE(Redraw, Monochrome200, kBasicN88V2, {{0x31, 0x09}})->Unit(kUnit);
BENCHMARK_CAPTURE(Redraw, Monochrome400, kBasicN88V2, {{0x31, 0x08}})->Unit(kUnit);
BENCHMARK_CAPTURE(Redraw, N80V1Color320, kBasicN80V1, {{0x31, 0x18}})->Unit(kUnit);
BENCHMARK_CAPTURE(Redraw, N80V2Color320, kBasicN80V2, {{0x31, 0x1C}})->Unit(kUnit);
BENCHMARK_CAPTURE(Redraw, N80V2Monochrome320, kBasicN80V2, {{0x31, 0x0C}})->Unit(kUnit);
BENCHMARK_CAPTURE(Redraw, N80V2TextBehind, kBasicN80V2, {{0x31, 0x1C}, {0x33, 0x88}})->Unit(kUnit);
BENCHMARK_CAPTURE(Redraw, VideoArtBoard, kBasicN88V2, {{0xB4, 0x41}})->Unit(kUnit);
BENCHMARK(LatchUnchanged)->Unit(kUnit);

}  // namespace
