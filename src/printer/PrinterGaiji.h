// A user-defined character: a code and its dots. Copies share the dots, so a page keeps the shape
// it was printed with for the price of a pointer.

#pragma once

#include <memory>

#include "printer/PrinterBitmap.h"

class CPrinterGaiji final : public FPrinterBitmap {
 public:
  // Has no dots, and serves only to look a code up in a set.
  explicit CPrinterGaiji(uint16_t wCode = 0) : m_wCode(wCode) {}
  CPrinterGaiji(uint16_t wCode, int nWidth, int nHeight)
      : m_wCode(wCode), m_pPattern(std::make_shared<CDotPattern>(nWidth, nHeight)) {}

  int GetDotCX() const override { return m_pPattern->GetWidth(); }
  int GetDotCY() const override { return m_pPattern->GetHeight(); }
  int GetPixel(int nX, int nY) const override { return m_pPattern->GetPixel(nX, nY); }
  void SetPixel(int nX, int nY, unsigned int nOn) override { m_pPattern->SetPixel(nX, nY, nOn); }
  void SetColumn(int nX, std::span<const uint8_t> abtDots) { m_pPattern->SetColumn(nX, abtDots); }

  bool operator<(const CPrinterGaiji& other) const { return m_wCode < other.m_wCode; }

  uint16_t m_wCode;

 private:
  std::shared_ptr<CDotPattern> m_pPattern;
};
