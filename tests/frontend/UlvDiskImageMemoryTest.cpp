#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "common/TestFiles.h"
#include "frontend/Ulvane.h"
#include "machine/FdcFixture.h"

namespace {

bool s_bMapFails = false;
bool s_bSyncFails = false;

}  // namespace

// The linker sends the program's calls here, so that they can fail as on some file systems.
extern "C" {

decltype(mmap) __real_mmap;
decltype(msync) __real_msync;

void* __wrap_mmap(void* pAddress, size_t nSize, int nProtection, int nFlags, int nFD, off_t nAt) {
  return s_bMapFails ? MAP_FAILED : __real_mmap(pAddress, nSize, nProtection, nFlags, nFD, nAt);
}

// Only a caller that waits learns of the failure.
int __wrap_msync(void* pAddress, size_t nSize, int nFlags) {
  return s_bSyncFails && (nFlags & MS_SYNC) ? -1 : __real_msync(pAddress, nSize, nFlags);
}
}

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class DiskImageMemoryTest : public testing::Test {
 protected:
  DiskImageMemoryTest() { WriteText(m_fstrPath, "0123456789"); }
  ~DiskImageMemoryTest() override {
    s_bMapFails = s_bSyncFails = false;
    EXPECT_EQ(CountDescriptors(), m_nDescriptors);
  }

  static long CountDescriptors() {
    return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
  }

  int Open(const std::string& fstrPath, bool bReadOnly) {
    m_bReadOnly = bReadOnly;
    return CUlvane::DiskImageFileOpen(fstrPath, m_bReadOnly, m_pbtData, m_dwSize);
  }

  void OpenAndChange(bool bReadOnly) {
    ASSERT_EQ(Open(m_fstrPath, bReadOnly), CDiskImageFile::kOk);
    ASSERT_EQ(std::string(m_pbtData, m_pbtData + m_dwSize), "0123456789");
    m_pbtData[0] = m_pbtData[9] = 'x';
  }

  int Close() { return CUlvane::DiskImageFileClose(m_pbtData); }

  const long m_nDescriptors = CountDescriptors();
  CTempFolder m_folder;
  const std::string m_fstrPath = m_folder.Path("disk.d88");
  bool m_bReadOnly = false;
  uint8_t* m_pbtData = nullptr;
  uint32_t m_dwSize = 0;
};

TEST_F(DiskImageMemoryTest, ChangesReachAWritableFileAtOnce) {
  OpenAndChange(false);
  EXPECT_FALSE(m_bReadOnly);
  EXPECT_EQ(ReadText(m_fstrPath), "x12345678x");
  EXPECT_EQ(Close(), CDiskImageFile::kOk);
  EXPECT_EQ(Close(), CDiskImageFile::kUnknownBlock);
}

TEST_F(DiskImageMemoryTest, AFileThatCannotBeMappedIsWrittenBackAtClose) {
  s_bMapFails = true;
  OpenAndChange(false);
  EXPECT_FALSE(m_bReadOnly);
  EXPECT_EQ(ReadText(m_fstrPath), "0123456789");
  EXPECT_EQ(Close(), CDiskImageFile::kOk);
  EXPECT_EQ(ReadText(m_fstrPath), "x12345678x");
}

TEST_F(DiskImageMemoryTest, AFailedWriteBackIsReported) {
  s_bSyncFails = true;
  OpenAndChange(false);
  EXPECT_EQ(Close(), CDiskImageFile::kTransferFailed);

  s_bMapFails = true;
  ASSERT_EQ(Open(m_fstrPath, false), CDiskImageFile::kOk);
  const CFileSizeLimit limit(4);
  EXPECT_EQ(Close(), CDiskImageFile::kTransferFailed);
}

TEST_F(DiskImageMemoryTest, AReadOnlyCopyIsNeverWritten) {
  OpenAndChange(true);
  EXPECT_TRUE(m_bReadOnly);
  EXPECT_EQ(Close(), CDiskImageFile::kOk);
  EXPECT_EQ(ReadText(m_fstrPath), "0123456789");
}

TEST_F(DiskImageMemoryTest, AFileThatMayNotBeWrittenOpensReadOnly) {
  // Not even root may write to a running program.
  ASSERT_EQ(Open("/proc/self/exe", false), CDiskImageFile::kOk);
  EXPECT_TRUE(m_bReadOnly);
  EXPECT_EQ(Close(), CDiskImageFile::kOk);
}

TEST_F(DiskImageMemoryTest, RefusesWhatCannotBeADiskImage) {
  WriteText(m_folder.Path("empty"), "");
  fs::create_directory(m_folder.Path("folder"));
  ASSERT_EQ(mkfifo(m_folder.Path("pipe").c_str(), 0600), 0);
  // Cut to 32 bits, this size would look harmless.
  fs::resize_file(m_fstrPath, (uint64_t{1} << 32) + 10);

  for (const bool bReadOnly : {false, true}) {
    EXPECT_EQ(Open(m_folder.Path("missing"), bReadOnly), CDiskImageFile::kOpenFailed);
    for (const std::string& fstrName : m_folder.List()) {
      EXPECT_EQ(Open(m_folder.Path(fstrName), bReadOnly), CDiskImageFile::kTransferFailed)
          << fstrName;
      EXPECT_EQ(m_bReadOnly, bReadOnly);
      EXPECT_EQ(m_pbtData, nullptr);
    }
  }
}

