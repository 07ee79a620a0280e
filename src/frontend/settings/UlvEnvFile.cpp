/*
 * Keeps the settings file as a list of classified lines, each with its original text. Open reads
 * and splits the file; GetEntry and SetEntry find a section heading first and then an entry below
 * it; Close joins the lines and replaces the file, but only after a SetEntry. Names and values are
 * held in the locale encoding and converted at the interface. A list is used with iterators that
 * stay valid while lines are inserted.
 */
#include "frontend/settings/UlvEnvFile.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "support/File.h"
#include "toolkit/UlvUtility.h"

namespace {

constexpr std::string_view kBlanks = " \t";

// For a text of blanks alone the search returns npos; the clamp to the size makes the result empty
// where substr would throw. A line feed is not a blank, so skipping stops there.
std::string_view SkipBlanks(std::string_view strText) {
  return strText.substr(std::min(strText.find_first_not_of(kBlanks), strText.size()));
}

// The one word that stands before chEnd, without the blanks around it; empty for any other text.
std::string ReadName(std::string_view strText, char chEnd) {
  strText = SkipBlanks(strText);
  const std::string_view strName =
      strText.substr(0, std::min(strText.find_first_of(kBlanks), strText.find(chEnd)));
  // Only blanks may stand between the word and chEnd: "clock = 4" gives "clock", while "my
  // clock=4" gives nothing, because "my" is followed by another word.
  const bool bEnded = SkipBlanks(strText.substr(strName.size())).starts_with(chEnd);
  return std::string(bEnded ? strName : "");
}

// Expects an entry line, which has a "=". The first one ends the key, so the value may contain
// more of them. "clock= 4 " gives "4"; for a blank value npos + 1 wraps to 0 and the result is
// empty.
std::string ReadValue(std::string_view strLine) {
  std::string_view strValue = SkipBlanks(strLine.substr(strLine.find('=') + 1));
  strValue = strValue.substr(0, strValue.find('\n'));
  return std::string(strValue.substr(0, strValue.find_last_not_of(kBlanks) + 1));
}

}  // namespace

CUlvEnvFile::CUlvEnvFile(const std::string& fstrFileName) { CUlvEnvFile::Open(fstrFileName); }

// Writes pending changes but drops the result; a caller that needs to know calls Close itself.
CUlvEnvFile::~CUlvEnvFile() { CUlvEnvFile::Close(); }

bool CUlvEnvFile::Open(const std::string& fstrFileName) {
  // Changes to a file opened earlier are written before its lines are dropped.
  CUlvEnvFile::Close();
  m_fstrFileName = fstrFileName;

  std::vector<uint8_t> vectData;
  const NFile::EResult result = NFile::Read(fstrFileName, vectData);
  // A missing file does not count as unreadable, so Close may still write one under that name.
  m_bUnreadable = result != NFile::EResult::kOk && result != NFile::EResult::kNotFound;
  for (auto itStart = vectData.begin(); itStart != vectData.end();) {
    auto itEnd = std::find(itStart, vectData.end(), '\n');
    // The line feed stays with its line, so joining the lines gives back the same bytes.
    if (itEnd != vectData.end()) ++itEnd;
    m_listLine.push_back(ClassifyLine(std::string(itStart, itEnd)));
    itStart = itEnd;
  }
  return true;
}

bool CUlvEnvFile::Close() {
  bool bResult = IsOpen();
  if (m_bModified) {
    std::string strText;
    for (const SEnvLine& line : m_listLine) {
      strText += line.strLine;
    }
    // Writing over a file that could not be read would throw its content away.
    bResult = !m_bUnreadable && NFile::Replace(m_fstrFileName, strText) == NFile::EResult::kOk;
  }
  // The state is cleared even if writing failed, so the changes are gone and a second Close
  // returns false. The empty name is what marks the object as closed.
  m_listLine.clear();
  m_bModified = false;
  m_fstrFileName.clear();
  return bResult;
}

bool CUlvEnvFile::GetEntry(const std::string& strSection, const std::string& strKey,
                           std::string& strValue) {
  if (!IsOpen()) return false;
  // The list holds names in the locale encoding, so the arguments are converted before the
  // comparison.
  const LineIterator itSection = FindSection(NUlvUtility::ConvUTF8toLOC(strSection));
  if (itSection == m_listLine.end()) return true;
  const LineIterator itEntry = FindEntry(itSection, NUlvUtility::ConvUTF8toLOC(strKey));
  if (itEntry != m_listLine.end()) {
    strValue = NUlvUtility::ConvLOCtoUTF8(ReadValue(itEntry->strLine));
  }
  return true;
}

