// Damaged tracks and programs that send the controller nonsense.

#include <random>

#include "machine/FdcFixture.h"

namespace {

using testing::ElementsAre;

constexpr size_t kFirstTrack = CD88Builder::kHeaderSize;
// Offsets within a sector's 16-byte header. The data size takes two bytes, low byte first: 129 at
// offset 14 makes 129 bytes, while 0xFF at offset 15 turns 128 into 0xFF80.
constexpr size_t kSectorCountOfs = 4, kDensityOfs = 6, kDataMarkOfs = 7, kDataSizeOfs = 14;

class FdcDamageTest : public CFdcFixture {
 protected:
  static constexpr int kCylinders = 3;
  static constexpr size_t kSectorPitch = 16 + 128;
  static constexpr size_t kTrackSize = 3 * kSectorPitch;

  // Overwrites up to seven header bytes and never sector data, so one disk in eight stays sound.
  // Half of the hits go to the data size, the rest to the first nine header bytes. Small values
  // are favoured because they often still pass for plausible headers.
  void InsertDamagedDisk() {
    Bytes vectDisk = m_vectSound;
    for (int n = Pick(8); n > 0; --n) {
      const size_t nHeader = kFirstTrack + Pick(kCylinders * 2 * 3) * kSectorPitch;
      vectDisk[nHeader + (Pick(2) ? kDataSizeOfs + Pick(2) : Pick(9))] = Mostly(Pick(5));
    }
    Insert(vectDisk);
  }

  int Pick(int nChoices) { return m_random() % nChoices; }
  uint8_t Mostly(int nUsual) { return Pick(12) ? nUsual : Pick(256); }

  // Returns whether the command writes.
  bool StartAnyTransfer(int nCylinder, int nHead) {
    // The three commands that write must stay in front, since the return value is just nChoice <
    // 3.
    const Bytes vectCodes = {kWrite, kWriteDeleted, kFormat, kRead, kScanLow, kReadDiagnostic};
    const size_t nChoice = Pick(vectCodes.size());
    Send({uint8_t(vectCodes[nChoice] | Pick(2) * kSkip), uint8_t(nHead * kHead1)});
    if (vectCodes[nChoice] == kFormat) {
      Send({Mostly(Pick(2)), Mostly(Pick(5)), 0, Mostly(0)});
    } else {
      Send({Mostly(nCylinder), Mostly(nHead), Mostly(1 + Pick(3)), Mostly(0), Mostly(3), 0,
            Mostly(128 * Pick(2))});
    }
    return nChoice < 3;
  }

  // Tracks are added in the order cylinder * 2 + head and all have the same size, so track n
  // starts at kFirstTrack + n * kTrackSize. The checks on the image depend on that layout.
  static Bytes MakeSoundDisk() {
    CD88Builder builder;
    for (int nTrack = 0; nTrack < kCylinders * 2; ++nTrack) {
      builder.PlainTrack(nTrack / 2, nTrack % 2, 3, 0);
    }
    return builder.Build();
  }

