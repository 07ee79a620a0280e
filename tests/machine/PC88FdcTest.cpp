/*
 * Drives the floppy controller through its ports as a program would and compares the bytes that
 * come back. A test inserts a built image, sends a command with its parameters, moves data while
 * the status asks for it, ends with a terminal count and reads the results, normally three status
 * bytes and the four of a sector ID. Writes land in m_vectDisk, which is compared with an image
 * built afresh from the expected sectors. The controller is static, so its phase, head position
 * and drives carry over from one command to the next within a test.
 */
#include "machine/FdcFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using FdcTest = CFdcFixture;

TEST_F(FdcTest, InterruptsFiftyClocksAfterEachChangeOfPhase) {
  // Checks both sides of the limit: no request after 49 clocks, a request after the 50th. The
  // first check also shows that the request of the command before has gone down.
  const auto ExpectInterrupt = [] {
    CPC88Fdc::Tick(49);
    EXPECT_FALSE(m_bRequest);
    CPC88Fdc::Tick(1);
    EXPECT_TRUE(m_bRequest);
  };
  Insert(CD88Builder().PlainTrack(0, 0));
  // Command 0x03 takes two parameters. After one the status still asks for more, after the second
  // it is idle, with neither results nor an interrupt.
  Send({0x03, 0xDF});
  EXPECT_EQ(Status(), 0x90);
  Send({0x03});
  EXPECT_EQ(Status(), kIdle);
  EXPECT_THAT(Run({kSenseInterrupt}), ElementsAre(0x80));
  CPC88Fdc::Tick(1000);
  EXPECT_FALSE(m_bRequest);

  for (const Bytes& vectCommand : {Bytes{kSeek, 0, 0}, {kSenseDrive, 0}, {kReadID, 0}, {0x1F}}) {
    Send(vectCommand);
    ExpectInterrupt();
  }
  EXPECT_THAT(Results(), ElementsAre(0x80));
  Start(kRead, 1);
  ExpectInterrupt();
  Receive(1);
  EXPECT_FALSE(m_bRequest);
  CPC88Fdc::TerminalCount();
  ExpectInterrupt();
}

TEST_F(FdcTest, SeeksAndSensesEachKindOfDrive) {
  Insert(CD88Builder().Protect().PlainTrack(5, 1));
  EXPECT_THAT(Run({kSenseDrive, kHead1}), ElementsAre(0x78));
  EXPECT_THAT(Run({kSenseDrive, 1}), ElementsAre(0x09));
  EXPECT_THAT(Run({kSenseDrive, 2}), ElementsAre(0x82));
  EXPECT_THAT(Run({kSeek, 0, 5}), IsEmpty());
  EXPECT_THAT(Run({kSenseInterrupt}), ElementsAre(0x20, 5));
  EXPECT_THAT(Run({kSenseInterrupt}), ElementsAre(0x20, 5));
  // Compared with the 0x78 above, bit 0x10 is gone, because the head has left cylinder 0 for
  // cylinder 5.
  EXPECT_THAT(Run({kSenseDrive, 0}), ElementsAre(0x68));

  CPC88Fdc::Reset();
  // A reset leaves the head on cylinder 5, as the ID read there shows, but drops the seek result
  // that could be sensed twice before.
  EXPECT_THAT(Run({kReadID, kHead1}), ElementsAre(0x04, 0, 0, 5, 1, 1, 1));
  EXPECT_THAT(Run({kReadID, kHead1}), ElementsAre(0x04, 0, 0, 5, 1, 2, 1));
  EXPECT_THAT(Run({kSenseInterrupt}), ElementsAre(0x80));
  EXPECT_THAT(Run({kRecalibrate, 0, kSenseInterrupt}), ElementsAre(0x20, 0));
  EXPECT_THAT(Run({kSeek, 3, 9, kSenseInterrupt}), ElementsAre(0x33, 0));

  SetSlot(1, &m_disk);
  // Taking drive 1 away empties its slot: once it is back it answers 0x09, as it did without a
  // disk.
  CPC88Fdc::SetDriveCount(1);
  CPC88Fdc::SetDriveCount(2);
  EXPECT_THAT(Run({kSenseDrive, 1}), ElementsAre(0x09));
}

