/*
 * Builds one page in memory, as a PDF drawn by CUlvPrinterDrawer or as text that it extracts, and
 * then puts the finished bytes in the file. The file is replaced only after the page has been
 * built without an error, so a failure before that leaves an existing file as it was. Both
 * functions report any failure simply as false.
 */
#include "printer/ui/UlvPrinterExport.h"

#include <cairo-pdf.h>

#include "printer/ui/UlvPrinterDrawer.h"
#include "support/File.h"
#include "toolkit/UlvHolders.h"
#include "toolkit/UlvUtility.h"

namespace NUlvPrinterExport {
namespace {

// cairo may deliver the PDF in many pieces, so each call appends to the string.
cairo_status_t AppendBytes(void* pstrPdf, const unsigned char* pbtData, unsigned nSize) {
  static_cast<std::string*>(pstrPdf)->append(pbtData, pbtData + nSize);
  return CAIRO_STATUS_SUCCESS;
}

// One character at a time, since a conversion that meets an unassigned code gives nothing at all.
std::string ConvertToUTF8(const std::string& strSJIS) {
  std::string strText;
  for (size_t nAt = 0; nAt < strSJIS.size();) {
    // If a lead byte is the last byte, substr gives just that one and the loop ends.
    const size_t nSize = NUlvUtility::IsSJISLeadByte(strSJIS[nAt]) ? 2 : 1;
    const std::string strCharacter = NUlvUtility::ConvSJIStoUTF8(strSJIS.substr(nAt, nSize));
    strText += strCharacter.empty() ? "\u3000" : strCharacter;
    nAt += nSize;
  }
  return strText;
}

}  // namespace

bool WritePdf(const CParallelPrinter& printer, int nPage, const SPdfOptions& options,
              const std::string& fstrPath) {
  // Each zoom step doubles the dots per inch and so halves the sheet: 1440 dots at 180 per inch
  // are 8 inches wide, and 4 inches with nZoomOut 1.
  const double dDotsPerInch = printer.GetDPI() << options.nZoomOut;
  const double dWidth = printer.m_nPaperWidth * CParallelPrinter::kPointsPerInch / dDotsPerInch;
  const double dHeight = printer.m_nPaperHeight * CParallelPrinter::kPointsPerInch / dDotsPerInch;
  // The surface writes into this string until it is finished, so the string is declared first and
  // outlives it.
  std::string strPdf;
  const CairoSurfacePtr pSurface(
      cairo_pdf_surface_create_for_stream(AppendBytes, &strPdf, dWidth, dHeight));
  const CairoPtr pCairo(cairo_create(pSurface.get()));
  // From here on one unit is one printer dot, as the drawer expects.
  cairo_scale(pCairo.get(), dWidth / printer.m_nPaperWidth, dHeight / printer.m_nPaperHeight);

  CUlvPrinterDrawer drawer;
  if (options.bBorder) drawer.DrawPaperBorderToCairo(pCairo.get(), &printer, nPage);
  if (options.bSprocketHoles) drawer.DrawSprocketHoleToCairo(pCairo.get(), &printer, nPage);
  drawer.DrawPrinterObjectToCairo(pCairo.get(), &printer, nPage);

  // cairo tells of a failure only through a status, and embeds the fonts only now.
  cairo_surface_finish(pSurface.get());
  return cairo_status(pCairo.get()) == CAIRO_STATUS_SUCCESS &&
         cairo_surface_status(pSurface.get()) == CAIRO_STATUS_SUCCESS &&
         NFile::Replace(fstrPath, strPdf) == NFile::EResult::kOk;
}

bool WriteText(const CParallelPrinter& printer, int nPage, const std::string& fstrPath) {
  std::string strSJIS;
  CUlvPrinterDrawer().ExtractText(&printer, nPage, strSJIS, true);
  const std::string strText = NUlvUtility::ConvUTF8toLOC(ConvertToUTF8(strSJIS));
  // A page without text gives an empty file and counts as success; text that converts to nothing
  // is a failure.
  if (strText.empty() && !strSJIS.empty()) return false;
  return NFile::Replace(fstrPath, strText) == NFile::EResult::kOk;
}

}  // namespace NUlvPrinterExport
