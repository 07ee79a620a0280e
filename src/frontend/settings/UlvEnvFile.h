// The settings file: "[section]" lines, "key=value" lines and ";" comments, in the locale encoding.
// Every line that is not set is written back exactly as it was read. Section names, keys and values
// cross this interface in UTF-8; names and keys are compared ignoring case.

#pragma once

#include <list>
#include <string>

class CUlvEnvFile {
 public:
  CUlvEnvFile() = default;
  explicit CUlvEnvFile(const std::string& fstrFileName);
  CUlvEnvFile(const CUlvEnvFile&) = delete;
  CUlvEnvFile& operator=(const CUlvEnvFile&) = delete;
  virtual ~CUlvEnvFile();

  // Always true: a file that is missing or cannot be read has no entries.
  virtual bool Open(const std::string& fstrFileName);
  // Writes the file back if an entry was set. False when no file is open or it could not be
  // written; the file is then as it was.
  virtual bool Close();

  // These two are false only when no file is open. An entry that is not there leaves strValue
  // untouched. Of a repeated section or key only the first counts.
  virtual bool GetEntry(const std::string& strSection, const std::string& strKey,
                        std::string& strValue);
  virtual bool SetEntry(const std::string& strSection, const std::string& strKey,
                        const std::string& strValue);

 private:
  enum ELineType { ENVLINE_OTHER, ENVLINE_BLANK, ENVLINE_COMMENT, ENVLINE_SECTION, ENVLINE_ENTRY };

  struct SEnvLine {
    ELineType nType;
    std::string strLine;  // with its line feed, when it has one
    std::string strName;  // of a section, or the key of an entry
  };
  using LineIterator = std::list<SEnvLine>::iterator;

  static SEnvLine ClassifyLine(const std::string& strLine);

  bool IsOpen() const { return !m_fstrFileName.empty(); }
  LineIterator FindSection(const std::string& strName);
  LineIterator FindEntry(LineIterator itSection, const std::string& strKey);
  LineIterator FindInsertionPoint(LineIterator itSection);
  LineIterator InsertLine(LineIterator itBefore, SEnvLine line);

  std::string m_fstrFileName;
  std::list<SEnvLine> m_listLine;
  bool m_bModified = false;
  bool m_bUnreadable = false;  // the file exists, but its lines are not in the list
};
