#include "frontend/UlvDiskImageMemory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <new>
#include <utility>

#include "machine/media/DiskImageFile.h"
#include "support/File.h"

int CUlvDiskImageMemory::Create(const std::string& fstrPath, bool bReadOnly) {
  *this = CUlvDiskImageMemory();
  m_bReadOnly = bReadOnly;
  int nResult = Open(fstrPath);
  if (nResult == CDiskImageFile::kOk) nResult = Load();
  if (nResult != CDiskImageFile::kOk) {
    Destroy();
    *this = CUlvDiskImageMemory();
  }
  return nResult;
}

int CUlvDiskImageMemory::Open(const std::string& fstrPath) {
  // Opening a pipe would otherwise wait for a writer.
  constexpr int kFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  if (!m_bReadOnly) m_nFD = open(fstrPath.c_str(), O_RDWR | kFlags);
  if (m_nFD < 0) {
    m_bReadOnly = true;
    m_nFD = open(fstrPath.c_str(), O_RDONLY | kFlags);
  }
  if (m_nFD < 0) return CDiskImageFile::kOpenFailed;

  // A pipe cannot seek, but a directory can, and claims an arbitrary size.
  struct stat statFile;
  if (fstat(m_nFD, &statFile) != 0 || S_ISDIR(statFile.st_mode)) {
    return CDiskImageFile::kTransferFailed;
  }
  const off_t nSize = lseek(m_nFD, 0, SEEK_END);
  if (nSize <= 0 || !std::in_range<uint32_t>(nSize) || lseek(m_nFD, 0, SEEK_SET) != 0) {
    return CDiskImageFile::kTransferFailed;
  }
  m_dwSize = nSize;
  return CDiskImageFile::kOk;
}

int CUlvDiskImageMemory::Load() {
  if (!m_bReadOnly) {
    void* pMapping = mmap(nullptr, m_dwSize, PROT_READ | PROT_WRITE, MAP_SHARED, m_nFD, 0);
    if (pMapping != MAP_FAILED) {
      m_pbtData = static_cast<uint8_t*>(pMapping);
      m_bMapped = true;
      return CDiskImageFile::kOk;
    }
  }
  m_pbtData = new (std::nothrow) uint8_t[m_dwSize];
  if (!m_pbtData) return CDiskImageFile::kOutOfMemory;
  if (!NFile::ReadAll(m_nFD, {m_pbtData, m_dwSize})) return CDiskImageFile::kTransferFailed;
  if (m_bReadOnly) close(std::exchange(m_nFD, -1));
  return CDiskImageFile::kOk;
}

int CUlvDiskImageMemory::Flush() const {
  if (!m_pbtData || m_bReadOnly) return CDiskImageFile::kOk;
  const bool bWritten = m_bMapped ? msync(m_pbtData, m_dwSize, MS_SYNC) == 0
                                  : lseek(m_nFD, 0, SEEK_SET) == 0 &&
                                        NFile::WriteAll(m_nFD, {m_pbtData, m_dwSize}) &&
                                        fsync(m_nFD) == 0;
  return bWritten ? CDiskImageFile::kOk : CDiskImageFile::kTransferFailed;
}

int CUlvDiskImageMemory::Destroy() const {
  if (m_bMapped) {
    munmap(m_pbtData, m_dwSize);
  } else {
    delete[] m_pbtData;
  }
  if (m_nFD >= 0) close(m_nFD);
  return CDiskImageFile::kOk;
}
