// All the options in their fixed order, and the ways in which they are set: from the settings file,
// from the command line and back to their reset values. Keys are compared ignoring case.

#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "frontend/settings/UlvOption.h"

class CUlvOptionManager {
 public:
  CUlvOptionManager();

  CUlvOption* FindOption(const std::string& strKey) const;

  // An option is "-name", "-name:value" or "-name=value"; any other argument names an image file.
  // Unknown options are ignored.
  void ParseCommandLine(CUlvane& app, int argc, char** argv) const;
  void LoadEnvFile(CUlvane& app, const std::string& fstrFileName) const;

  // In these two a null list of keys stands for every option.
  void SetDefault(CUlvane& app, const std::vector<std::string>* pvectKeys) const;
  // False when the file could not be written; it is then as it was.
  [[nodiscard]] bool SaveEnvFile(CUlvane& app, const std::string& fstrFileName,
                                 const std::vector<std::string>* pvectKeys) const;

 private:
  std::list<std::unique_ptr<CUlvOption>> m_listOption;
};
