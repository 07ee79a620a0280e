// FORMAT A TRACK and READ DIAGNOSTIC.

#include "machine/FdcFixture.h"

namespace {

using testing::ElementsAre;

using FdcTrackTest = CFdcFixture;

// Pairs of a count and the byte to repeat.
Bytes Runs(std::initializer_list<std::pair<int, int>> listRuns) {
  Bytes vectBytes;
  for (const auto& [nCount, nByte] : listRuns) {
    vectBytes.insert(vectBytes.end(), nCount, nByte);
  }
  return vectBytes;
}

TEST_F(FdcTrackTest, FormatLaysOutTheTrackAndTakesTheIDs) {
  // Side 1 has two sectors of 16 + 256 bytes, 544 in all. The new layout needs 3 * (16 + 128) =
  // 432, so it fits.
  Insert(CD88Builder().PlainTrack(0, 0, 1).PlainTrack(0, 1, 2));
  Send({kFormat & ~kMFM, kHead1, 0, 3, 27, 0xE5});
  EXPECT_EQ(Status(), kWriting);
  Send({9, 1, 3, 0, 9, 1, 1, 0, 9, 1, 2, 0});
  const Bytes vectResults = Results();
  EXPECT_THAT(vectResults, ElementsAre(0x04, 0, 0, testing::_, testing::_, testing::_, 0));

  const Bytes vectFill(128, 0xE5);
  CD88Builder builder;
  builder.PlainTrack(0, 0, 1).Track(
      0, 1,
      {{9, 1, 3, 0, vectFill, 0x40}, {9, 1, 1, 0, vectFill, 0x40}, {9, 1, 2, 0, vectFill, 0x40}});
  Bytes vectExpected = builder.Build();
  // The formatted track is shorter than the old one, and resize fills the difference with zeros:
  // the space left over must be cleared.
  vectExpected.resize(m_vectDisk.size());
  // The disk keeps its size.
  std::copy_n(m_vectDisk.begin() + 0x1C, 4, vectExpected.begin() + 0x1C);
  EXPECT_EQ(m_vectDisk, vectExpected);
  EXPECT_THAT(Run({kReadID & ~kMFM, kHead1}), ElementsAre(0x04, 0, 0, 9, 1, 3, 0));
}

TEST_F(FdcTrackTest, AFormatThatCannotBeDoneChangesNothing) {
  // Side 0 is one byte short of two sectors of 256 bytes.
  CD88Builder builder;
  builder.Track(0, 0, {Sector(1), {0, 0, 2, 1, Bytes(255)}}).PlainTrack(0, 1, 1, 7);
  Insert(builder);
  // Each row is unit, size code, sector count and expected first status byte. Two sectors of 256
  // bytes need 544 bytes where side 0 has 543. A count of zero and a size code of 255 must be
  // refused as well.
  const uint8_t aabtCases[][4] = {{0, 1, 2, 0x40}, {0, 1, 0, 0x40}, {kHead1, 7, 1, 0x44},
                                  {1, 1, 1, 0x49}, {2, 1, 1, 0x5A}, {0, 255, 255, 0x40}};
  for (const auto& [btUnit, btN, btCount, btST0] : aabtCases) {
    // No sector ID has been taken yet, so the last four results are the command's own parameters.
    EXPECT_THAT(Run({kFormat, btUnit, btN, btCount, 54, 0xE5}),
                ElementsAre(btST0, 0x02, 0, btN, btCount, 54, 0xE5));
  }
  EXPECT_THAT(Run({kSeek, 0, 82, kFormat, 0, 1, 1, 0, 0}), ElementsAre(0x40, 2, 0, 1, 1, 0, 0));
  m_disk.SetWriteProtect(true);
  EXPECT_THAT(Run({kSeek, 0, 0, kFormat, 0, 1, 1, 0, 0}), ElementsAre(0x40, 2, 0, 1, 1, 0, 0));
  EXPECT_EQ(m_vectDisk, builder.Protect().Build());
}

TEST_F(FdcTrackTest, AFormatCanBeCutShort) {
  const Bytes vectDisk = CD88Builder().PlainTrack(0, 0, 18).Build();
  Insert(vectDisk);
  Send({kFormat, 0, 1, 2, 54, 0xE5, 0, 0, 1, 1});
  EXPECT_EQ(Terminate().at(0), 0x00);
  EXPECT_THAT(Run({kReadID, 0}), ElementsAre(0, 0, 0, 0, 0, 1, 1));
  // The second sector was announced but its ID never arrived, so it is found with 0xFF in all four
  // ID bytes.
  EXPECT_THAT(Run({kReadID, 0}), ElementsAre(0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF));

  Send({kFormat, 0, 1, 1, 54, 0xE5, 7});
  // The disk is exchanged after the first of four ID bytes. The controller still takes the other
  // three, then reports failure and leaves the new disk as it was.
  Insert(vectDisk);
  EXPECT_THAT(Run({7, 7, 7}), ElementsAre(0x40, 0x02, 0, 0xFF, 0xFF, 0xFF, 1));
  EXPECT_EQ(m_vectDisk, vectDisk);

  // There is room for 33 small sectors, but no track may have so many.
  EXPECT_THAT(Run({kFormat, 0, 0, 33, 0, 0}), ElementsAre(0x40, 0x02, 0, 0, 33, 0, 0));
  EXPECT_EQ(Run({kReadID, 0}).at(1), 0x05);
}

TEST_F(FdcTrackTest, DiagnosticReadGoesRoundTheRawTrack) {
  Insert(CD88Builder().Track(0, 0,
                             {{5, 6, 7, 1, Bytes(256, 0x11), 0x00, 0x10},
                              {8, 9, 10, 4, Bytes(64, 0x22), 0x40},
                              Sector(3)}));
  // The stream begins with the first sector's data, not its ID, then runs through checksum, gaps
  // and track preamble round to the same ID and the 0xF8 mark that goes with data mark 0x10. The
  // two sectors behind it do not show up.
  const Bytes vectDouble =
      Runs({{256, 0x11}, {2, 0},     {54, 0x4E}, {80, 0},    {80, 0x4E}, {12, 0},   {3, 0xC2},
            {1, 0xFC},   {50, 0x4E}, {12, 0},    {3, 0xA1},  {1, 0xFE},  {1, 5},    {1, 6},
            {1, 7},      {1, 1},     {2, 0},     {22, 0x4E}, {12, 0},    {3, 0xA1}, {1, 0xF8}});
  // Reading an ID selects head 0. The diagnostic read must keep to it although its unit byte asks
  // for head 1.
  Run({kReadID, 0});
  Send({kReadDiagnostic, kHead1, 1, 2, 3, 4, 5, 6, 7});
  EXPECT_EQ(Receive(vectDouble.size()), vectDouble);
  EXPECT_EQ(Receive(vectDouble.size()), vectDouble);
  EXPECT_THAT(Terminate(), ElementsAre(0, 0, 0, 5, 6, 7, 1));

  // The first single-density sector is taken although it lies second on the track and its number
  // is 10, not 1. Its size code 4 would mean 2048 bytes, but the 64 stored ones are followed at
  // once by the checksum. Single density has six sync zeros and no 0xA1 bytes before a mark.
  const Bytes vectSingle = Runs({{64, 0x22},
                                 {2, 0},
                                 {74, 0xFF},
                                 {40, 0},
                                 {40, 0xFF},
                                 {6, 0},
                                 {1, 0xFC},
                                 {26, 0xFF},
                                 {6, 0},
                                 {1, 0xFE},
                                 {1, 8},
                                 {1, 9},
                                 {1, 10},
                                 {1, 4},
                                 {2, 0},
                                 {11, 0xFF},
                                 {6, 0},
                                 {1, 0xFB},
                                 {1, 0x22}});
  Start(kReadDiagnostic & ~kMFM, 1);
  EXPECT_EQ(Receive(vectSingle.size()), vectSingle);
}

TEST_F(FdcTrackTest, DiagnosticReadFailsWithoutASectorOrAfterAnyDiskChange) {
  Insert(CD88Builder().PlainTrack(0, 0));
  Start(kReadDiagnostic & ~kMFM, 1);
  EXPECT_THAT(Results(), ElementsAre(0x40, 0x84, 0x01, 0xFF, 0xFF, 0xFF, 0xFF));
  // Drive 1 has to come first, since the second case empties the drive being read. A call of
  // SetSlot for the other drive is enough to spoil the read: zeros follow and the results report
  // an error.
  for (const auto& [nDrive, nST0] : {std::pair(1, 0x40), {0, 0x48}}) {
    Start(kReadDiagnostic, 1);
    SetSlot(nDrive, nullptr);
    EXPECT_EQ(Receive(1000), Bytes(1000, 0));
    EXPECT_THAT(Terminate(), ElementsAre(nST0, 0x20, 0x21, 0, 0, 1, 1));
  }
}

}  // namespace
