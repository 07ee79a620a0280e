// Reading a file in one go, and the one way in which a user's file is written.

#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct SStreamCloser {
  void operator()(std::FILE* pStream) const { std::fclose(pStream); }
};
using StreamPtr = std::unique_ptr<std::FILE, SStreamCloser>;

class CFileDescriptor {
 public:
  explicit CFileDescriptor(int nDescriptor = -1) : m_nDescriptor(nDescriptor) {}
  CFileDescriptor(CFileDescriptor&& other) noexcept
      : m_nDescriptor(std::exchange(other.m_nDescriptor, -1)) {}
  CFileDescriptor& operator=(CFileDescriptor&& other) noexcept {
    std::swap(m_nDescriptor, other.m_nDescriptor);
    return *this;
  }
  ~CFileDescriptor() { Close(); }

  explicit operator bool() const { return m_nDescriptor >= 0; }
  int Get() const { return m_nDescriptor; }

  // Some file systems report a failed write only here.
  bool Close() { return m_nDescriptor < 0 || close(std::exchange(m_nDescriptor, -1)) == 0; }

 private:
  int m_nDescriptor;
};

namespace NFile {

enum class EResult {
  kOk,
  kNotFound,        // reading only: there is no file of that name
  kOpenFailed,      // the file could not be opened or created
  kTransferFailed,  // it opened, but its bytes could not be read or written
};

// These two move every byte, from the descriptor's position on, or fail.
[[nodiscard]] bool ReadAll(int nDescriptor, std::span<uint8_t> abtData);
[[nodiscard]] bool WriteAll(int nDescriptor, std::span<const uint8_t> abtData);

// Reads a file, or its first nLimit bytes. Anything but a regular file fails at once, so a pipe or
// a device can neither block nor flood the caller. On failure vectData is empty.
[[nodiscard]] EResult Read(const std::string& fstrPath, std::vector<uint8_t>& vectData,
                           size_t nLimit = SIZE_MAX);

// Makes the bytes the file's content, or leaves the file as it was. The file keeps its permissions
// and a symbolic link is followed. A device or a pipe is written directly and never removed.
[[nodiscard]] EResult Replace(const std::string& fstrPath, std::span<const uint8_t> abtData);
[[nodiscard]] EResult Replace(const std::string& fstrPath, std::string_view strText);

}  // namespace NFile
