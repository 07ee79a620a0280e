// The printer's built-in graphic characters.

#include <map>

#include "printer/ui/UlvPrinterDrawer.h"

namespace {

using Polygon = CUlvPrinterDrawer::Polygon;

// Two series of blocks that grow by an eighth of the cell: upwards from two eighths, and to the
// right from one.
constexpr int kEighths = 8;
// The last lower block fills the whole cell, while the last left block stops at seven eighths.
constexpr uint16_t kFirstLowerBlock = 0x21;
constexpr uint16_t kLastLowerBlock = 0x27;
constexpr uint16_t kFirstLeftBlock = 0x28;
constexpr uint16_t kLastLeftBlock = 0x2E;

// Vertices are in cell units with y pointing down. Line pieces are 2 units thick, around the
// middle at x 7 to 9 and y 11 to 13, and run right to the cell's edge, so that neighbouring
// characters join without a gap. A new piece has to keep to the same positions. The map is built
// on the first call and then shared, so callers get a reference that stays valid.
const std::map<uint16_t, std::vector<Polygon>>& GetShapes() {
  // clang-format off
  static const Polygon kRising = {{16, 0}, {16, 1}, {1, 24}, {0, 24}, {0, 23}, {15, 0}};
  // Both diagonals list their points clockwise. When 0x50 fills them together, cairo's default
  // winding rule counts 2 where they cross and keeps the crossing filled; with one of them
  // reversed the count would be 0 and leave a hole.
  static const Polygon kFalling = {{0, 0}, {1, 0}, {16, 23}, {16, 24}, {15, 24}, {0, 1}};
  static const std::map<uint16_t, std::vector<Polygon>> kShapes = {
      {0x20, {{{0, 22}, {16, 22}, {16, 24}, {0, 24}}}},  // lower bar
      {0x2F, {{{7, 11}, {7, 0}, {9, 0}, {9, 11}, {16, 11}, {16, 13}, {9, 13}, {9, 24}, {7, 24},
               {7, 13}, {0, 13}, {0, 11}}}},  // ┼
      {0x30, {{{7, 11}, {7, 0}, {9, 0}, {9, 11}, {16, 11}, {16, 13}, {9, 13}, {7, 13}, {0, 13},
               {0, 11}}}},  // ┴
      {0x31, {{{7, 11}, {9, 11}, {16, 11}, {16, 13}, {9, 13}, {9, 24}, {7, 24}, {7, 13}, {0, 13},
               {0, 11}}}},  // ┬
      {0x32, {{{7, 11}, {7, 0}, {9, 0}, {9, 11}, {9, 13}, {9, 24}, {7, 24}, {7, 13}, {0, 13},
               {0, 11}}}},  // ┤
      {0x33, {{{7, 11}, {7, 0}, {9, 0}, {9, 11}, {16, 11}, {16, 13}, {9, 13}, {9, 24}, {7, 24},
               {7, 13}}}},  // ├
      {0x34, {{{0, 0}, {16, 0}, {16, 2}, {0, 2}}}},  // top bar
      {0x35, {{{0, 11}, {16, 11}, {16, 13}, {0, 13}}}},  // ─
      {0x36, {{{7, 0}, {9, 0}, {9, 24}, {7, 24}}}},  // │
      {0x37, {{{14, 0}, {16, 0}, {16, 24}, {14, 24}}}},  // right bar
      {0x38, {{{7, 11}, {9, 11}, {16, 11}, {16, 13}, {9, 13}, {9, 24}, {7, 24}, {7, 13}}}},  // ┌
      {0x39, {{{7, 11}, {9, 11}, {9, 13}, {9, 24}, {7, 24}, {7, 13}, {0, 13}, {0, 11}}}},  // ┐
      {0x3A, {{{7, 11}, {7, 0}, {9, 0}, {9, 11}, {16, 11}, {16, 13}, {9, 13}, {7, 13}}}},  // └
      {0x3B, {{{7, 11}, {7, 0}, {9, 0}, {9, 11}, {9, 13}, {7, 13}, {0, 13}, {0, 11}}}},  // ┘
      {0x3C, {{{7, 24}, {8, 19}, {10, 15}, {13, 12}, {16, 11}, {16, 13}, {13, 14}, {11, 17},
               {10, 19}, {9, 24}}}},  // ╭
      {0x3D, {{{9, 24}, {8, 19}, {6, 15}, {3, 12}, {0, 11}, {0, 13}, {3, 14}, {5, 17}, {6, 19},
               {7, 24}}}},  // ╮
      {0x3E, {{{7, 0}, {8, 5}, {10, 9}, {13, 12}, {16, 13}, {16, 11}, {13, 10}, {11, 7}, {10, 5},
               {9, 0}}}},  // ╰
      {0x3F, {{{9, 0}, {8, 5}, {6, 9}, {3, 12}, {0, 13}, {0, 11}, {3, 10}, {5, 7}, {6, 5},
               {7, 0}}}},  // ╯
      {0x40, {{{0, 7}, {16, 7}, {16, 9}, {0, 9}}, {{0, 15}, {16, 15}, {16, 17}, {0, 17}}}},  // ═
      {0x41, {{{7, 7}, {7, 0}, {9, 0}, {9, 7}, {16, 7}, {16, 9}, {9, 9}, {9, 15}, {16, 15},
               {16, 17}, {9, 17}, {9, 24}, {7, 24}, {7, 17}}}},  // ╞
      {0x42, {{{7, 7}, {7, 0}, {9, 0}, {9, 7}, {16, 7}, {16, 9}, {9, 9}, {9, 15}, {16, 15},
               {16, 17}, {9, 17}, {9, 24}, {7, 24}, {7, 17}, {0, 17}, {0, 15}, {7, 15}, {7, 9},
               {0, 9}, {0, 7}}}},  // ╪
      {0x43, {{{7, 7}, {7, 0}, {9, 0}, {9, 7}, {9, 17}, {9, 24}, {7, 24}, {7, 17}, {0, 17},
               {0, 15}, {7, 15}, {7, 9}, {0, 9}, {0, 7}}}},  // ╡
      {0x44, {{{16, 0}, {16, 24}, {0, 24}}}},  // ◢
      {0x45, {{{0, 0}, {16, 24}, {0, 24}}}},  // ◣
      {0x46, {{{0, 0}, {16, 0}, {16, 24}}}},  // ◥
      {0x47, {{{0, 0}, {16, 0}, {0, 24}}}},  // ◤
      {0x48, {{{8, 3}, {15, 10}, {16, 12}, {16, 15}, {15, 17}, {14, 18}, {12, 18}, {9, 17},
               {11, 21}, {5, 21}, {7, 17}, {4, 18}, {2, 18}, {1, 17}, {0, 15}, {0, 12},
               {1, 10}}}},  // ♠
      {0x49, {{{8, 5}, {9, 4}, {11, 3}, {14, 4}, {15, 5}, {16, 7}, {16, 11}, {15, 14}, {8, 21},
               {1, 14}, {0, 11}, {0, 7}, {1, 5}, {2, 4}, {5, 3}, {7, 4}}}},  // ♥
      {0x4A, {{{8, 3}, {16, 12}, {8, 21}, {0, 12}}}},  // ♦
      {0x4B, {{{8, 3}, {10, 4}, {12, 6}, {12, 8}, {11, 11}, {13, 10}, {15, 11}, {16, 14}, {15, 17},
               {13, 18}, {11, 18}, {9, 17}, {11, 21}, {5, 21}, {7, 17}, {5, 18}, {3, 18}, {1, 17},
               {0, 14}, {1, 11}, {3, 10}, {5, 11}, {4, 8}, {4, 6}, {6, 4}}}},  // ♣
      {0x4E, {kRising}},
      {0x4F, {kFalling}},
      {0x50, {kRising, kFalling}},
  };
  // clang-format on
  return kShapes;
}

// The glyph is a two-byte JIS code. DrawText passes it on to the glyph painter, which draws it in
// the same cell that the polygons would have taken.
struct SSubstitute {
  uint16_t wCode;
  uint16_t wGlyph;
};
constexpr SSubstitute kSubstitutes[] = {
    {0x4C, 0x217C},  // ●
    {0x4D, 0x217B},  // ○
    {0x51, 0x315F},  // 円
    {0x52, 0x472F},  // 年
    {0x53, 0x376E},  // 月
    {0x54, 0x467C},  // 日
    {0x55, 0x3B7E},  // 時
    {0x56, 0x4A2C},  // 分
    {0x57, 0x4943},  // 秒
};

// A rectangle in the cell's bottom left corner.
Polygon MakeBlock(int nWidth, int nTop) {
  // nTop is measured down from the cell's top, so a larger value gives a lower block:
  // MakeBlock(16, 18) covers the bottom 6 of the 24 units.
  constexpr int kBottom = CUlvPrinterDrawer::kCellHeight;
  return {{0, nTop}, {nWidth, nTop}, {nWidth, kBottom}, {0, kBottom}};
}

}  // namespace