TEST_F(FdcTest, ReadsAnInterleavedTrackInOrderUntilTheTerminalCount) {
  Insert(CD88Builder().Track(0, 0, {Sector(1), Sector(3), Sector(2)}));
  Start(kRead, 1, 3);
  for (const int nR : {1, 2, 3}) {
    EXPECT_EQ(Receive(256), Sector(nR).vectData);
  }
  // The ID in the results is that of the sector to come. Past the last sector, 3, it moves on to
  // sector 1 of the next cylinder.
  EXPECT_THAT(Terminate(), ElementsAre(0x00, 0, 0, 1, 0, 1, 1));

  Start(kRead, 1, 3);
  EXPECT_EQ(Receive().size(), 768u);
  // With no terminal count a read that runs off the last sector ends with 0x40 instead of 0x00.
  // The terminal count that follows in the middle of the results must not disturb the six bytes
  // left.
  EXPECT_EQ(CPC88Fdc::ReadDataReg(), 0x40);
  EXPECT_THAT(Terminate(), ElementsAre(0, 0, 1, 0, 1, 1));

  // Within a sector, at its end, and at its end when no sector follows.
  for (const auto& [nR, nBytes] : {std::pair(1, 10), {1, 256}, {3, 256}}) {
    Start(kRead, nR);
    Receive(nBytes);
    EXPECT_THAT(Terminate(), ElementsAre(0x00, 0, 0, 0, 0, nR + 1, 1));
  }
}

TEST_F(FdcTest, MultiTrackGoesOnToTheOtherSide) {
  Insert(CD88Builder().PlainTrack(0, 0, 2).PlainTrack(0, 1, 2));
  Start(kRead | kMultiTrack, 2, 2);
  Receive(256);
  EXPECT_EQ(Receive(256), CD88Builder::PlainSector(0, 1, 1).vectData);
  EXPECT_EQ(Receive().size(), 256u);
  EXPECT_THAT(Terminate(), ElementsAre(0x04, 0, 0, 1, 0, 1, 1));

  Start(kRead | kMultiTrack, 2, 2);
  Receive(256);
  // Stopped between the sides, the next ID is sector 1 on head 1 of the same cylinder; after both
  // sides it was the next cylinder on head 0.
  EXPECT_THAT(Terminate(), ElementsAre(0x00, 0, 0, 0, 1, 1, 1));
  // This command selects no head, so it shows which one is present.
  Start(kReadDiagnostic, 1);
  EXPECT_EQ(Receive(256), Sector(1).vectData);
}

