#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <filesystem>

#include "common/TestFiles.h"
#include "frontend/Ulvane.h"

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

}  // namespace