// There are three outcomes: a substitute gives its glyph and no polygons, a shape gives polygons
// and 0, and an unknown code gives no polygons and 0, so that nothing is drawn. The vector is
// cleared first, so nothing that the caller left in it survives.
uint16_t CUlvPrinterDrawer::GetCGCharacterData(uint16_t wCode, std::vector<Polygon>& vectPolygons) {
  vectPolygons.clear();
  for (const SSubstitute& substitute : kSubstitutes) {
    if (substitute.wCode == wCode) return substitute.wGlyph;
  }
  if (wCode >= kFirstLowerBlock && wCode <= kLastLowerBlock) {
    // For 0x21 the top is (0x27 - 0x21) * 24 / 8 = 18, a block of 6 units or two eighths; for 0x27
    // it is 0. Multiplying before dividing keeps the whole-number arithmetic exact.
    vectPolygons = {MakeBlock(kCellWidth, (kLastLowerBlock - wCode) * kCellHeight / kEighths)};
  } else if (wCode >= kFirstLeftBlock && wCode <= kLastLeftBlock) {
    // For 0x28 the width is 1 * 16 / 8 = 2 units, and for 0x2E it is 7 * 16 / 8 = 14.
    vectPolygons = {MakeBlock((wCode - kFirstLeftBlock + 1) * kCellWidth / kEighths, 0)};
  } else if (const auto it = GetShapes().find(wCode); it != GetShapes().end()) {
    vectPolygons = it->second;
  }
  return 0;
}

