/*
 * Writes memory image files to a temporary folder, loads them and checks the memory, registers and
 * display state they leave. An image covers the upper 32 KB, so file offset n belongs at address
 * 0x8000 + n. Files that cannot be read must leave the running machine untouched.
 */
#include "machine/MachineFixture.h"

namespace {

class MemoryImageTest : public MachineTest {
 protected:
  bool Load(const Bytes& vectFile) {
    WriteBytes(m_folder.Path("game.n80"), vectFile);
    return CPC88::LoadMemoryImage(m_folder.Path("game.n80"));
  }

  CTempFolder m_folder;
};

TEST_F(MemoryImageTest, StartsTheImageInNBasicOnA40ColumnScreen) {
  Bytes vectFile(0x8000, 0x77);
  // HL and SP come from words inside the image, low byte first: 0x34 at 0xEA63 and 0x56 at 0xFF3E,
  // each followed by the filler 0x77, give 0x7734 and 0x7756.
  vectFile[0x6A63] = 0x34;
  vectFile[0x7F3E] = 0x56;
  ASSERT_TRUE(Load(vectFile));

  std::fill(vectFile.begin() + 0x7F40, vectFile.end(), 0);
  EXPECT_EQ(Read(0x8000, 0x8000), vectFile);
  EXPECT_EQ(CPC88::m_nBasicMode, kBasicN);
  EXPECT_FALSE(CPC88::m_bHighSpeedMode);
  EXPECT_EQ(std::tuple(Main::m_regpPC, Main::m_regpSP, Main::m_regpHL, Main::m_nInterruptMode),
            std::tuple(0xFF3D, 0x7756, 0x7734, 2));
  EXPECT_TRUE(CPC88Crtc::m_bDisplayStarted && CPC88Crtc::m_bDMAStarted);
  EXPECT_FALSE(CPC88Crtc::m_bWidth80 || Main::m_bGraphicDisplayEnable);
  EXPECT_EQ(CPC88Crtc::m_nVDotPerChar, 20);
}

TEST_F(MemoryImageTest, ShortFileIsFilledWithZeros) {
  ASSERT_TRUE(Load({1, 2, 3}));
  Bytes vectExpected{1, 2, 3};
  vectExpected.resize(0x8000);
  EXPECT_EQ(Read(0x8000, 0x8000), vectExpected);
}

TEST_F(MemoryImageTest, FileThatCannotBeReadLeavesTheMachineRunning) {
  CPC88::Execute(40);
  EXPECT_FALSE(CPC88::LoadMemoryImage(m_folder.Path("missing.n80")));
  EXPECT_FALSE(CPC88::LoadMemoryImage(m_folder.Path()));
  EXPECT_EQ(Main::m_regpPC, 10);
  EXPECT_EQ(CPC88::m_nBasicMode, kBasicN88V2);
}

}  // namespace
