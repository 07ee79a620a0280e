/*
 * Checks how CUlvane opens, changes and closes disk image files, and what happens when another
 * program changes such a file meanwhile. The first fixture calls the open and close functions
 * directly, with mmap and msync made to fail on demand. The second plugs them into CDiskImageFile
 * and drives a mounted disk through the floppy controller, so that writes travel from the machine
 * to the file. In both, the bytes on disk are compared with what the machine sees.
 */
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

// Both flags apply to the whole process, so the fixture's destructor must clear them for the next
// test.
bool s_bMapFails = false;
bool s_bSyncFails = false;

}  // namespace

// The linker sends the program's calls here, so that they can fail as on some file systems.
extern "C" {

// With the linker's wrap option, a __real_ name leads to the library's own function and a call of
// the plain name to the __wrap_ one.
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
    // A descriptor left open by any path, failures included, shows up here.
    EXPECT_EQ(CountDescriptors(), m_nDescriptors);
  }

  static long CountDescriptors() {
    // The iterator's own descriptor is in both counts and so cancels out.
    return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
  }

  int Open(const std::string& fstrPath, bool bReadOnly) {
    m_bReadOnly = bReadOnly;
    // The read-only flag goes in as a wish and may come back raised. The data pointer is also what
    // identifies the block at close.
    return CUlvane::DiskImageFileOpen(fstrPath, m_bReadOnly, m_pbtData, m_dwSize);
  }

  void OpenAndChange(bool bReadOnly) {
    ASSERT_EQ(Open(m_fstrPath, bReadOnly), CDiskImageFile::kOk);
    ASSERT_EQ(std::string(m_pbtData, m_pbtData + m_dwSize), "0123456789");
    // The first and the last byte are changed, so a write-back that stops short is noticed.
    m_pbtData[0] = m_pbtData[9] = 'x';
  }

  int Close() { return CUlvane::DiskImageFileClose(m_pbtData); }

  // Declared first, so the count is taken before any other member or test opens something.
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
  // Read before the close: the mapping is shared with the file, so nothing has to be written back
  // for this.
  EXPECT_EQ(ReadText(m_fstrPath), "x12345678x");
  EXPECT_EQ(Close(), CDiskImageFile::kOk);
  // The block was forgotten at the first close, so its address is no longer known.
  EXPECT_EQ(Close(), CDiskImageFile::kUnknownBlock);
}

TEST_F(DiskImageMemoryTest, AFileThatCannotBeMappedIsWrittenBackAtClose) {
  s_bMapFails = true;
  OpenAndChange(false);
  EXPECT_FALSE(m_bReadOnly);
  // Without a mapping the changes stay in memory until the close.
  EXPECT_EQ(ReadText(m_fstrPath), "0123456789");
  EXPECT_EQ(Close(), CDiskImageFile::kOk);
  EXPECT_EQ(ReadText(m_fstrPath), "x12345678x");
}

TEST_F(DiskImageMemoryTest, ACopyIsNotWrittenBackOverAFileThatChangedItsSize) {
  s_bMapFails = true;
  OpenAndChange(false);
  WriteText(m_fstrPath, "abc");
  testing::internal::CaptureStderr();
  // Giving up the write-back counts as success; only the message tells of it.
  EXPECT_EQ(Close(), CDiskImageFile::kOk);
  EXPECT_EQ(
      testing::internal::GetCapturedStderr(),
      "ulvane: " + m_fstrPath + " was changed by another program; nothing more is written to it\n");
  EXPECT_EQ(ReadText(m_fstrPath), "abc");
}

TEST_F(DiskImageMemoryTest, AFailedWriteBackIsReported) {
  s_bSyncFails = true;
  OpenAndChange(false);
  EXPECT_EQ(Close(), CDiskImageFile::kTransferFailed);

  s_bMapFails = true;
  // Open is called directly because OpenAndChange insists on the original digits, which the first
  // part has changed.
  ASSERT_EQ(Open(m_fstrPath, false), CDiskImageFile::kOk);
  // The copy has 10 bytes, so writing it back breaks off at the limit.
  const CFileSizeLimit limit(4);
  EXPECT_EQ(Close(), CDiskImageFile::kTransferFailed);
}