uint16_t CUlvPrinterDrawer::DrawCGCharacterToCairo(cairo_t* pCairo, int nX, int nY, int nWidth,
                                                   int nHeight, uint16_t wCode) {
  std::vector<Polygon> vectPolygons;
  const uint16_t wGlyph = GetCGCharacterData(wCode, vectPolygons);
  // A caller that gets a nonzero code here still has to draw that glyph itself.
  if (vectPolygons.empty()) return wGlyph;
  // A path left over from earlier drawing would otherwise be filled along with the character.
  cairo_new_path(pCairo);
  for (const Polygon& polygon : vectPolygons) {
    // Without a current point, the first line only moves there.
    cairo_new_sub_path(pCairo);
    for (const SVertex& vertex : polygon) {
      // The cell is stretched to the character's box, and fractions of a dot are kept: at a width
      // of 18, x 7 lands at 18 * 7 / 16 = 7.875. Whole-number division would make the strokes
      // uneven.
      cairo_line_to(pCairo, nX + static_cast<double>(nWidth * vertex.nX) / kCellWidth,
                    nY + static_cast<double>(nHeight * vertex.nY) / kCellHeight);
    }
    // The tables don't repeat the first vertex at the end, so the last edge comes from closing the
    // path.
    cairo_close_path(pCairo);
  }
  cairo_fill(pCairo);
  return wGlyph;
}
