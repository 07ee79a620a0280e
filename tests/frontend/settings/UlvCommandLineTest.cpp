/*
 * Runs lists of arguments through the command line parser and compares the options and file names
 * it finds, joined into one string.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frontend/settings/UlvCommandLine.h"

namespace {

// Options as "name{value}" and file names as "<name>".
std::string Split(std::vector<std::string> vectArgument) {
  std::vector<char*> vectPointer;
  // The pointers lead into the strings of the by-value parameter, which outlives the parser.
  for (std::string& fstrArgument : vectArgument) {
    vectPointer.push_back(fstrArgument.data());
  }
  std::string strResult;
  for (CUlvCommandLine commandLine(vectPointer); !commandLine.AtEnd();) {
    if (commandLine.AtOption()) {
      strResult += commandLine.ReadOptionName();
      strResult += "{" + commandLine.ReadOptionValue() + "}";
    } else {
      strResult += "<" + commandLine.ReadFileName() + ">";
    }
  }
  return strResult;
}

TEST(CommandLineTest, SplitsOptionsAndFileNames) {
  // A separator may end an argument, stand alone or be the first character of the next one; with a
  // blank before it, " :8" is a file name. After a separator at the end, the whole next argument
  // is the value, even -boost:on or a blank. One pair of matching quotes is taken off a file name.
  const struct {
    std::vector<std::string> vectArgument;
    const char* pszExpected;
  } kCases[] = {
      {{"-clock:8", "-clock=8", "- clock \t: 8 "}, "clock{8}clock{8}clock{8}"},
      {{"-clock ", ": 8", "-clock: ", " 8 ", "-clock", "=", "8"}, "clock{8}clock{8}clock{8}"},
      {{"-clock", "8", "-clock", " :8"}, "clock{}<8>clock{}<:8>"},
      {{"-clock 8", ":8"}, "clock{}<:8>"},
      {{"-clock:", "-boost:on"}, "clock{-boost:on}"},
      {{"-clock:", " ", "a", "-clock:"}, "clock{}<a>clock{}"},
      {{"-a::b c=d", "--boost:on", "-"}, "a{:b c=d}-boost{on}{}"},
      {{" a b.d88\n", " -a", "", " "}, "<a b.d88><-a><><>"},
      {{" 'a ' ", "\"'a'\"", "\"\"", "'", "'a\""}, "<a ><'a'><><'><'a\">"},
  };
  for (const auto& test : kCases) {
    EXPECT_EQ(Split(test.vectArgument), test.pszExpected);
  }
}

}  // namespace