// The disk in drive 0 lies in a real file, which the test cuts short as a copy over it would.
class ShortenedDiskTest : public CFdcFixture {
 protected:
  static constexpr size_t kKept = 4096;
  static constexpr size_t kSectorPitch = 16 + 256;

  ShortenedDiskTest() {
    CDiskImageFile::m_pDiskImageFileOpenCallback = CUlvane::DiskImageFileOpen;
    CDiskImageFile::m_pDiskImageFileCloseCallback = CUlvane::DiskImageFileClose;
    WriteBytes(m_fstrPath, m_vectDisk);
  }

  void Mount() {
    ASSERT_EQ(m_file.Load(m_fstrPath, false), CDiskImageFile::kOk);
    SetSlot(0, &m_file.m_listDiskImage.front());
  }

  static size_t DataOffset(int nR) {
    return CD88Builder::kHeaderSize + (nR - 1) * kSectorPitch + CD88Builder::kSectorHeaderSize;
  }

  CTempFolder m_folder;
  const std::string m_fstrPath = m_folder.Path("game.d88");
  // The first page holds the first twelve sectors of side 0, and a part of the thirteenth.
  const Bytes m_vectDisk = CD88Builder().PlainTrack(0, 0).PlainTrack(0, 1).Build();
  Bytes m_vectKept = Bytes(m_vectDisk.begin(), m_vectDisk.begin() + kKept);
  CDiskImageFile m_file;
};

TEST_F(ShortenedDiskTest, WhatIsPastTheNewEndFailsAndTheRestWorksOn) {
  if (sysconf(_SC_PAGESIZE) != kKept) GTEST_SKIP() << "the cut is placed for pages of 4 KB";
  Mount();
  WriteBytes(m_fstrPath, m_vectKept);
  testing::internal::CaptureStderr();

  // Side 1 is gone with its first header; on side 0 the search meets empty headers.
  struct SCase {
    uint8_t btCommand, btHead, btR;
    Bytes vectStatus;
  };
  const SCase aCases[] = {
      {kRead, 1, 1, {0x44, 0x05, 0x01}},
      {kWrite, 1, 1, {0x44, 0x05, 0x01}},
      {kRead, 0, 15, {0x40, 0x84, 0x00}},
      {kWrite, 0, 15, {0x40, 0x84, 0x00}},
  };
  for (const SCase& test : aCases) {
    Send(
        {test.btCommand, uint8_t(test.btHead * kHead1), 0, test.btHead, test.btR, 1, 16, 14, 0xFF});
    Bytes vectExpected = test.vectStatus;
    vectExpected.insert(vectExpected.end(), {0, test.btHead, test.btR, 1});
    EXPECT_EQ(Terminate(), vectExpected) << "case " << &test - aCases;
  }

  Start(kRead, 12);
  EXPECT_EQ(Receive(256), Sector(12).vectData);
  EXPECT_THAT(Terminate(), ElementsAre(0, 0, 0, 0, 0, 13, 1));
  Start(kWrite, 2);
  Send(Bytes(256, 0xA5));
  EXPECT_THAT(Terminate(), ElementsAre(0, 0, 0, 0, 0, 3, 1));
  std::fill_n(m_vectKept.begin() + DataOffset(2), 256, 0xA5);
  EXPECT_EQ(ReadBytes(m_fstrPath), m_vectKept);

  CUlvane::ReportShortenedDiskFiles();
  CUlvane::ReportShortenedDiskFiles();
  EXPECT_EQ(m_file.Release(), CDiskImageFile::kOk);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "ulvane: " + m_fstrPath + " was shortened by another program\n");
  EXPECT_EQ(ReadBytes(m_fstrPath), m_vectKept);
}

TEST_F(ShortenedDiskTest, ABusErrorElsewhereStillEndsTheProgram) {
  const std::string fstrOther = m_folder.Path("other");
  const auto TouchPastTheEnd = [&] {
    Mount();
    const int nFD = open(fstrOther.c_str(), O_RDONLY);
    const auto* pbtOther =
        static_cast<volatile uint8_t*>(mmap(nullptr, kKept * 2, PROT_READ, MAP_SHARED, nFD, 0));
    fs::resize_file(fstrOther, 0);
    return pbtOther[kKept];
  };
  WriteBytes(fstrOther, m_vectDisk);
  EXPECT_EXIT(TouchPastTheEnd(), testing::KilledBySignal(SIGBUS), "");
}

}  // namespace