TEST_F(DiskImageMemoryTest, AReadOnlyCopyIsNeverWritten) {
  // The block can be changed in memory even when opened read-only; the changes must end there.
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
  // Opening a pipe for reading normally waits for a writer, so a careless open would hang the
  // test.
  ASSERT_EQ(mkfifo(m_folder.Path("pipe").c_str(), 0600), 0);
  // Cut to 32 bits, this size would look harmless.
  fs::resize_file(m_fstrPath, (uint64_t{1} << 32) + 10);

  for (const bool bReadOnly : {false, true}) {
    EXPECT_EQ(Open(m_folder.Path("missing"), bReadOnly), CDiskImageFile::kOpenFailed);
    // The list holds the empty file, the folder, the pipe and the oversized image.
    for (const std::string& fstrName : m_folder.List()) {
      EXPECT_EQ(Open(m_folder.Path(fstrName), bReadOnly), CDiskImageFile::kTransferFailed)
          << fstrName;
      // A refused open leaves the caller's flag and pointer as they were.
      EXPECT_EQ(m_bReadOnly, bReadOnly);
      EXPECT_EQ(m_pbtData, nullptr);
    }
  }
}

// The disk in drive 0 lies in a real file, which the test changes as another program would.
class ChangedDiskTest : public CFdcFixture {
 protected:
  static constexpr size_t kPage = 4096;
  static constexpr size_t kSectorPitch = 16 + 256;

  ChangedDiskTest() {
    // With these callbacks Load and Release go through CUlvane's real file handling.
    CDiskImageFile::m_pDiskImageFileOpenCallback = CUlvane::DiskImageFileOpen;
    CDiskImageFile::m_pDiskImageFileCloseCallback = CUlvane::DiskImageFileClose;
    WriteBytes(m_fstrPath, m_vectDisk);
  }

  void Mount() {
    ASSERT_EQ(m_file.Load(m_fstrPath, false), CDiskImageFile::kOk);
    // The drive points into the image list of m_file, so a released file must be mounted again
    // before use.
    SetSlot(0, &m_file.m_listDiskImage.front());
  }

  static size_t DataOffset(int nR) {
    // Sectors count from 1, and each one's data follows its own header, so DataOffset(2) lies 272
    // bytes after DataOffset(1).
    return CD88Builder::kHeaderSize + (nR - 1) * kSectorPitch + CD88Builder::kSectorHeaderSize;
  }

  // Writes sector nR of side 0 full of one byte, and reads it back.
  static void WriteSector(int nR, uint8_t btFill) {
    Start(kWrite, nR);
    Send(Bytes(256, btFill));
    // The last four result bytes are cylinder, head, sector and size code; the sector has already
    // moved on by one.
    EXPECT_THAT(Terminate(), ElementsAre(0, 0, 0, 0, 0, nR + 1, 1));
    Start(kRead, nR);
    EXPECT_EQ(Receive(256), Bytes(256, btFill));
    EXPECT_THAT(Terminate(), ElementsAre(0, 0, 0, 0, 0, nR + 1, 1));
  }

  std::string Message() const {
    return "ulvane: " + m_fstrPath +
           " was changed by another program; nothing more is written to it\n";
  }

  CTempFolder m_folder;
  const std::string m_fstrPath = m_folder.Path("game.d88");
  // The first page holds the first twelve sectors of side 0, and a part of the thirteenth.
  const Bytes m_vectDisk = CD88Builder().PlainTrack(0, 0).PlainTrack(0, 1).Build();
  // Declared after the folder, so it is destroyed while the folder still exists.
  CDiskImageFile m_file;
};

