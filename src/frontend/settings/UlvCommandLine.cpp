#include "frontend/settings/UlvCommandLine.h"

#include <algorithm>
#include <cctype>

namespace {

// The cast matters for bytes above 0x7F: isspace is undefined for a negative char.
bool IsSpace(char ch) { return std::isspace(static_cast<unsigned char>(ch)); }

bool IsSeparator(char ch) { return ch == ':' || ch == '='; }

std::string_view Trim(std::string_view fstrText) {
  while (!fstrText.empty() && IsSpace(fstrText.front())) {
    fstrText.remove_prefix(1);
  }
  while (!fstrText.empty() && IsSpace(fstrText.back())) {
    fstrText.remove_suffix(1);
  }
  return fstrText;
}

}  // namespace

// Call only when AtOption holds, as the first character is dropped unseen. "-clock:4" returns
// "clock" and leaves ":4" in m_fstrAfterName for ReadOptionValue.
std::string CUlvCommandLine::ReadOptionName() {
  const std::string_view fstrOption = Trim(ReadArgument().substr(1));
  const auto itEnd =
      std::ranges::find_if(fstrOption, [](char ch) { return IsSeparator(ch) || IsSpace(ch); });
  m_fstrAfterName = Trim({itEnd, fstrOption.end()});
  return {fstrOption.begin(), itEnd};
}

std::string CUlvCommandLine::ReadOptionValue() {
  std::string_view fstrRest = m_fstrAfterName;
  // The separator may open the next argument. Without one there, that argument stays unread:
  // "-boost 4" as two arguments gives no value, and "4" is read next as a file name.
  if (fstrRest.empty() && !AtEnd() && IsSeparator(m_apszArgument.front()[0])) {
    fstrRest = ReadArgument();
  }
  if (fstrRest.empty() || !IsSeparator(fstrRest.front())) return "";

  std::string_view fstrValue = Trim(fstrRest.substr(1));
  // After a bare separator the next argument is the value, even if it starts with "-".
  if (fstrValue.empty() && !AtEnd()) fstrValue = Trim(ReadArgument());
  return std::string(fstrValue);
}

std::string CUlvCommandLine::ReadFileName() {
  const std::string_view fstrName = Trim(ReadArgument());
  // The length check keeps a lone quote from matching itself as a pair.
  const bool bQuoted = fstrName.size() >= 2 && fstrName.front() == fstrName.back() &&
                       (fstrName.front() == '"' || fstrName.front() == '\'');
  return std::string(bQuoted ? fstrName.substr(1, fstrName.size() - 2) : fstrName);
}

std::string_view CUlvCommandLine::ReadArgument() {
  const std::string_view fstrArgument = m_apszArgument.front();
  m_apszArgument = m_apszArgument.subspan(1);
  return fstrArgument;
}
