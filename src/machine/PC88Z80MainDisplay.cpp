// The ports that decide what the screen shows: display modes, layers, the palette, the CRT
// controller with its DMA channel, and the video art board.

#include "machine/PC88Crtc.h"
#include "machine/PC88Z80Main.h"

namespace {

// Port 31h.
constexpr uint8_t k200Lines = 0x01;
constexpr uint8_t kAllRam = 0x02;
constexpr uint8_t kNBasicRom = 0x04;
constexpr uint8_t kGraphicsOn = 0x08;
constexpr uint8_t kColor = 0x10;

// Port 31h in the N80 modes. The two ROMs use its mode bits the opposite way round.
constexpr uint8_t kN80V1Color = 0x04;
constexpr uint8_t kN80V1Dots320 = 0x10;
constexpr uint8_t kN80V2Dots320 = 0x04;
constexpr uint8_t kN80V2Color = 0x10;
constexpr int kN80ColorShift = 5;

// Ports 52h to 5Bh.
constexpr int kPortBackground = 0x52;
constexpr int kBackgroundShift = 4;
constexpr uint8_t kHideText = 0x01;
constexpr int kFirstPalettePort = 0x54;
constexpr uint8_t kAnalogGreen = 0x40;
constexpr uint8_t kAnalogBackground = 0x80;

// A palette entry.
constexpr int kBlue = 0007;
constexpr int kRed = 0070;
constexpr int kGreen = 0700;
constexpr int kGreenShift = 6;

// Port 68h: channel 2 is enabled and reloads itself at the end of each frame.
constexpr uint8_t kTextDmaRunning = 0x84;

constexpr uint8_t kVABDisplay = 0x40;

constexpr uint16_t kTextVRamStartN = 0xF300;
constexpr uint16_t kTextVRamStart = 0xF3C8;
constexpr int kAVCAtReset = 2;

int GetDigitalColor(int nColor) {
  return (nColor & 1 ? kBlue : 0) | (nColor & 2 ? kRed : 0) | (nColor & 4 ? kGreen : 0);
}

// Nine bits do not fit one write: it carries either the green, or the blue and the red.
void SetAnalogColor(int& nEntry, uint8_t btData) {
  if (btData & kAnalogGreen) {
    nEntry = (nEntry & ~kGreen) | (btData << kGreenShift & kGreen);
  } else {
    nEntry = (nEntry & kGreen) | (btData & (kBlue | kRed));
  }
}

}  // namespace

void CPC88Z80Main::ResetDisplay() {
  m_wTVRamOfs = m_nBasicMode == kBasicN ? kTextVRamStartN : kTextVRamStart;
  m_bDMAWriteFF_64 = false;
  m_bTVRamOverlayDisable = false;
  m_bHiraMode = false;
  m_bTextPriority = false;

  m_bGraphicDisplayEnable = true;
  m_bGraphicDisplay200Line = m_nBasicMode != kBasicN;
  m_bGraphicDisplay320Line = false;
  m_bGraphicDisplayColor = true;
  m_bGraphicDisplayAnalog = m_nBasicMode == kBasicN88V2;
  m_bGraphicPriority = false;
  m_abGVRamOverlayDisable.fill(false);
  for (int nEntry = 0; nEntry < kBackgroundEntry; ++nEntry) {
    m_anColorPalette[nEntry] = GetDigitalColor(nEntry);
  }
  m_anColorPalette[kBackgroundEntry] = 0;
  m_nAVC = kAVCAtReset;
  m_btVABMode1 = 0;
  m_btVABMode2 = 0;

  m_bTVRamUpdate = true;
  m_bGVRamUpdate = true;
  m_bPaletteUpdate = true;
  m_bVABUpdate = true;
}

void CPC88Z80Main::WriteIO_31(int, uint8_t btData) {
  m_bGVRamUpdate |= Change(m_bGraphicDisplay200Line, btData & k200Lines);
  m_bGVRamUpdate |= Change(m_bGraphicDisplayEnable, btData & kGraphicsOn);
  m_bGVRamUpdate |= Change(m_bGraphicDisplayColor, btData & kColor);
  MemBankRomRamMode(btData & kAllRam, btData & kNBasicRom);
  CPC88Crtc::SetGraphicDisplayEnable(m_bGraphicDisplayEnable);
}

void CPC88Z80Main::WriteIO_31_N80(int, uint8_t btData) {
  const bool bV2 = m_bN80V2BasicRomMode;
  const bool bEnable = btData & kGraphicsOn;

  bool bNewPalette = Change(m_bN80GraphicColorMode, btData & (bV2 ? kN80V2Color : kN80V1Color));
  bNewPalette |= Change(m_bGraphicDisplay320Line, btData & (bV2 ? kN80V2Dots320 : kN80V1Dots320));
  bNewPalette |= Change(m_btN80GraphicPalette, btData >> kN80ColorShift);
  if (bNewPalette) SetN80Palette();

  if (bNewPalette || bEnable != m_bGraphicDisplayEnable ||
      static_cast<bool>(btData & kColor) != m_bGraphicDisplayColor) {
    m_bGVRamUpdate = true;
    m_bGraphicDisplayEnable = bEnable;
    CPC88Crtc::SetGraphicDisplayEnable(bEnable);
    m_bGraphicDisplayColor = btData & (bV2 ? kN80V2Color : kN80V1Color | kN80V1Dots320);
  }
  MemBankRomRamMode_N80(btData & kAllRam, btData & kNBasicRom);
}

