// The graphic layer, drawn from the main board's expanded copy of graphic VRAM, in which a byte is
// one pixel with plane p in bit p. The loops over a line are kept plain so that they vectorise.

#include <algorithm>

#include "frontend/UlvScreenDrawer.h"
#include "machine/PC88.h"

namespace {

constexpr int kWidth = CUlvScreenDrawer::kWidth;
constexpr int kHeight = CUlvScreenDrawer::kHeight;
constexpr uint8_t kBackground = CUlvScreenDrawer::kColorBackground;
constexpr uint8_t kBlack = CUlvScreenDrawer::kColorBlack;

constexpr int kGraphicLines = 200;
constexpr int kPlaneCount = CPC88Z80Main::kPlaneCount;
// At 320 dots the N80 V2 modes have two screens, each in one half of graphic VRAM.
constexpr int kHalfWidth = kWidth / 2;
constexpr int kSecondScreenOffset = 0x10000;

using Line = std::array<uint8_t, kWidth>;

const uint8_t* GetPixels(int nLine) { return &CPC88Z80Main::m_abtGVRamX[nLine * kWidth]; }

const uint8_t* GetScreenPixels(int nScreen, int nLine) {
  return &CPC88Z80Main::m_abtGVRamX[nScreen * kSecondScreenOffset + nLine * kHalfWidth];
}

bool IsLayerShown(int nLayer) { return !CPC88Z80Main::m_abGVRamOverlayDisable[nLayer]; }

// In monochrome every plane of a screen is a layer of its own.
uint8_t GetShownPlanes(int nScreen) {
  uint8_t btPlanes = 0;
  for (int nPlane = 0; nPlane < kPlaneCount; ++nPlane) {
    btPlanes |= IsLayerShown(nScreen * kPlaneCount + nPlane) << nPlane;
  }
  return btPlanes;
}

template <typename TGetPixel>
Line MakeLine640(TGetPixel getPixel) {
  Line abtLine;
  for (int nX = 0; nX < kWidth; ++nX) {
    abtLine[nX] = getPixel(nX);
  }
  return abtLine;
}

template <typename TGetPixel>
Line MakeLine320(TGetPixel getPixel) {
  Line abtLine;
  for (int nX = 0; nX < kHalfWidth; ++nX) {
    abtLine[2 * nX] = abtLine[2 * nX + 1] = getPixel(nX);
  }
  return abtLine;
}

void StoreLine(int nBitmapLine, const Line& abtLine) {
  std::ranges::copy(abtLine, &CUlvScreenDrawer::m_pbtScreenDataBits[nBitmapLine * kWidth]);
}

// Each of 200 lines fills two of the bitmap's.
template <typename TMakeLine>
void DrawDoubled(TMakeLine makeLine) {
  const Line abtGap = MakeLine640([](int) { return kBlack; });
  for (int nLine = 0; nLine < kGraphicLines; ++nLine) {
    const Line abtLine = makeLine(nLine);
    StoreLine(2 * nLine, abtLine);
    StoreLine(2 * nLine + 1, CUlvScreenDrawer::m_bInterlace ? abtGap : abtLine);
  }
}

void DrawSolid(uint8_t btColor) {
  DrawDoubled([btColor](int) { return MakeLine640([btColor](int) { return btColor; }); });
}

void DrawColor640() {
  DrawDoubled([](int nLine) {
    return MakeLine640([pbtPixels = GetPixels(nLine)](int nX) { return pbtPixels[nX]; });
  });
}

// Four colours from two neighbouring bits of plane 0.
void DrawColor320() {
  DrawDoubled([](int nLine) {
    return MakeLine320([pbtPixels = GetPixels(nLine)](int nX) {
      return (pbtPixels[2 * nX] & 1) << 1 | (pbtPixels[2 * nX + 1] & 1);
    });
  });
}

// In colour each screen is one layer, and colour 0 of the front one is transparent.
void DrawColorScreens() {
  int nFront = CPC88Z80Main::m_bGraphicPriority ? 1 : 0;
  int nBack = 1 - nFront;
  if (!IsLayerShown(nFront) && !IsLayerShown(nBack)) return DrawSolid(kBlack);
  if (!IsLayerShown(nFront)) nFront = nBack;
  if (!IsLayerShown(nBack)) nBack = nFront;
  DrawDoubled([nFront, nBack](int nLine) {
    const uint8_t* pbtFront = GetScreenPixels(nFront, nLine);
    const uint8_t* pbtBack = GetScreenPixels(nBack, nLine);
    return MakeLine320([=](int nX) {
      const uint8_t btBack = pbtBack[nX];
      return pbtFront[nX] != 0 ? pbtFront[nX] : btBack;
    });
  });
}

void DrawColor() {
  const bool b320 = CPC88Z80Main::m_bGraphicDisplay320Line;
  if (!CPC88Z80Main::m_bN80V2BasicRomMode) return b320 ? DrawColor320() : DrawColor640();
  if (b320) return DrawColorScreens();
  return IsLayerShown(0) ? DrawColor640() : DrawSolid(kBlack);
}

// Monochrome dots take the colour of the text cell over them.
class CMonochromeDrawer {
 public:
  explicit CMonochromeDrawer(uint8_t btColorBase) : m_btColorBase(btColorBase) {}

