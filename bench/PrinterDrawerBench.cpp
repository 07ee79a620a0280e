// Drawing a full page of 15 inch paper as the preview does at zoom 2, at 72 pixels to the inch.

#include <benchmark/benchmark.h>

#include <string>

#include "printer/ParallelPR201.h"
#include "printer/ui/UlvPrinterDrawer.h"
#include "toolkit/UlvHolders.h"

namespace {

constexpr int kPixelsPerInch = 72;

// The printer begins a new line by itself, and the piece is repeated until the page is full.
void DrawPage(benchmark::State& state, const std::string& strSetup, const std::string& strPiece) {
  CParallelPR201 printer;
  printer.Initialize();
  printer.Reset();
  for (std::string strBytes = strSetup; printer.m_nCurrentPage == 0; strBytes = strPiece) {
    for (const char chByte : strBytes) {
      printer.ProcessData(chByte);
    }
  }
  const double dScale = static_cast<double>(kPixelsPerInch) / printer.GetDPI();
  const CairoSurfacePtr pSurface(cairo_image_surface_create(
      CAIRO_FORMAT_RGB24, printer.m_nPaperWidth * dScale, printer.m_nPaperHeight * dScale));
  for (auto _ : state) {
    const CairoPtr pCairo(cairo_create(pSurface.get()));
    cairo_scale(pCairo.get(), dScale, dScale);
    CUlvPrinterDrawer drawer;
    drawer.DrawSprocketHoleToCairo(pCairo.get(), &printer, 0);
    drawer.DrawPrinterObjectToCairo(pCairo.get(), &printer, 0);
  }
}

constexpr char kSentence[] = "The quick brown fox jumps over the lazy dog. ";
constexpr char kKanjiSentence[] =
    ":#F|$O$A$g$C$H!\"!J@2E7!K$G$9!#";  // 今日はちょっと、（晴天）です。

BENCHMARK_CAPTURE(DrawPage, Text, "", kSentence)->Unit(benchmark::kMillisecond);
// Here the font changes with nearly every character.
BENCHMARK_CAPTURE(DrawPage, ProportionalText, "\33P", kSentence)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawPage, VerticalKanji, "\33t", kKanjiSentence)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawPage, BitImage, "\33T18", "\33U2176xyz\r\n")->Unit(benchmark::kMillisecond);

}  // namespace
