#include "support/File.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>

namespace NFile {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinkDepth = 40;
constexpr int kMaxTemporaryNames = 100;
constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kPermissionBits = 07777;

// Repeats read or write until every byte has been moved.
template <typename TByte, typename TTransfer>
bool TransferAll(int nDescriptor, std::span<TByte> abtData, TTransfer transfer) {
  while (!abtData.empty()) {
    const ssize_t nMoved = transfer(nDescriptor, abtData.data(), abtData.size());
    if (nMoved < 0 && errno == EINTR) continue;
    if (nMoved <= 0) return false;
    abtData = abtData.subspan(nMoved);
  }
  return true;
}

// The name at the end of a chain of links; no file of that name need exist.
std::optional<fs::path> FollowLinks(fs::path path) {
  for (int nDepth = 0; nDepth < kMaxLinkDepth; ++nDepth) {
    std::error_code error;
    const fs::path pathTarget = fs::read_symlink(path, error);
    if (error) return path;
    path = path.parent_path() / pathTarget;
  }
  return std::nullopt;
}

CFileDescriptor CreateTemporary(const fs::path& pathFolder, mode_t nMode, fs::path& pathCreated) {
  for (int n = 0; n < kMaxTemporaryNames; ++n) {
    pathCreated = pathFolder / (".ulvane-" + std::to_string(getpid()) + "-" + std::to_string(n));
    CFileDescriptor file(open(pathCreated.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, nMode));
    if (file || errno != EEXIST) return file;
  }
  return CFileDescriptor();
}

// Best effort: only root can give a file away, and some file systems have no permissions at all.
void CopyOwnerAndMode(const CFileDescriptor& file, const struct stat& statOld) {
  if (fchown(file.Get(), statOld.st_uid, statOld.st_gid) != 0) {
    std::ignore = fchown(file.Get(), static_cast<uid_t>(-1), statOld.st_gid);
  }
  fchmod(file.Get(), statOld.st_mode & kPermissionBits);
}

EResult WriteDirectly(const std::string& fstrPath, std::span<const uint8_t> abtData) {
  // Opened without blocking, so that a pipe that nobody reads is a failure and not a hang.
  CFileDescriptor file(open(fstrPath.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file) return EResult::kOpenFailed;
  const bool bWritten =
      fcntl(file.Get(), F_SETFL, 0) == 0 && WriteAll(file.Get(), abtData) && file.Close();
  return bWritten ? EResult::kOk : EResult::kTransferFailed;
}

EResult WriteAndRename(const fs::path& path, std::span<const uint8_t> abtData,
                       const struct stat* pstatOld) {
  fs::path pathTemporary;
  CFileDescriptor file = CreateTemporary(
      path.parent_path(), pstatOld ? S_IRUSR | S_IWUSR : kNewFileMode, pathTemporary);
  if (!file) return EResult::kOpenFailed;
  if (pstatOld) CopyOwnerAndMode(file, *pstatOld);
  if (WriteAll(file.Get(), abtData) && fsync(file.Get()) == 0 && file.Close() &&
      rename(pathTemporary.c_str(), path.c_str()) == 0) {
    return EResult::kOk;
  }
  unlink(pathTemporary.c_str());
  return EResult::kTransferFailed;
}

}  // namespace

bool ReadAll(int nDescriptor, std::span<uint8_t> abtData) {
  return TransferAll(nDescriptor, abtData, read);
}

bool WriteAll(int nDescriptor, std::span<const uint8_t> abtData) {
  return TransferAll(nDescriptor, abtData, write);
}

EResult Read(const std::string& fstrPath, std::vector<uint8_t>& vectData, size_t nLimit) {
  vectData.clear();
  const CFileDescriptor file(open(fstrPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file) return errno == ENOENT ? EResult::kNotFound : EResult::kOpenFailed;
  struct stat statFile;
  if (fstat(file.Get(), &statFile) != 0 || !S_ISREG(statFile.st_mode)) {
    return EResult::kTransferFailed;
  }
  std::vector<uint8_t> vectRead;
  try {
    vectRead.resize(std::min<uintmax_t>(statFile.st_size, nLimit));
  } catch (const std::bad_alloc&) {
    return EResult::kTransferFailed;
  }
  if (!ReadAll(file.Get(), vectRead)) return EResult::kTransferFailed;
  vectData = std::move(vectRead);
  return EResult::kOk;
}

EResult Replace(const std::string& fstrPath, std::span<const uint8_t> abtData) {
  struct stat statOld;
  const bool bExists = stat(fstrPath.c_str(), &statOld) == 0;
  if (bExists && !S_ISREG(statOld.st_mode)) return WriteDirectly(fstrPath, abtData);
  // A rename asks only for the folder's permission and would replace a write-protected file.
  if (bExists && access(fstrPath.c_str(), W_OK) != 0) return EResult::kOpenFailed;
  const std::optional<fs::path> path = FollowLinks(fstrPath);
  if (!path || !path->has_filename()) return EResult::kOpenFailed;
  return WriteAndRename(*path, abtData, bExists ? &statOld : nullptr);
}

EResult Replace(const std::string& fstrPath, std::string_view strText) {
  return Replace(fstrPath, {reinterpret_cast<const uint8_t*>(strText.data()), strText.size()});
}

}  // namespace NFile