  const Bytes m_vectSound = MakeSoundDisk();
  // The seed is fixed and braced lists are evaluated from left to right, so a failing round comes
  // back on the next run. Adding or moving a Pick changes all the rounds after it.
  std::mt19937 m_random{765};
};

TEST_F(FdcDamageTest, ADamagedTrackEndsTheCommandWithAnError) {
  constexpr size_t kSecond = kSectorPitch, kThird = 2 * kSectorPitch;
  struct SCase {
    size_t nOffset;
    uint8_t btByte, btR, btDTL, btST1, btST2;
  };
  // Offsets count from the track's first header. 0x05 and 0x01 are expected where the walk from
  // header to header fails before sector btR is found; 0x20 and 0x21 where the sector is found but
  // its data is too short or, with 129 bytes in the last sector, runs one byte past the track.
  const SCase aCases[] = {
      {kSectorCountOfs, 0, 1, 0, 0x05, 0x01},
      {kSectorCountOfs, 33, 1, 0, 0x05, 0x01},
      {kDensityOfs, 0x01, 1, 0, 0x05, 0x01},
      {kDataMarkOfs, 0x01, 1, 0, 0x05, 0x01},
      {kSectorCountOfs, 4, 9, 0, 0x05, 0x01},
      {kSecond + kDataSizeOfs + 1, 0xFF, 3, 0, 0x05, 0x01},
      {kThird + kDataSizeOfs, 129, 3, 0, 0x20, 0x21},
      {kSecond + kDataSizeOfs, 0, 2, 0, 0x20, 0x21},
      {kSecond + kDataSizeOfs, 0, 2, 128, 0x20, 0x21},
  };
  for (const SCase& test : aCases) {
    Bytes vectDisk = m_vectSound;
    vectDisk[kFirstTrack + test.nOffset] = test.btByte;
    for (const uint8_t btCommand : {kRead, kWrite, kScanEqual}) {
      Insert(vectDisk);
      Send({btCommand, 0, 0, 0, test.btR, 0, 3, 0, test.btDTL});
      EXPECT_THAT(Terminate(), ElementsAre(0x40, test.btST1, test.btST2, 0, 0, test.btR, 0))
          << "case " << &test - aCases;
    }
  }
}

TEST_F(FdcDamageTest, ShortAndEmptySectorsLeaveTheRestOfTheTrackUsable) {
  CD88Builder builder;
  builder.Track(0, 0,
                {{0, 0, 1, 0, {}}, {0, 0, 2, 0, Bytes(8)}, Sector(3), {0, 0, 4, 0, Bytes(8)}});
  Bytes vectDisk = builder.PlainTrack(0, 1).Build();
  // The count is read from the first header. It now promises five sectors where the track holds
  // four.
  vectDisk[kFirstTrack + kSectorCountOfs] = 5;
  Insert(vectDisk);
  EXPECT_THAT(Run({kReadID, 0}), ElementsAre(0, 0, 0, 0, 0, 1, 0));
  // The DTL would reach the next header, and then the next track.
  EXPECT_EQ(Run({kWrite, 0, 0, 0, 2, 0, 4, 0, 9}).at(1), 0x20);
  EXPECT_EQ(Run({kRead, 0, 0, 0, 4, 0, 4, 0, 9}).at(1), 0x20);
  // The fifth header is missing; a retry starts from the first.
  EXPECT_EQ(Run({kReadID, 0}).at(1), 0x05);
  Start(kRead, 3);
  EXPECT_EQ(Receive(256), Sector(3).vectData);
  EXPECT_EQ(Terminate().at(0), 0x00);
  Start(kReadDiagnostic, 1);
  EXPECT_EQ(Results().at(1), 0x20);
}

TEST_F(FdcDamageTest, OnlyTheTrackUnderTheHeadEverChangesAndEveryCommandEnds) {
  int nWritten = 0;
  for (int nRound = 0; nRound < 3000; ++nRound) {
    if (nRound % 6 == 0) InsertDamagedDisk();
    m_disk.SetWriteProtect(Pick(8) == 0);
    // The copy has to come after SetWriteProtect, which changes the image too.
    Bytes vectExpected = m_vectDisk;
    const int nTrack = Pick(kCylinders * 2);
    Send({kSeek, 0, uint8_t(nTrack / 2)});
    // StartAnyTransfer must stand on the left of &&, or a protected disk would skip the command
    // altogether.
    const bool bWrites = StartAnyTransfer(nTrack / 2, nTrack % 2) && !m_disk.m_bWriteProtect;
    for (int n = Pick(500); n > 0 && Status() != kResult; --n) {
      Status() == kReading ? void(CPC88Fdc::ReadDataReg()) : CPC88Fdc::WriteDataReg(Pick(256));
    }
    // A scan heeds the terminal count only within a sector, and then goes on to the next.
    for (int n = 0; n < 32 && Status() != kResult; ++n) {
      CPC88Fdc::WriteDataReg(0);
      CPC88Fdc::TerminalCount();
    }
    ASSERT_EQ(Results().size(), 7u) << nRound;

    nWritten += m_vectDisk != vectExpected;
    const size_t nStart = kFirstTrack + nTrack * kTrackSize;
    // After a writing command the track under the head may hold anything, so it is taken over as
    // it is and the comparison covers the rest of the image. After other commands nothing at all
    // may differ.
    if (bWrites) std::copy_n(&m_vectDisk[nStart], kTrackSize, &vectExpected[nStart]);
    ASSERT_EQ(m_vectDisk, vectExpected) << nRound;
  }
  // Without this the test would also pass if no command ever wrote.
  EXPECT_GT(nWritten, 300);
}

TEST_F(FdcDamageTest, SurvivesAnyPortAccessAmidDiskChanges) {
  for (int nRound = 0; nRound < 20'000; ++nRound) {
    if (nRound % 50 == 0) InsertDamagedDisk();
    const int nAction = Pick(100);
    if (nAction < 25) {
      StartAnyTransfer(Pick(2), Pick(2));
    } else if (nAction < 50) {
      for (int n = Pick(Status() == kWriting ? 200 : 10); n > 0; --n) {
        Send({Mostly(Pick(3))});
      }
    } else if (nAction < 70) {
      for (int n = Pick(200); n >= 0; --n) {
        CPC88Fdc::ReadDataReg();
      }
    } else if (nAction < 85) {
      CPC88Fdc::TerminalCount();
    } else if (nAction < 90) {
      CPC88Fdc::Reset();
      // Starts at the last sector of side 0 with the multi-track bit set, so that a write gets to
      // cross to the other side. The reset makes sure that these bytes are taken as new commands.
      Send({kSeek, 0, Mostly(0), uint8_t(kWrite | kMultiTrack), 0, 0, 0, 3, 0, 3, 0, 0});
    } else if (nAction < 98) {
      SetSlot(Pick(4), Pick(4) ? &m_disk : nullptr);
    } else {
      CPC88Fdc::SetDriveCount(1 + Pick(4));
    }
    // Damage begins at kFirstTrack, so the disk header must still equal the sound one whatever was
    // written.
    ASSERT_TRUE(
        std::equal(m_vectSound.begin(), m_vectSound.begin() + kFirstTrack, m_vectDisk.begin()));
  }
  // The drive count outlives the test, and other tests count on two drives.
  CPC88Fdc::SetDriveCount(2);
}

}  // namespace
