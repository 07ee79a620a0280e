// Takes the program's arguments apart into options and file names, from left to right.
//
// An option is "-name", then ":" or "=", then the value. White space may surround the separator,
// and the separator or the value may open the next argument. Texts stay in the file-system
// encoding.

#pragma once

#include <span>
#include <string>
#include <string_view>

class CUlvCommandLine {
 public:
  // The arguments after the program's name.
  explicit CUlvCommandLine(std::span<char*> apszArgument) : m_apszArgument(apszArgument) {}

  bool AtEnd() const { return m_apszArgument.empty(); }
  bool AtOption() const { return m_apszArgument.front()[0] == '-'; }

  std::string ReadOptionName();
  // The value of the option whose name was read last; empty when it has none.
  std::string ReadOptionValue();
  // Without the white space and one pair of quotes around it.
  std::string ReadFileName();

 private:
  std::string_view ReadArgument();

  std::span<char*> m_apszArgument;
  std::string_view m_fstrAfterName;
};
