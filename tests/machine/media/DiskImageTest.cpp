/*
 * Checks how D88 files are opened, split into disks and cut into tracks. Files live in m_mapFiles,
 * and the open callback hands out pointers straight into them, so what the disk code writes shows
 * up there. The close callback counts down what the open callback counted up, which shows whether
 * a file was left open. CDiskImageFile is tested alone and through the collection that numbers
 * disks across files.
 */
#include <gmock/gmock.h>

#include <map>
#include <random>

#include "common/D88Builder.h"
#include "machine/media/DiskImageCollection.h"
#include "support/LittleEndian.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Overwrites bytes in its own copy and does not extend it, so the patch must fit inside the disk.
Bytes Patch(Bytes vectDisk, size_t nOffset, const Bytes& vectPatch) {
  std::copy(vectPatch.begin(), vectPatch.end(), vectDisk.begin() + nOffset);
  return vectDisk;
}

// A disk of 2000h bytes.
Bytes DiskWithTable(const std::map<int, uint32_t>& mapOffsets) {
  Bytes vectDisk(0x2000);
  // The header keeps the disk's size at 1Ch, followed by the table of 32-bit track offsets from
  // 20h.
  NLittleEndian::Write<uint32_t>(vectDisk, 0x1C, vectDisk.size());
  for (const auto& [nTrack, dwOffset] : mapOffsets) {
    NLittleEndian::Write(vectDisk, 0x20 + 4 * nTrack, dwOffset);
  }
  return vectDisk;
}

Bytes FileOf(std::initializer_list<std::string> listNames) {
  Bytes vectFile;
  for (const std::string& strName : listNames) {
    const Bytes vectDisk = CD88Builder(strName).PlainTrack(0, 0, 1).Build();
    vectFile.insert(vectFile.end(), vectDisk.begin(), vectDisk.end());
  }
  return vectFile;
}

class DiskImageTest : public testing::Test {
 protected:
  DiskImageTest() {
    // The maps are static because the callbacks capture nothing, so the last test's files and
    // count must be cleared here.
    m_mapFiles.clear();
    m_nOpenFiles = 0;
    CDiskImageFile::m_pDiskImageFileOpenCallback = [](const std::string& fstrPath, bool&,
                                                      uint8_t*& pbtData, uint32_t& dwSize) {
      if (!m_mapFiles.contains(fstrPath)) return 2;
      // The disk code works on this very memory. An entry must not be replaced or resized while
      // its file is open.
      pbtData = m_mapFiles[fstrPath].data();
      dwSize = m_mapFiles[fstrPath].size();
      ++m_nOpenFiles;
      return 0;
    };
    CDiskImageFile::m_pDiskImageFileCloseCallback = [](uint8_t*) {
      --m_nOpenFiles;
      return 0;
    };
  }

  std::vector<std::string> ListDisks() {
    std::vector<std::string> vectNames;
    for (int n = 0; n < m_disks.GetDiskImageCount(); ++n) {
      vectNames.push_back(m_disks.GetDiskImage(n)->m_strName);
      // The way back from a pointer must lead to the same number.
      EXPECT_EQ(m_disks.GetDiskImageIndex(m_disks.GetDiskImage(n)), n);
    }
    return vectNames;
  }

  static inline std::map<std::string, Bytes> m_mapFiles;
  static inline int m_nOpenFiles = 0;
  CDiskImageCollection m_disks;
};

TEST_F(DiskImageTest, NumbersDisksAcrossFilesAndClosesAnErasedFile) {
  m_mapFiles = {{"one", FileOf({"A", "B"})}, {"two", FileOf({"C"})}};
  EXPECT_TRUE(m_disks.AddDiskImageFile("one", false));
  EXPECT_FALSE(m_disks.AddDiskImageFile("missing", false));
  EXPECT_TRUE(m_disks.AddDiskImageFile("two", true));
  EXPECT_THAT(ListDisks(), ElementsAre("A", "B", "C"));
  EXPECT_EQ(m_disks.GetDiskImage(-1), nullptr);
  EXPECT_EQ(m_disks.GetDiskImage(3), nullptr);
  EXPECT_EQ(m_disks.GetDiskImageIndex(nullptr), -1);
  const CDiskImageFile& fileSecond = m_disks.m_listDiskImageFile.back();
  // The missing file in between used up no number.
  EXPECT_EQ(fileSecond.m_nFileID, 1);
  EXPECT_EQ(fileSecond.m_strFileName, "two");
  EXPECT_TRUE(fileSecond.m_bReadOnly);

  m_disks.m_listDiskImageFile.pop_front();
  EXPECT_EQ(m_nOpenFiles, 1);
  // Disks are numbered by position, so C has moved from 2 to 0.
  EXPECT_THAT(ListDisks(), ElementsAre("C"));
}

