// Files for tests: a folder that cleans up after itself, and a way to make writes fail.

#pragma once

#include <sys/resource.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<uint8_t>;

// These throw when the file cannot be read or written.
Bytes ReadBytes(const std::string& fstrPath);
std::string ReadText(const std::string& fstrPath);
void WriteBytes(const std::string& fstrPath, std::span<const uint8_t> abtData);
void WriteText(const std::string& fstrPath, std::string_view strText);

class CTempFolder {
 public:
  CTempFolder();
  CTempFolder(const CTempFolder&) = delete;
  CTempFolder& operator=(const CTempFolder&) = delete;
  ~CTempFolder();

  // Without a name, the folder itself with a trailing slash.
  std::string Path(const std::string& fstrName = "") const { return m_fstrPath + "/" + fstrName; }
  // The names of everything in the folder, sorted.
  std::vector<std::string> List() const;

 private:
  std::string m_fstrPath;
};

// While it lives no file can grow past the given size, as on a full disk. It binds root too.
class CFileSizeLimit {
 public:
  explicit CFileSizeLimit(size_t nBytes);
  CFileSizeLimit(const CFileSizeLimit&) = delete;
  CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;
  ~CFileSizeLimit();

 private:
  rlimit m_limitBefore;
};
