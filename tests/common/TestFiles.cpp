/*
 * Reads and writes whole files for tests, and provides two guards whose destructors undo what
 * their constructors did. The byte functions go through the text functions, which open files in
 * binary mode so that nothing is translated.
 */
#include "common/TestFiles.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

std::string ReadText(const std::string& fstrPath) {
  std::ifstream stream(fstrPath, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + fstrPath);
  return {std::istreambuf_iterator<char>(stream), {}};
}

Bytes ReadBytes(const std::string& fstrPath) {
  const std::string strText = ReadText(fstrPath);
  return {strText.begin(), strText.end()};
}

void WriteText(const std::string& fstrPath, std::string_view strText) {
  std::ofstream stream(fstrPath, std::ios::binary);
  // Flushing here brings a failed write to light; in the stream's destructor it would go
  // unnoticed.
  if (!(stream << strText << std::flush)) throw std::runtime_error("cannot write " + fstrPath);
}

void WriteBytes(const std::string& fstrPath, std::span<const uint8_t> abtData) {
  WriteText(fstrPath, std::string(abtData.begin(), abtData.end()));
}

CTempFolder::CTempFolder() : m_fstrPath(std::filesystem::temp_directory_path() / "ulvane-XXXXXX") {
  // mkdtemp replaces the six X's in place, so m_fstrPath then holds the real name.
  if (!mkdtemp(m_fstrPath.data())) throw std::runtime_error("cannot create " + m_fstrPath);
}

CTempFolder::~CTempFolder() {
  // With an error code remove_all reports failure without throwing, which a destructor must not
  // do.
  std::error_code error;
  std::filesystem::remove_all(m_fstrPath, error);
}

std::vector<std::string> CTempFolder::List() const {
  std::vector<std::string> vectNames;
  for (const auto& entry : std::filesystem::directory_iterator(m_fstrPath)) {
    vectNames.push_back(entry.path().filename());
  }
  std::sort(vectNames.begin(), vectNames.end());
  return vectNames;
}

CFileSizeLimit::CFileSizeLimit(size_t nBytes) {
  // By default this signal ends the process; ignored, it lets the write fail with an error
  // instead.
  std::signal(SIGXFSZ, SIG_IGN);
  getrlimit(RLIMIT_FSIZE, &m_limitBefore);
  // Only the soft limit is lowered. A lowered hard limit could not be raised again without
  // privileges.
  const rlimit limit = {nBytes, m_limitBefore.rlim_max};
  setrlimit(RLIMIT_FSIZE, &limit);
}

CFileSizeLimit::~CFileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_limitBefore); }
