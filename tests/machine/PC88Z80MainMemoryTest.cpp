/*
 * Checks which memory the main Z80 sees at an address, and what happens to the video planes behind
 * it. Memory is filled with known values, ports are written to move the map, and the result is
 * read through the CPU's view or straight from the arrays of Main. A byte written through a window
 * must turn up at one exact place in an array, which ties the two views together.
 */
#include "machine/MachineFixture.h"

namespace {

using testing::ElementsAre;

class MemoryTest : public MachineTest {
 protected:
  // Every kind of memory is filled with a letter of its own; a plane with its number.
  static void LabelMemory() {
    Main::m_abtN88BasicRom.fill('8');
    Main::m_abtNBasicRom.fill('N');
    Main::m_abtN80BasicRom.fill('U');
    Main::m_abtN80V2BasicRom.fill('V');
    Main::m_abtN80V2IERom.fill('v');
    Main::m_abtMainRam.fill('.');
    Main::m_abtMainRam[0] = 'w';  // seen at 8000h too through the text window
    Main::m_abtFastTVRam.fill('T');
    for (int n = 0; n < 4; ++n) {
      std::fill_n(&Main::m_abtIERom[n * 0x2000], 0x2000, 'a' + n);
    }
    for (int n = 0; n < 8; ++n) {
      std::fill_n(&Main::m_abtExRam[n * 0x8000], 0x8000, 'A' + n);
    }
    for (int n = 0; n < 3; ++n) {
      std::fill_n(&Main::m_abtGVRam[n * 0x4000], 0x4000, '0' + n);
    }
  }

  static std::string ReadPages() {
    std::string strPages;
    // One byte from each 4 KB page makes a string of 16 characters, so the seventh character
    // stands for 6000h.
    for (int nAddress = 0; nAddress < 0x10000; nAddress += 0x1000) {
      strPages += Read(nAddress);
      // An opcode fetch must see the same map as a data read.
      EXPECT_EQ(Main::m_pAdapter->ReadMemoryM1(nAddress), Read(nAddress)) << nAddress;
    }
    return strPages;
  }

  static Bytes Planes(int nOffset) {
    return {Main::m_abtGVRam[nOffset], Main::m_abtGVRam[0x4000 + nOffset],
            Main::m_abtGVRam[0x8000 + nOffset]};
  }