TEST_F(FdcTest, SaysWhyACommandCouldNotStartEvenAfterATerminalCount) {
  SD88Sector sectorBadID = Sector(2);
  sectorBadID.btStatus = 0xA5;
  SD88Sector sectorDeleted = Sector(3);
  sectorDeleted.btDataMark = 0x10;
  CD88Builder builder;
  builder.Protect().Track(0, 0, {Sector(1), sectorBadID, sectorDeleted});
  Insert(builder.Track(1, 0, {CD88Builder::PlainSector(0xFF, 0, 1)}));

  struct SCase {
    uint8_t btSeek, btCommand, btUnit, btC, btR;
    Bytes vectStatus;
  };
  // A drive beyond the two present or without a disk, or a head without a track, gives 0x05 on
  // reading; writing gives 0x02. With the skip bit, a sector with the other data mark is passed
  // over and counts as not found. A wrong cylinder adds 0x10 to the third byte, a recorded
  // cylinder of 0xFF adds 0x02 instead.
  const SCase aCases[] = {
      {0, kRead, 2, 0, 1, {0x5A, 0x05, 0x01}},
      {0, kRead, 1 | kHead1, 0, 1, {0x49, 0x05, 0x01}},
      {0, kRead, kHead1, 0, 1, {0x44, 0x05, 0x01}},
      {200, kRead, 0, 0, 1, {0x40, 0x05, 0x01}},
      {0, kRead, 0, 0, 2, {0x40, 0xA0, 0x00}},
      {0, kRead, 0, 0, 9, {0x40, 0x84, 0x00}},
      {0, kRead | kSkip, 0, 0, 3, {0x40, 0x84, 0x00}},
      {0, kReadDeleted | kSkip, 0, 0, 1, {0x40, 0x84, 0x00}},
      {0, kRead, 0, 7, 1, {0x40, 0x84, 0x10}},
      {1, kRead, 0, 1, 1, {0x40, 0x84, 0x02}},
      {0, kRead & ~kMFM, 0, 7, 1, {0x40, 0x84, 0x01}},
      {0, kWrite, kHead1, 0, 1, {0x40, 0x02, 0x01}},
      {0, kWrite, 1, 0, 1, {0x49, 0x02, 0x01}},
      {0, kWriteDeleted, 3, 0, 1, {0x5B, 0x02, 0x01}},
  };
  for (const SCase& test : aCases) {
    Send({kSeek, 0, test.btSeek, test.btCommand, test.btUnit, test.btC, 0, test.btR, 1, 16, 0, 0});
    // A command that never reached its sector hands back the ID it was given.
    Bytes vectExpected = test.vectStatus;
    vectExpected.insert(vectExpected.end(), {test.btC, 0, test.btR, 1});
    EXPECT_EQ(Terminate(), vectExpected) << "case " << &test - aCases;
  }
  EXPECT_THAT(Run({kReadID, 1}), ElementsAre(0x49, 0x05, 0x01, 0xFF, 0xFF, 0xFF, 0xFF));
}

TEST_F(FdcTest, ReportsTheOtherDataMarkAndNeverChangesIt) {
  std::vector<SD88Sector> vectSectors = {Sector(1), Sector(2)};
  vectSectors[1].btDataMark = 0x10;
  Insert(CD88Builder().Track(0, 0, vectSectors));
  const int aanCases[][3] = {{kRead, 2, 0x40},  {kReadDeleted, 2, 0},  {kReadDeleted, 1, 0x40},
                             {kWrite, 2, 0x40}, {kWriteDeleted, 2, 0}, {kWriteDeleted, 1, 0x40}};
  for (const auto& [nCommand, nR, nST2] : aanCases) {
    Start(nCommand, nR);
    Bytes& vectData = vectSectors[nR - 1].vectData;
    if (Status() == kWriting) {
      // The assignment yields the stored bytes, so the expected sector and the controller get the
      // same data, and later reads of the sector expect it.
      Send(vectData = Bytes(256, nCommand));
    } else {
      EXPECT_EQ(Receive(256), vectData);
    }
    EXPECT_THAT(Terminate(), ElementsAre(0, 0, nST2, 0, 0, nR + 1, 1));
    EXPECT_EQ(m_vectDisk, CD88Builder().Track(0, 0, vectSectors).Build());
  }
}

TEST_F(FdcTest, AWriteEndsNormallyAtTheEndOfTheCylinder) {
  std::vector<SD88Sector> vectSectors = {Sector(2), Sector(1)};
  Insert(CD88Builder().Track(0, 0, vectSectors));
  Start(kWrite, 1, 2);
  Send(vectSectors[1].vectData = Sector(7).vectData);
  Send(vectSectors[0].vectData = Sector(8).vectData);
  // A write that fills the last sector goes to the results by itself and with 0x00, unlike a read.
  EXPECT_EQ(Status(), kResult);
  EXPECT_THAT(Terminate(), ElementsAre(0, 0, 0, 1, 0, 1, 1));
  EXPECT_EQ(m_vectDisk, CD88Builder().Track(0, 0, vectSectors).Build());
}

