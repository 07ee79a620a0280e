// Writing one printed page to a file. When that fails, a file that had the name stays as it was.

#pragma once

#include <string>

#include "printer/ParallelPrinter.h"

namespace NUlvPrinterExport {

struct SPdfOptions {
  int nZoomOut = 0;  // how many times the page's width and height are halved
  bool bBorder = false;
  bool bSprocketHoles = false;
};

[[nodiscard]] bool WritePdf(const CParallelPrinter& printer, int nPage, const SPdfOptions& options,
                            const std::string& fstrPath);

// In the locale's encoding, with CR LF line ends; it fails if that encoding cannot hold the text.
// A code to which no character is assigned becomes a full-width space.
[[nodiscard]] bool WriteText(const CParallelPrinter& printer, int nPage,
                             const std::string& fstrPath);

}  // namespace NUlvPrinterExport