// Found by its size at the next idle pass, where the machine touches nothing that the file lacks.
TEST_F(ChangedDiskTest, FromTheNextIdlePassTheFileKeepsWhatTheOtherProgramWrote) {
  const auto Shorter = [](Bytes vectFile) {
    // 3000 bytes end within the first page, where access does not fault, so only the size gives
    // the change away.
    vectFile.resize(3000);
    return vectFile;
  };
  const auto Longer = [](Bytes vectFile) {
    std::fill_n(vectFile.begin() + DataOffset(3), 256, 0xC3);
    vectFile.resize(vectFile.size() + 5000, 0xEE);
    return vectFile;
  };
  // The unary plus turns each lambda into a plain function pointer, which gives the list a single
  // type.
  for (Bytes (*const Change)(Bytes) : {+Shorter, +Longer}) {
    Mount();
    testing::internal::CaptureStderr();
    WriteSector(2, 0x11);
    const Bytes vectOther = Change(ReadBytes(m_fstrPath));
    EXPECT_EQ(vectOther[DataOffset(2)], 0x11);
    WriteBytes(m_fstrPath, vectOther);

    CUlvane::ReportChangedDiskFiles();
    // The machine can still write and read back its own data, but 0x22 must no longer reach the
    // file.
    WriteSector(2, 0x22);
    // A second pass must not repeat the message, which is expected exactly once below.
    CUlvane::ReportChangedDiskFiles();
    EXPECT_EQ(ReadBytes(m_fstrPath), vectOther);
    EXPECT_EQ(m_file.Release(), CDiskImageFile::kOk);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), Message()) << vectOther.size();
    EXPECT_EQ(ReadBytes(m_fstrPath), vectOther);
    WriteBytes(m_fstrPath, m_vectDisk);
  }
}

// The machine touches a page that the file lost before any idle pass.
TEST_F(ChangedDiskTest, AFileCutShortAcrossPagesIsLetAloneFromTheFirstFault) {
  if (sysconf(_SC_PAGESIZE) != kPage) GTEST_SKIP() << "the cut is placed for pages of 4 KB";
  Mount();
  testing::internal::CaptureStderr();
  WriteSector(2, 0x11);
  Bytes vectOther = ReadBytes(m_fstrPath);
  EXPECT_EQ(vectOther[DataOffset(2)], 0x11);
  // Everything from the second page on now raises SIGBUS when touched through the mapping.
  vectOther.resize(kPage);
  WriteBytes(m_fstrPath, vectOther);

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
    // No sector was found, so the result repeats the address that the command gave.
    vectExpected.insert(vectExpected.end(), {0, test.btHead, test.btR, 1});
    EXPECT_EQ(Terminate(), vectExpected) << "case " << &test - aCases;
  }

  Start(kRead, 12);
  // Sector 12 lies wholly in the page that is left and stays readable.
  EXPECT_EQ(Receive(256), Sector(12).vectData);
  EXPECT_THAT(Terminate(), ElementsAre(0, 0, 0, 0, 0, 13, 1));
  // Sector 2 still exists in the file, yet after the fault even this write stays in memory.
  WriteSector(2, 0x22);
  EXPECT_EQ(ReadBytes(m_fstrPath), vectOther);

  CUlvane::ReportChangedDiskFiles();
  CUlvane::ReportChangedDiskFiles();
  EXPECT_EQ(m_file.Release(), CDiskImageFile::kOk);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), Message());
  EXPECT_EQ(ReadBytes(m_fstrPath), vectOther);
}

TEST_F(ChangedDiskTest, ABusErrorElsewhereStillEndsTheProgram) {
  const std::string fstrOther = m_folder.Path("other");
  const auto TouchPastTheEnd = [&] {
    // A disk is mapped first, so that its fault handling has to tell this foreign address from its
    // own.
    Mount();
    const int nFD = open(fstrOther.c_str(), O_RDONLY);
    // Volatile keeps the compiler from dropping the read that is meant to fault.
    const auto* pbtOther =
        static_cast<volatile uint8_t*>(mmap(nullptr, kPage * 2, PROT_READ, MAP_SHARED, nFD, 0));
    fs::resize_file(fstrOther, 0);
    return pbtOther[kPage];
  };
  WriteBytes(fstrOther, m_vectDisk);
  // The statement runs in a child process, so the signal does not end the test program.
  EXPECT_EXIT(TouchPastTheEnd(), testing::KilledBySignal(SIGBUS), "");
}

}  // namespace