TEST_F(DiskImageTest, RejectsABadDiskAndLeavesNothingOpen) {
  const Bytes vectGood = DiskWithTable({});
  // Each entry breaks one rule of a disk that is otherwise good. A full header is 2B0h = 688
  // bytes, so 687 is one short. The 26 letters fill the bytes up to the protection flag at 1Ah and
  // leave the name without an end. The claimed size 2001h is one more than the file has, and 2AFh
  // is one less than the header.
  m_mapFiles = {
      {"too short", Bytes(vectGood.begin(), vectGood.begin() + 687)},
      {"one byte", {0}},
      {"endless name", Patch(vectGood, 0, Bytes(26, 'A'))},
      {"protection", Patch(vectGood, 0x1A, {0x20})},
      {"media type", Patch(vectGood, 0x1B, {0x30})},
      {"larger than its file", Patch(vectGood, 0x1C, {0x01, 0x20})},
      {"smaller than its header", Patch(vectGood, 0x1C, {0xAF, 0x02})},
      {"track in the header", DiskWithTable({{0, 0x2A8}})},
      {"tracks out of order", DiskWithTable({{0, 0x2B0}, {1, 0x2A0}})},
  };
  for (const auto& [fstrName, vectFile] : m_mapFiles) {
    CDiskImageFile file;
    EXPECT_EQ(file.Load(fstrName, false), 5) << fstrName;
    // Checked while file still exists: a failed Load must close the file itself and not leave that
    // to the destructor.
    EXPECT_EQ(m_nOpenFiles, 0) << fstrName;
    EXPECT_FALSE(m_disks.AddDiskImageFile(fstrName, false));
  }
  EXPECT_EQ(CDiskImageFile().Load("missing", false), 2);
  EXPECT_THAT(m_disks.m_listDiskImageFile, IsEmpty());
  EXPECT_EQ(m_nOpenFiles, 0);
}

TEST_F(DiskImageTest, KeepsTheDisksBeforeABadOne) {
  // The patch spoils the protection byte of B. Reading stops there, so C is lost too, although it
  // is intact.
  m_mapFiles["file"] = Patch(FileOf({"A", "B", "C"}), FileOf({"A"}).size() + 0x1A, {0x20});
  ASSERT_TRUE(m_disks.AddDiskImageFile("file", false));
  EXPECT_THAT(ListDisks(), ElementsAre("A"));
}

TEST_F(DiskImageTest, TakesTrackSizesFromTheNextOffset) {
  struct SCase {
    std::map<int, uint32_t> mapOffsets;
    // Tracks that must come back non-empty. A track runs to the next offset used, or to the end of
    // the disk: with offsets 2B0h and 1000h, track 0 has 1000h - 2B0h = D50h bytes. An offset past
    // the end is passed over, and of two equal offsets the first gets nothing. If track 0 starts
    // at 2A0h, the table has just (2A0h - 20h) / 4 = 160 entries, and what follows is track data.
    std::map<int, size_t> mapSizes;
  };
  const SCase aCases[] = {
      {{{0, 0x2B0}, {2, 0x1000}}, {{0, 0xD50}, {2, 0x1000}}},
      {{{0, 0x2B0}, {1, 0x2001}, {163, 0x1800}}, {{0, 0x1550}, {163, 0x800}}},
      {{{0, 0x300}, {1, 0x300}}, {{1, 0x1D00}}},
      {{{0, 0x2A0}, {159, 0x1000}, {160, 0x1800}, {161, 1}}, {{0, 0xD60}, {159, 0x1000}}},
  };
  for (const SCase& test : aCases) {
    Bytes vectDisk = DiskWithTable(test.mapOffsets);
    CDiskImage disk;
    ASSERT_EQ(disk.SetDiskImagePtr(vectDisk.data(), vectDisk.size()), vectDisk.size());
    std::map<int, size_t> mapSizes;
    // Goes far beyond the table's 164 entries, where GetTrack must return nothing instead of
    // reading on.
    for (int nTrack = 0; nTrack < 512; ++nTrack) {
      const std::span<uint8_t> abtTrack = disk.GetTrack(nTrack / 2, nTrack % 2);
      if (abtTrack.empty()) continue;
      mapSizes[nTrack] = abtTrack.size();
      EXPECT_EQ(abtTrack.data(), &vectDisk[test.mapOffsets.at(nTrack)]);
    }
    EXPECT_EQ(mapSizes, test.mapSizes);
  }
}