// The older models have no palette but a few fixed sets of colours, of which one is the program's
// choice. The palette is set up to imitate them.
void CPC88Z80Main::SetN80Palette() {
  const auto Fill = [](const std::array<int, 4>& anColors) {
    for (int nEntry = 0; nEntry < kBackgroundEntry; ++nEntry) {
      WriteIO_54_5B(kFirstPalettePort + nEntry, anColors[nEntry % anColors.size()]);
    }
  };
  const int nChosen = m_btN80GraphicPalette;
  if (!m_bN80V2BasicRomMode && m_bGraphicDisplay320Line) {
    // Black, red and green; or with blue added: blue, magenta and cyan.
    const int nBlue = m_bN80GraphicColorMode;
    Fill({nBlue, 2 | nBlue, 4 | nBlue, nChosen});
  } else if (!m_bN80GraphicColorMode) {
    WriteIO_52(kPortBackground, nChosen << kBackgroundShift);
  } else if (!m_bN80V2BasicRomMode) {
    Fill({0, nChosen, 0, nChosen});
  }
}

int CPC88Z80Main::ReadIO_50(int) { return CPC88Crtc::ReadParam(); }
void CPC88Z80Main::WriteIO_50(int, uint8_t btData) { CPC88Crtc::WriteParam(btData); }
int CPC88Z80Main::ReadIO_51(int) { return CPC88Crtc::ReadStatus(); }
void CPC88Z80Main::WriteIO_51(int, uint8_t btData) { CPC88Crtc::WriteCommand(btData); }

void CPC88Z80Main::WriteIO_52(int, uint8_t btData) {
  m_anColorPalette[kBackgroundEntry] = GetDigitalColor(btData >> kBackgroundShift);
  m_bPaletteUpdate = true;
}

void CPC88Z80Main::HideLayers(uint8_t btData, int nGraphicLayers) {
  m_bTVRamUpdate |= Change(m_bTVRamOverlayDisable, btData & kHideText);
  for (int nLayer = 0; nLayer < nGraphicLayers; ++nLayer) {
    m_bGVRamUpdate |= Change(m_abGVRamOverlayDisable[nLayer], btData >> (nLayer + 1) & 1);
  }
}

void CPC88Z80Main::WriteIO_53(int, uint8_t btData) { HideLayers(btData, kPlaneCount); }

// At 320 dots every plane holds two screens.
void CPC88Z80Main::WriteIO_53_N80(int, uint8_t btData) { HideLayers(btData, 2 * kPlaneCount); }

void CPC88Z80Main::WriteIO_54_5B(int nPort, uint8_t btData) {
  const int nEntry = nPort - kFirstPalettePort;
  if (!m_bGraphicDisplayAnalog) {
    m_anColorPalette[nEntry] = GetDigitalColor(btData);
  } else if (!(btData & kAnalogBackground)) {
    SetAnalogColor(m_anColorPalette[nEntry], btData);
  } else if (nEntry == 0) {
    SetAnalogColor(m_anColorPalette[kBackgroundEntry], btData);
  }
  m_bPaletteUpdate = true;
}

void CPC88Z80Main::WriteIO_64(int, uint8_t btData) {
  SetByteOfWord(m_wTVRamOfs, m_bDMAWriteFF_64, btData);
  m_bDMAWriteFF_64 = !m_bDMAWriteFF_64;
  m_bTVRamUpdate = true;
}

void CPC88Z80Main::WriteIO_68(int, uint8_t btData) {
  m_bDMAWriteFF_64 = false;
  CPC88Crtc::SetDMAStarted((btData & kTextDmaRunning) == kTextDmaRunning);
  m_bTVRamUpdate = true;
}

int CPC88Z80Main::ReadIO_B4(int) { return m_nExRamCardNo == kVABCard ? m_btVABMode1 : kOpenBus; }
int CPC88Z80Main::ReadIO_B5(int) { return m_nExRamCardNo == kVABCard ? m_btVABMode2 : kOpenBus; }

void CPC88Z80Main::WriteIO_B4(int, uint8_t btData) {
  if ((m_btVABMode1 ^ btData) & kVABDisplay) {
    m_bVABUpdate = true;
    m_bGVRamUpdate = true;
  }
  m_btVABMode1 = btData;
}

void CPC88Z80Main::WriteIO_B5(int, uint8_t btData) { m_btVABMode2 = btData; }
