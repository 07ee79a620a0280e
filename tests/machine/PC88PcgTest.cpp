/*
 * Feeds port writes to the character generator and checks its glyph memory, its update flags and
 * the tones it reports. Out sends pairs of port and data and returns the tones that the callback
 * has collected meanwhile, which empties the list. The generator's state is static, so the
 * constructor installs both callbacks first and then initializes and resets it for each test.
 */
#include <gmock/gmock.h>

#include <utility>

#include "machine/PC88Pcg.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

using Tones = std::vector<std::pair<int, int>>;

// 251 does not divide the block sizes, so a byte from the wrong 256-byte page or 1 KB half gives
// another value.
int GetFontByte(int nOffset) { return nOffset % 251; }

class PcgTest : public testing::Test {
 protected:
  PcgTest() {
    CPC88Pcg::m_pCurTextFontRomGetCallback = GetFontByte;
    CPC88Pcg::m_pPcgSoundOutputCallback = [](int nChannel, int nCount) {
      m_vectTones.emplace_back(nChannel, nCount);
    };
    CPC88Pcg::Initialize();
    CPC88Pcg::Reset();
    EXPECT_THAT(Out({}), ElementsAre(Pair(0, -1), Pair(1, -1), Pair(2, -1)));
  }

  // Returns the tones reported since the last call.
  static Tones Out(std::initializer_list<std::pair<int, int>> listWrites) {
    for (const auto& [nPort, nData] : listWrites) {
      nPort < 0x0C ? CPC88Pcg::WritePcgPort(nPort, nData)
                   : CPC88Pcg::WriteITimerPort(nPort - 0x0C, nData);
    }
    return std::exchange(m_vectTones, {});
  }
  static std::array<bool, 2> TakeUpdates() { return std::exchange(CPC88Pcg::m_abPcgUpdate, {}); }

  static inline Tones m_vectTones;
};

TEST_F(PcgTest, StoresWhileTheWriteBitIsSetAndResetBringsBackTheFont) {
  auto abtFont = CPC88Pcg::m_abtPcgRam;
  for (int n = 0; n < 0x800; ++n) {
    // Both halves start with the same 1 KB of font: n = 0x021 and n = 0x421 both take the byte at
    // 0x421.
    abtFont[n] = GetFontByte(0x400 | n);
  }
  auto abtExpected = abtFont;
  // Port 0 holds the data, port 1 the low address, and port 2 the top address bits and write bit
  // 0x10. Moving the address to 0x322 with the bit set stores 0xAA there at once, then 0xBB
  // replaces it. 0xCC comes with the bit clear and is only kept.
  Out({{0, 0xAA}, {1, 0x21}, {2, 0x1F}, {1, 0x22}, {0, 0xBB}, {2, 0x03}, {0, 0xCC}});
  abtExpected[0x321] = 0xAA;
  abtExpected[0x322] = 0xBB;
  EXPECT_EQ(CPC88Pcg::m_abtPcgRam, abtExpected);

  // With bit 0x20 the font byte is stored instead of the data. Port 3 then selects the second
  // bank, so the kept 0xCC goes to 0x422.
  Out({{2, 0x33}, {3, 0x10}, {2, 0x10}});
  abtExpected[0x322] = abtFont[0x322];
  abtExpected[0x422] = 0xCC;
  EXPECT_EQ(CPC88Pcg::m_abtPcgRam, abtExpected);

  CPC88Pcg::Reset();
  Out({});
  EXPECT_EQ(CPC88Pcg::m_abtPcgRam, abtFont);
}

TEST_F(PcgTest, FlagsOnlyTheHalvesWhoseGlyphsChange) {
  EXPECT_THAT(CPC88Pcg::m_abPcgDisplay, ElementsAre(false, true));
  EXPECT_THAT(TakeUpdates(), ElementsAre(true, true));
  Out({{2, 0x10}});
  EXPECT_THAT(TakeUpdates(), ElementsAre(false, true));
  // Half 0 shows the font and half 1 shows bank 0, so a write to bank 1 is seen nowhere. 0x0B then
  // turns half 0 to bank 1, and 0x0F switches half 1 over.
  Out({{3, 0x19}, {0, 0x55}});
  EXPECT_THAT(TakeUpdates(), ElementsAre(false, false));
  Out({{3, 0x0B}});
  EXPECT_THAT(TakeUpdates(), ElementsAre(true, false));
  Out({{3, 0x0F}});
  EXPECT_THAT(TakeUpdates(), ElementsAre(false, true));
  EXPECT_THAT(CPC88Pcg::m_anPcgBank, ElementsAre(1, 1));
}

TEST_F(PcgTest, ReportsToneSwitchesAndCounts) {
  EXPECT_THAT(Out({{0x0F, 0x36}, {0x0C, 0x34}, {0x0C, 0x12}}),
              ElementsAre(Pair(0, -1), Pair(0, -1)));
  EXPECT_THAT(Out({{2, 0xC8}}), ElementsAre(Pair(0, 0x1234), Pair(1, 1), Pair(2, 1)));
  EXPECT_THAT(Out({{2, 0xC9}, {0x0F, 0xFF}}), IsEmpty());
  // A control word starts again with the low byte.
  EXPECT_THAT(Out({{0x0C, 0x56}, {0x0F, 0x37}, {0x0C, 0x78}, {0x0C, 0x90}}),
              ElementsAre(Pair(0, 0x1256), Pair(0, 1278), Pair(0, 9078)));
  EXPECT_THAT(Out({{0x0F, 0x60}, {0x0D, 0x12}, {0x0F, 0x50}, {0x0D, 0x34}}),
              ElementsAre(Pair(1, 0x1200), Pair(1, 0x34)));
  EXPECT_THAT(Out({{0x0F, 0x80}, {0x0E, 0x12}, {2, 0x48}}), ElementsAre(Pair(2, 1), Pair(2, -1)));
}

}  // namespace
