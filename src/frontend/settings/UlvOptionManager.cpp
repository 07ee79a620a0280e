/*
 * Moves settings between the options and their outside sources. The command line and the settings
 * file each supply texts that go to an option's Process, and saving asks the options for their
 * texts with GetCurrentStatus. Keys are compared ignoring case. The manager itself keeps no
 * values: every change lands in the application object passed in.
 */
#include "frontend/settings/UlvOptionManager.h"

#include <algorithm>

#include "frontend/Ulvane.h"
#include "frontend/settings/UlvCommandLine.h"
#include "frontend/settings/UlvEnvFile.h"
#include "toolkit/UlvUtility.h"

namespace {

bool HasKey(const CUlvOption& option, const std::string& strKey) {
  return NUlvUtility::StrCaseCmp(option.m_strKey, strKey) == 0;
}

// A null list stands for all options, whereas an empty list selects none.
bool IsListed(const CUlvOption& option, const std::vector<std::string>* pvectKeys) {
  return !pvectKeys || std::ranges::any_of(*pvectKeys, [&](const std::string& strKey) {
    return HasKey(option, strKey);
  });
}

}  // namespace

CUlvOption* CUlvOptionManager::FindOption(const std::string& strKey) const {
  for (const auto& pOption : m_listOption) {
    if (HasKey(*pOption, strKey)) return pOption.get();
  }
  return nullptr;
}

void CUlvOptionManager::ParseCommandLine(CUlvane& app, int argc, char** argv) const {
  // Without arguments there is nothing to read, and with argc 0 the range below would start past
  // its end.
  if (argc < 2) return;
  // Each pass consumes at least one argument, which is what ends the loop. Options take effect
  // from left to right.
  for (CUlvCommandLine commandLine({argv + 1, argv + argc}); !commandLine.AtEnd();) {
    if (!commandLine.AtOption()) {
      const std::string fstrFileName = commandLine.ReadFileName();
      if (!fstrFileName.empty()) app.AddImageFile(fstrFileName);
      continue;
    }
    CUlvOption* pOption = FindOption(NUlvUtility::ConvFStoUTF8(commandLine.ReadOptionName()));
    // Only the argument with the name has been consumed here; the next one is judged afresh.
    if (!pOption || !pOption->m_bCommandLine) continue;
    const std::string fstrValue = pOption->m_bValue ? commandLine.ReadOptionValue() : "";
    pOption->Process(app, NUlvUtility::ConvFStoUTF8(fstrValue), false);
  }
}

void CUlvOptionManager::LoadEnvFile(CUlvane& app, const std::string& fstrFileName) const {
  CUlvEnvFile file(fstrFileName);
  for (const auto& pOption : m_listOption) {
    if (!pOption->m_bEnvFile) continue;
    // Declared inside the loop so that a missing entry hands Process an empty text, not the value
    // of the option before.
    std::string strValue;
    file.GetEntry(pOption->m_strGroup, pOption->m_strKey, strValue);
    pOption->Process(app, strValue, false);
  }
}

void CUlvOptionManager::SetDefault(CUlvane& app, const std::vector<std::string>* pvectKeys) const {
  for (const auto& pOption : m_listOption) {
    if (IsListed(*pOption, pvectKeys)) pOption->Process(app, "", true);
  }
}

bool CUlvOptionManager::SaveEnvFile(CUlvane& app, const std::string& fstrFileName,
                                    const std::vector<std::string>* pvectKeys) const {
  // The existing file is read first, so entries of options left out here survive the rewrite.
  CUlvEnvFile file(fstrFileName);
  for (const auto& pOption : m_listOption) {
    std::string strStatus;
    if (pOption->m_bEnvFile && IsListed(*pOption, pvectKeys) &&
        pOption->GetCurrentStatus(app, strStatus)) {
      file.SetEntry(pOption->m_strGroup, pOption->m_strKey, strStatus);
    }
  }
  // Closed explicitly because the destructor would lose the result of the write.
  return file.Close();
}
