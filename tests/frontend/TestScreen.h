// A machine with a screen drawer, programmed through its ports as BASIC would.

#pragma once

#include <string>
#include <string_view>

#include "common/TestMachine.h"
#include "frontend/UlvScreenDrawer.h"
#include "frontend/UlvView.h"

class CTestScreen : public CTestMachine {
 public:
  static constexpr uint16_t kTextAddress = 0xF3C8;
  static constexpr int kRowSize = 120;
  // Attribute modes.
  static constexpr int kMonochromeText = 0;
  static constexpr int kPlainText = 1;
  static constexpr int kColorText = 2;

  // In these fonts every row of a glyph is its code, its code inverted in the option font, and 81h
  // in the hiragana font.
  CTestScreen() {
    for (int n = 0; n < CPC88Z80Main::kTextFontSize; ++n) {
      CPC88Z80Main::m_abtKanjiRom[CPC88Z80Main::kTextFontOffset + n] = n / 8;
      CPC88Z80Main::m_abtOptionFontRom[n] = ~(n / 8);
    }
    CPC88Z80Main::m_abtHiraRom.fill(0x81);
    CUlvScreenDrawer::Create(m_pc88, false);
    Start(kBasicN88V2);
  }
  ~CTestScreen() { CUlvScreenDrawer::Destroy(); }

  // Resets to a running, empty text screen without a cursor, over colour graphics.
  static void Start(EBasicMode eMode, int nAttrMode = kColorText, int nRows = 25) {
    ResetTo(eMode);
    Out(0x51, 0x00);
    for (const int nParameter : {0xCE, 0x18, nRows == 25 ? 0x6F : 0x73, 0x58, nAttrMode << 5}) {
      Out(0x50, nParameter);
    }
    Out(0x64, {kTextAddress & 0xFF, kTextAddress >> 8});
    Out(0x68, 0xE4);
    Out(0x51, {0x80, 0x20});
    for (int nRow = 0; nRow < 25; ++nRow) {
      PutText(nRow, 0, std::string(80, '\0'));
      PutPairs(nRow, {});
    }
  }

  static void PutText(int nRow, int nColumn, std::string_view strCodes) {
    for (const char chCode : strCodes) {
      Write(kTextAddress + nRow * kRowSize + nColumn++, chCode);
    }
  }

  // Column, attribute, column, attribute...; the rest of the row's pairs are (80, 00h).
  static void PutPairs(int nRow, const Bytes& vectPairs) {
    std::string strPairs(vectPairs.begin(), vectPairs.end());
    while (strPairs.size() < 40) {
      strPairs += {80, 0};
    }
    PutText(nRow, 80, strPairs);
  }

  // Stores a byte in each plane, at an offset from the start of graphic VRAM.
  static void PutPlanes(int nOffset, uint8_t btBlue, uint8_t btRed, uint8_t btGreen) {
    const int nWindow = CPC88Z80Main::m_bN80BasicMode ? 0x8000 : 0xC000;
    int nPort = 0x5C;
    for (const uint8_t btData : {btBlue, btRed, btGreen}) {
      Out(nPort++, 0);
      Write(nWindow + nOffset, btData);
    }
    Out(nPort, 0);
  }

  static void PutVABPixel(int nX, int nY, uint16_t wPixel) {
    const int nOffset = nY * 640 + nX * 2;
    Out(0xE2, 0x10);
    Out(0xE3, 0x04 | nOffset >> 15);
    Write(nOffset & 0x7FFF, wPixel);
    Write((nOffset & 0x7FFF) + 1, wPixel >> 8);
    Out(0xE2, 0x00);
  }

 private:
  CPC88 m_pc88;
};