TEST_F(DiskImageTest, StoresWriteProtectionInThatDisksHeader) {
  const Bytes vectBefore = m_mapFiles["file"] = FileOf({"A", "B"});
  ASSERT_TRUE(m_disks.AddDiskImageFile("file", false));
  m_disks.GetDiskImage(1)->SetWriteProtect(true);
  // Both disks have the same length, so half the file is where B begins. A must stay as it was.
  EXPECT_EQ(m_mapFiles["file"], Patch(vectBefore, vectBefore.size() / 2 + 0x1A, {0x10}));
  m_disks.GetDiskImage(1)->SetWriteProtect(false);
  EXPECT_EQ(m_mapFiles["file"], vectBefore);
}

TEST_F(DiskImageTest, TracksOfDamagedFilesNeverOverlapOrLeaveTheFile) {
  const Bytes vectGood = FileOf({"A", "B"});
  // A fixed seed gives the same sequence of random numbers on every run.
  std::mt19937 random(88);
  int nLoaded = 0;
  for (int nRound = 0; nRound < 3000; ++nRound) {
    Bytes vectFile = vectGood;
    for (int n = random() % 4; n >= 0; --n) {
      // Picks one of the two disks and one of eight 32-bit fields from 18h to 34h: the one with
      // the protection and media bytes, the disk size, or one of the first six track offsets.
      const size_t nField = random() % 2 * vectGood.size() / 2 + 0x18 + random() % 8 * 4;
      // Three times out of four the value is below 2000, small enough to look like a real size or
      // offset. Wholly random values would mostly be refused at once.
      NLittleEndian::Write<uint32_t>(vectFile, nField, random() % 4 ? random() % 2000 : random());
    }
    if (random() % 4 == 0) vectFile.resize(1 + random() % vectFile.size());
    // The code under test gets its own copy, so vectFile can show afterwards that loading changed
    // nothing.
    const Bytes& vectOpened = m_mapFiles["file"] = Bytes(vectFile.begin(), vectFile.end());

    CDiskImageFile file;
    nLoaded += file.Load("file", false) == 0;
    // The first byte not yet claimed. It moves only forward, past each header and track, so
    // anything that overlaps or is out of order fails one of the checks below.
    const uint8_t* pbtFree = vectOpened.data();
    for (const CDiskImage& disk : file.m_listDiskImage) {
      ASSERT_GE(disk.m_pbtImage, pbtFree);
      // 2A0h is the smallest header that is accepted.
      pbtFree = disk.m_pbtImage + 0x2A0;
      for (int nTrack = 0; nTrack < 8; ++nTrack) {
        const std::span<uint8_t> abtTrack = disk.GetTrack(nTrack / 2, nTrack % 2);
        if (abtTrack.empty()) continue;
        ASSERT_GE(abtTrack.data(), pbtFree);
        pbtFree = abtTrack.data() + abtTrack.size();
      }
    }
    ASSERT_LE(pbtFree, vectOpened.data() + vectOpened.size());
    ASSERT_EQ(vectOpened, vectFile);
  }
  // Guards against a test that proves nothing because almost all files were refused.
  EXPECT_GT(nLoaded, 500);
  EXPECT_EQ(m_nOpenFiles, 0);
}

}  // namespace
