#include "frontend/UlvDiskImageMemory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <new>
#include <utility>

#include "machine/media/DiskImageFile.h"
#include "support/File.h"

namespace {

// Touching a page of a mapping past the end of a file that another program has cut short raises
// SIGBUS. At the first such fault the handler maps the file privately in the shared mapping's
// place, and the access is made again; a page that the file still lacks then faults once more and
// gets a private page of zeros. A handler may use no lock and no allocation, so it finds the
// mapping in this fixed table; a file that finds no free entry is held as a private copy instead.
struct SGuard {
  std::atomic<uintptr_t> nBegin = 0;  // 0 for a free entry
  uintptr_t nEnd = 0;
  int nFD = -1;
  // The mapping no longer writes to the file.
  std::atomic<bool> bPrivate = false;
};
static_assert(std::atomic<uintptr_t>::is_always_lock_free &&
              std::atomic<bool>::is_always_lock_free);

constexpr int kMaxGuards = 64;
std::array<SGuard, kMaxGuards> s_aGuards;
uintptr_t s_nPageSize = 0;

// A private mapping of a file still reads what the file holds, but keeps what is written to it.
bool MakePrivate(SGuard& guard) {
  void* pMapping = mmap(reinterpret_cast<void*>(uintptr_t(guard.nBegin)), guard.nEnd - guard.nBegin,
                        PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_FIXED, guard.nFD, 0);
  if (pMapping == MAP_FAILED) return false;
  guard.bPrivate = true;
  return true;
}

bool PutZeros(uintptr_t nFault) {
  const uintptr_t nPage = nFault & ~(s_nPageSize - 1);
  return mmap(reinterpret_cast<void*>(nPage), s_nPageSize, PROT_READ | PROT_WRITE,
              MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED;
}

void OnBusError(int nSignal, siginfo_t* pInfo, void*) {
  const int nErrno = errno;
  // Not a signal that was sent, nor a misaligned access: an address without a page behind it.
  if (pInfo->si_code == BUS_ADRERR) {
    const uintptr_t nFault = reinterpret_cast<uintptr_t>(pInfo->si_addr);
    for (SGuard& guard : s_aGuards) {
      const uintptr_t nBegin = guard.nBegin;
      if (nBegin == 0 || nFault < nBegin || nFault >= guard.nEnd) continue;
      if (!(guard.bPrivate ? PutZeros(nFault) : MakePrivate(guard))) break;
      errno = nErrno;
      return;
    }
  }
  // Any other bus error ends the program as it would have done without this handler.
  signal(nSignal, SIG_DFL);
  raise(nSignal);
}

bool InstallBusErrorHandler() {
  static const bool bInstalled = [] {
    s_nPageSize = sysconf(_SC_PAGESIZE);
    struct sigaction action = {};
    action.sa_sigaction = OnBusError;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGBUS, &action, nullptr) == 0;
  }();
  return bInstalled;
}

// With null, a free entry.
SGuard* FindGuard(const uint8_t* pbtData) {
  const uintptr_t nBegin = reinterpret_cast<uintptr_t>(pbtData);
  for (SGuard& guard : s_aGuards) {
    if (guard.nBegin == nBegin) return &guard;
  }
  return nullptr;
}

bool Guard(const uint8_t* pbtData, uint32_t dwSize, int nFD) {
  SGuard* pGuard = InstallBusErrorHandler() ? FindGuard(nullptr) : nullptr;
  if (!pGuard) return false;
  const uintptr_t nBegin = reinterpret_cast<uintptr_t>(pbtData);
  pGuard->nEnd = nBegin + (dwSize + s_nPageSize - 1) / s_nPageSize * s_nPageSize;
  pGuard->nFD = nFD;
  pGuard->bPrivate = false;
  // Last, for the handler takes the entry as soon as this is set.
  pGuard->nBegin = nBegin;
  return true;
}

}  // namespace

int CUlvDiskImageMemory::Create(const std::string& fstrPath, bool bReadOnly) {
  *this = CUlvDiskImageMemory();
  m_bReadOnly = bReadOnly;
  m_fstrPath = fstrPath;
  m_pbChanged = std::make_shared<bool>(false);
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
      if (Guard(static_cast<uint8_t*>(pMapping), m_dwSize, m_nFD)) {
        m_pbtData = static_cast<uint8_t*>(pMapping);
        m_bMapped = true;
        return CDiskImageFile::kOk;
      }
      // Unguarded, it would end the program if the file were cut short.
      munmap(pMapping, m_dwSize);
    }
  }
  m_pbtData = new (std::nothrow) uint8_t[m_dwSize];
  if (!m_pbtData) return CDiskImageFile::kOutOfMemory;
  if (!NFile::ReadAll(m_nFD, {m_pbtData, m_dwSize})) return CDiskImageFile::kTransferFailed;
  if (m_bReadOnly) close(std::exchange(m_nFD, -1));
  return CDiskImageFile::kOk;
}

int CUlvDiskImageMemory::Flush() const {
  // What the other program left is kept as it is.
  if (!m_pbtData || m_bReadOnly || HasChanged()) return CDiskImageFile::kOk;
  const bool bWritten = m_bMapped ? msync(m_pbtData, m_dwSize, MS_SYNC) == 0
                                  : lseek(m_nFD, 0, SEEK_SET) == 0 &&
                                        NFile::WriteAll(m_nFD, {m_pbtData, m_dwSize}) &&
                                        fsync(m_nFD) == 0;
  return bWritten ? CDiskImageFile::kOk : CDiskImageFile::kTransferFailed;
}

int CUlvDiskImageMemory::Destroy() const {
  if (m_bMapped) {
    if (SGuard* pGuard = FindGuard(m_pbtData)) pGuard->nBegin = 0;
    munmap(m_pbtData, m_dwSize);
  } else {
    delete[] m_pbtData;
  }
  if (m_nFD >= 0) close(m_nFD);
  return CDiskImageFile::kOk;
}

bool CUlvDiskImageMemory::HasChanged() const {
  if (*m_pbChanged) return true;
  const SGuard* pGuard = m_bMapped ? FindGuard(m_pbtData) : nullptr;
  if (pGuard && pGuard->bPrivate) return true;
  struct stat statFile;
  return fstat(m_nFD, &statFile) == 0 && statFile.st_size != m_dwSize;
}

bool CUlvDiskImageMemory::TakeChange() const {
  if (!m_pbtData || m_bReadOnly || *m_pbChanged || !HasChanged()) return false;
  // If that fails, the file is written to until a later pass succeeds.
  SGuard* pGuard = m_bMapped ? FindGuard(m_pbtData) : nullptr;
  if (pGuard && !pGuard->bPrivate && !MakePrivate(*pGuard)) return false;
  return *m_pbChanged = true;
}