  void Draw() {
    constexpr uint8_t kFirstTwoPlanes = 0x03;
    if (!CPC88Z80Main::m_bGraphicDisplay200Line) {
      return CPC88Crtc::m_bHiresolution ? Draw400Lines() : Draw640(kFirstTwoPlanes);
    }
    return CPC88Z80Main::m_bGraphicDisplay320Line ? Draw320() : Draw640(GetShownPlanes(0));
  }

 private:
  void Draw640(uint8_t btPlanes) {
    DrawDoubled([&](int nLine) { return Paint(2 * nLine, GetPixels(nLine), btPlanes); });
  }

  void Draw320() {
    const std::array abtPlanes = {GetShownPlanes(0), GetShownPlanes(1)};
    DrawDoubled([&](int nLine) {
      const uint8_t* pbtFirst = GetScreenPixels(0, nLine);
      const uint8_t* pbtSecond = GetScreenPixels(1, nLine);
      const Line abtDots = MakeLine320(
          [=](int nX) { return (pbtFirst[nX] & abtPlanes[0]) | (pbtSecond[nX] & abtPlanes[1]); });
      return Paint(2 * nLine, abtDots.data(), abtPlanes[0] | abtPlanes[1]);
    });
  }

  // Plane 0 is the upper half of the picture and plane 1 the lower.
  void Draw400Lines() {
    for (int nLine = 0; nLine < kHeight; ++nLine) {
      const uint8_t btPlane = GetShownPlanes(0) & 1 << nLine / kGraphicLines;
      StoreLine(nLine, Paint(nLine, GetPixels(nLine % kGraphicLines), btPlane));
    }
  }

  // Lines must come in order from the top.
  Line Paint(int nBitmapLine, const uint8_t* pbtPixels, uint8_t btPlanes) {
    if (nBitmapLine % m_nRowHeight == 0) LoadInk(nBitmapLine / m_nRowHeight);
    return MakeLine640([&](int nX) {
      const uint8_t btInk = m_abtInk[nX];
      return pbtPixels[nX] & btPlanes ? btInk : kBackground;
    });
  }

  void LoadInk(int nRow) {
    const auto& abtAttr = CUlvScreenDrawer::m_abtTextAttr[CUlvScreenDrawer::m_nCurPane];
    for (int nColumn = 0; nColumn < CUlvScreenDrawer::kTextColumns; ++nColumn) {
      const uint8_t btAttr = abtAttr[nRow * CUlvScreenDrawer::kTextColumns + nColumn];
      std::fill_n(&m_abtInk[nColumn * CUlvScreenDrawer::kCellWidth], CUlvScreenDrawer::kCellWidth,
                  m_btColorBase + (btAttr & CUlvScreenDrawer::kAttrColor));
    }
  }

  const uint8_t m_btColorBase;
  const int m_nRowHeight = kHeight / CUlvScreenDrawer::GetVisibleRows();
  Line m_abtInk{};
};

}  // namespace

void CUlvScreenDrawer::DrawGraphics() {
  const bool bColor = CPC88Z80Main::m_bGraphicDisplayColor;
  if (!CPC88Z80Main::m_bGraphicDisplayEnable) {
    DrawSolid(bColor ? kColorBlack : kColorBackground);
  } else if (bColor) {
    DrawColor();
  } else {
    CMonochromeDrawer(GetTextColorBase()).Draw();
  }
}