bool CUlvEnvFile::SetEntry(const std::string& strSection, const std::string& strKey,
                           const std::string& strValue) {
  if (!IsOpen()) return false;
  const std::string strLocalSection = NUlvUtility::ConvUTF8toLOC(strSection);
  const std::string strLocalKey = NUlvUtility::ConvUTF8toLOC(strKey);
  // The whole line is replaced, including blanks around "=" and the spelling of the key: setting
  // "boost" to 3 turns "Boost = 2" into "boost=3".
  const std::string strLine = NUlvUtility::FormatStr("%s=%s\n", strLocalKey.c_str(),
                                                     NUlvUtility::ConvUTF8toLOC(strValue).c_str());

  LineIterator itSection = FindSection(strLocalSection);
  if (itSection == m_listLine.end()) {
    const std::string strHeading = NUlvUtility::FormatStr("[%s]\n", strLocalSection.c_str());
    // InsertLine returns the new heading, so the search below finds no entry and the new one goes
    // right after it.
    itSection = InsertLine(m_listLine.end(), {ENVLINE_SECTION, strHeading, strLocalSection});
  }
  if (const LineIterator itEntry = FindEntry(itSection, strLocalKey); itEntry != m_listLine.end()) {
    itEntry->strLine = strLine;
  } else {
    InsertLine(FindInsertionPoint(itSection), {ENVLINE_ENTRY, strLine, strLocalKey});
  }
  m_bModified = true;
  return true;
}

// A line that yields no name, such as "[option" or a lone word, becomes ENVLINE_OTHER: no search
// matches it, but it is still written back.
CUlvEnvFile::SEnvLine CUlvEnvFile::ClassifyLine(const std::string& strLine) {
  const std::string_view strText = SkipBlanks(strLine);
  if (strText.empty() || strText.starts_with('\n')) return {ENVLINE_BLANK, strLine, ""};
  if (strText.starts_with(';')) return {ENVLINE_COMMENT, strLine, ""};

  const bool bSection = strText.starts_with('[');
  const std::string strName = bSection ? ReadName(strText.substr(1), ']') : ReadName(strText, '=');
  if (strName.empty()) return {ENVLINE_OTHER, strLine, ""};
  return {bSection ? ENVLINE_SECTION : ENVLINE_ENTRY, strLine, strName};
}

CUlvEnvFile::LineIterator CUlvEnvFile::FindSection(const std::string& strName) {
  return std::ranges::find_if(m_listLine, [&](const SEnvLine& line) {
    return line.nType == ENVLINE_SECTION && NUlvUtility::StrCaseCmp(line.strName, strName) == 0;
  });
}

// itSection must be a real heading, not the end of the list. The search stops after the section's
// last entry, and a miss is reported as the end of the whole list, which is what callers test for.
CUlvEnvFile::LineIterator CUlvEnvFile::FindEntry(LineIterator itSection,
                                                 const std::string& strKey) {
  const LineIterator itEnd = FindInsertionPoint(itSection);
  const LineIterator itEntry = std::find_if(itSection, itEnd, [&](const SEnvLine& line) {
    return line.nType == ENVLINE_ENTRY && NUlvUtility::StrCaseCmp(line.strName, strKey) == 0;
  });
  return itEntry == itEnd ? m_listLine.end() : itEntry;
}

// The line after the section's last entry: comments further down tend to belong to what follows.
CUlvEnvFile::LineIterator CUlvEnvFile::FindInsertionPoint(LineIterator itSection) {
  // Starting from the heading makes a section without entries take its first one directly below.
  // With a heading, "a=1", a comment and the next heading, the result is the comment.
  LineIterator itLast = itSection;
  for (auto it = std::next(itSection); it != m_listLine.end() && it->nType != ENVLINE_SECTION;
       ++it) {
    if (it->nType == ENVLINE_ENTRY) itLast = it;
  }
  return std::next(itLast);
}

CUlvEnvFile::LineIterator CUlvEnvFile::InsertLine(LineIterator itBefore, SEnvLine line) {
  if (itBefore != m_listLine.begin()) {
    // The file's last line may lack its line feed.
    std::string& strPrevious = std::prev(itBefore)->strLine;
    // Otherwise a last line "a=1" and a new "b=2" would run together as "a=1b=2".
    if (!strPrevious.ends_with('\n')) strPrevious += '\n';
  }
  return m_listLine.insert(itBefore, std::move(line));
}