TEST_F(FdcTest, DTLShortensOnlySectorsOfSizeCodeZero) {
  for (const auto& [nN, nDTL, nSize] :
       {std::tuple(0, 80, 80), {0, 0, 128}, {0, 129, 128}, {1, 80, 256}}) {
    Insert(CD88Builder().PlainTrack(0, 0, 1, nN));
    Send({kRead, 0, 0, 0, 1, uint8_t(nN), 1, 0, uint8_t(nDTL)});
    EXPECT_EQ(std::ssize(Receive()), nSize);
  }
}

TEST_F(FdcTest, ScansSectorBySectorUntilOneMatches) {
  Insert(CD88Builder().Track(0, 0, {{0, 0, 1, 1, {0x90, 0x90}}, {0, 0, 2, 1, {0x70, 0x70}}}));
  // The sectors hold two bytes each, so each pair sent judges one sector, and both bytes must
  // satisfy the condition. 0xFF from the program matches anything. Bytes compare as unsigned: 0x90
  // is above 0x7F, so the first kScanHigh case matches at once.
  const std::tuple<uint8_t, Bytes, int> aCases[] = {
      {kScanEqual, {0x90, 0xFF}, 0x08},
      {kScanEqual, {0x91, 0x90, 0x70, 0x70}, 0x08},
      {kScanEqual, {0x90, 0x8F, 0x70, 0x71}, 0x04},
      {kScanLow, {0x90, 0x7F, 0x70, 0x80}, 0x08},
      {kScanHigh, {0x90, 0x7F}, 0x08},
      {kScanHigh, {0x91, 0x00, 0x80, 0x00}, 0x04},
  };
  for (const auto& [btCommand, vectBytes, nST2] : aCases) {
    Start(btCommand, 1, 2);
    Send(vectBytes);
    Bytes vectResults = Results();
    vectResults.resize(3);
    EXPECT_THAT(vectResults, ElementsAre(0, 0, nST2)) << testing::PrintToString(vectBytes);
  }

  // A terminal count judges the sector by its bytes so far, and between sectors does nothing.
  Start(kScanEqual, 1, 2);
  // 0x00 differs from 0x90, so the terminal count moves the scan on to sector 2. The second one
  // comes before any byte of that sector and is ignored; then 0x70 matches and the third one ends
  // the command.
  Send({0x00});
  EXPECT_THAT(Terminate(), IsEmpty());
  EXPECT_THAT(Terminate(), IsEmpty());
  Send({0x70});
  EXPECT_THAT(Terminate(), ElementsAre(0, 0, 0x08, 1, 0, 1, 1));
}

TEST_F(FdcTest, ADiskChangedInMidSectorIsLeftAlone) {
  const Bytes vectDisk = CD88Builder().PlainTrack(0, 0).Build();
  Insert(vectDisk);
  Start(kRead, 1);
  Receive(6);
  SetSlot(0, nullptr);
  EXPECT_EQ(Receive(), Bytes(250, 0));
  EXPECT_THAT(Terminate(), ElementsAre(0x48, 0x20, 0x21, 0, 0, 2, 1));

  for (const uint8_t btCommand : {kWrite, kScanEqual}) {
    Insert(vectDisk);
    Start(btCommand, 1);
    Send(Bytes(6, 0xFF));
    // Even an identical image counts as another disk. The sector is still taken to its end, but
    // none of it may reach the new image.
    Insert(vectDisk);
    Send(Bytes(250, 0xFF));
    EXPECT_THAT(Terminate(), ElementsAre(0x40, 0x20, 0x21, 0, 0, 2, 1));
    EXPECT_EQ(m_vectDisk, vectDisk);
  }

  Start(kWrite, 1);
  // Protection that was on for just one byte spoils the whole sector, although it is off again
  // before the sector ends.
  m_disk.SetWriteProtect(true);
  Send({0xFF});
  m_disk.SetWriteProtect(false);
  Send(Bytes(255, 0xFF));
  EXPECT_THAT(Results(), ElementsAre(0x40, 0x20, 0x21, 0, 0, 2, 1));
  EXPECT_EQ(m_vectDisk, vectDisk);
}

}  // namespace