  static Bytes Pixels(int nOffset) {
    // There are eight entries per plane byte, one for each dot with the leftmost first, and an
    // entry holds the dot's colour number.
    return {&Main::m_abtGVRamX[8 * nOffset], &Main::m_abtGVRamX[8 * nOffset] + 8};
  }
};

TEST_F(MemoryTest, PortsMoveTheMap) {
  const struct {
    EBasicMode eMode;
    // The order of writes counts. With 40h set in port 32h, choosing plane 2 at 5Eh shows nothing
    // at C000h, but the choice is kept and the plane appears once 32h goes back to 0.
    std::vector<std::pair<uint8_t, uint8_t>> vectWrites;
    // In "888888ccw......." the low bits of 12h at port 32h choose bank 2 of the extension ROM for
    // 6000h to 7FFFh, and its bit 10h takes the fast text RAM away from F000h.
    const char* szPages;
  } aCases[] = {
      {kBasicN, {}, "NNNNNNNN........"},
      {kBasicN, {{0x31, 0x00}}, "88888888w......."},
      {kBasicN88V1, {}, "88888888w......."},
      {kBasicN88V2, {}, "88888888w......T"},
      {kBasicN88V2, {{0x31, 0x04}}, "NNNNNNNN.......T"},
      {kBasicN88V2, {{0x31, 0x06}, {0x71, 0xFE}}, "w..............T"},
      {kBasicN88V2, {{0x71, 0xFE}, {0x32, 0x12}}, "888888ccw......."},
      {kBasicN88V2, {{0x32, 0x03}, {0x31, 0x02}, {0x71, 0}, {0x31, 0}}, "888888ddw......T"},
      {kBasicN88V2, {{0x5D, 0}, {0x32, 0x00}}, "88888888w...1111"},
      {kBasicN88V2, {{0x5E, 0}, {0x32, 0x10}, {0x5F, 0}}, "88888888w......."},
      {kBasicN88V2, {{0x5C, 0}, {0x32, 0x40}, {0x5E, 0}}, "88888888w......T"},
      {kBasicN88V2, {{0x32, 0x40}, {0x5E, 0}, {0x32, 0x00}}, "88888888w...2222"},
      {kBasicN88V2, {{0x35, 0x80}}, "88888888w......T"},
      {kBasicN88V2, {{0xE3, 0x02}, {0xE2, 0x01}, {0x31, 0x02}}, "CCCCCCCC.......T"},
      {kBasicN88V2, {{0xE2, 0x01}, {0xE3, 0x08}, {0xE3, 0x07}}, "HHHHHHHHw......T"},
      {kBasicN88V2, {{0xE3, 0x0C}, {0xE2, 0x11}}, "88888888w......T"},
      {kBasicN80V1, {}, "UUUUUUUU........"},
      {kBasicN80V1, {{0x71, 0}, {0x5D, 0}}, "UUUUUUaa1111...."},
      {kBasicN80V1, {{0x33, 0x80}, {0x5C, 0}, {0x5F, 0}}, "VVVVVVVV........"},
      {kBasicN80V2, {{0x71, 0}, {0x5E, 0}}, "VVVVVVvv2222...."},
      {kBasicN80V2, {{0x5E, 0}, {0x33, 0x40}}, "UUUUUUUU........"},
      {kBasicN80V2, {{0x31, 0x02}}, "w..............."},
      {kBasicN80V2, {{0xE3, 0x03}, {0xE2, 0x01}}, "w..............."},
      {kBasicN80V2, {{0xE3, 0x05}, {0xE2, 0x01}}, "FFFFFFFF........"},
  };
  // The labels are laid once for all cases, so this relies on ResetTo leaving memory contents
  // alone.
  LabelMemory();
  for (const auto& test : aCases) {
    ResetTo(test.eMode);
    for (const auto& [btPort, btData] : test.vectWrites) {
      Out(btPort, btData);
    }
    EXPECT_EQ(ReadPages(), test.szPages) << "case " << &test - aCases;
  }
}

TEST_F(MemoryTest, WritesUnderTheRomGoToMainOrExtendedRam) {
  const struct {
    EBasicMode eMode;
    uint8_t btAccess, btBank;
    // The cell that must receive a byte written to 7FFFh. For bank 4 of the extended RAM it is 4 *
    // 8000h + 7FFFh = 27FFFh. With bank 0Fh, which has no RAM here, the write goes to main RAM.
    const uint8_t& btTarget;
    bool bVideoArtBoard;
  } aCases[] = {{kBasicN88V2, 0x01, 0x01, Main::m_abtMainRam[0x7FFF], false},
                {kBasicN88V2, 0x10, 0x01, Main::m_abtExRam[0xFFFF], false},
                {kBasicN88V2, 0x10, 0x07, Main::m_abtExRam[0x3FFFF], true},
                {kBasicN88V2, 0x11, 0x0F, Main::m_abtMainRam[0x7FFF], false},
                {kBasicN80V2, 0x11, 0x01, Main::m_abtMainRam[0x7FFF], false},
                {kBasicN80V2, 0x10, 0x04, Main::m_abtExRam[0x27FFF], true}};
  uint8_t btData = 0;
  for (const auto& test : aCases) {
    ResetTo(test.eMode);
    Out(0xE3, test.btBank);
    Out(0xE2, test.btAccess);
    Main::m_bVABUpdate = false;
    // A new value in each case, so that a byte left by an earlier one cannot pass.
    Write(0x7FFF, ++btData);
    EXPECT_EQ(test.btTarget, btData);
    EXPECT_EQ(Main::m_bVABUpdate, test.bVideoArtBoard);
  }
}

TEST_F(MemoryTest, TextWindowShowsOneKilobyteAndWraps) {
  Out(0x70, 0xFE);
  // Any write here moves the window on by one step of 100h, from FE00h to FF00h.
  Out(0x78, 0);
  EXPECT_EQ(In(0x70), 0xFF);
  Write(0x80FF, {1, 2});
  Write(0x83FF, {3, 4});
  const auto& abtRam = Main::m_abtMainRam;
  // The window adds FF00h to the offset and wraps at 64 KB: 80FFh lands on FFFFh, 8100h on 0 and
  // 83FFh on 2FFh. 8400h lies past the window and is plain RAM.
  EXPECT_EQ((Bytes{abtRam[0xFFFF], abtRam[0], abtRam[0x2FF], abtRam[0x8400]}), (Bytes{1, 2, 3, 4}));
  EXPECT_EQ(Read(0x83FF, 2), (Bytes{3, 4}));
}

TEST_F(MemoryTest, RamStartsStripedAndSurvivesAReset) {
  Bytes vectStripes;
  // One sample from each stripe of 16 bytes. The pattern turns over after 64 bytes, so 9030h and
  // 9040h are both FFh, and 9070h and 9080h both 0.
  for (int nAddress = 0x9000; nAddress < 0x9090; nAddress += 16) {
    vectStripes.push_back(Read(nAddress));
  }
  EXPECT_THAT(vectStripes, ElementsAre(0, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0, 0));
  Write(0x9000, 7);
  CPC88::Reset();
  EXPECT_EQ(Read(0x9000), 7);
}

TEST_F(MemoryTest, ExtendedAccessComparesCombinesAndCopiesPlanes) {
  for (const auto& [eMode, btModePort, wWindow] :
       {std::tuple{kBasicN88V2, 0x32, 0xC000}, {kBasicN80V2, 0x33, 0x8000}}) {
    ResetTo(eMode);
    Main::m_bGVRamUpdate = false;
    // These three bytes count upwards when read as columns of bits: dot 5 has 1 in 55h, 0 in 33h
    // and 1 in 0Fh, which makes colour 1 + 4 = 5.
    for (const auto& [btPort, btData] : {std::pair{0x5C, 0x55}, {0x5D, 0x33}, {0x5E, 0x0F}}) {
      Out(btPort, 0);
      Write(wWindow + 0x3FFF, btData);
      Write(wWindow, {0, 0, 0});
    }
    EXPECT_THAT(Pixels(0x3FFF), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    EXPECT_TRUE(Main::m_bGVRamUpdate);

    Out(btModePort, 0x40);
    for (int nColor = 0; nColor < 8; ++nColor) {
      Out(0x35, 0x80 | nColor);
      // A read now compares colours and sets the bits of the matching dots. Dot n has colour n
      // here, so one bit answers. The read also latches the planes for the copies below.
      EXPECT_EQ(Read(wWindow + 0x3FFF), 0x80 >> nColor);
    }
    for (int nMode = 1; nMode <= 3; ++nMode) {
      Out(0x35, 0x80 | nMode << 4);
      // The value EEh must not matter. Mode 1 writes back the three latched planes, mode 2 puts
      // the latched red plane into blue, and mode 3 puts the latched blue plane into red.
      Write(wWindow + nMode - 1, 0xEE);
    }
    EXPECT_THAT(Planes(0), ElementsAre(0x55, 0x33, 0x0F));
    EXPECT_THAT(Planes(1), ElementsAre(0x33, 0, 0));
    EXPECT_THAT(Planes(2), ElementsAre(0, 0x55, 0));
    EXPECT_EQ(Pixels(0), Pixels(0x3FFF));

    Out(0x35, 0x80);
    Out(0x34, 0x42);  // reset blue, set red, invert green
    Write(wWindow, 0x3C);
    Out(0x34, 0x77);  // keep all
    Write(wWindow, 0xFF);
    // Where 3Ch has a bit set, blue 55h is cleared to 41h, red 33h is set to 3Fh and green 0Fh is
    // inverted to 33h. The second write changes nothing.
    EXPECT_THAT(Planes(0), ElementsAre(0x41, 0x3F, 0x33));
    EXPECT_THAT(Pixels(0), ElementsAre(0, 1, 6, 6, 2, 2, 6, 7));
  }
}

}  // namespace
