// The modal dialog in which the user picks one local file to open or to save. It asks before a file
// is overwritten, and gives the name exactly as it was chosen: no extension is added.

#pragma once

#include <string>
#include <vector>

#include "toolkit/UlvDialog.h"

class CUlvFileDlg : public CUlvDialog {
 public:
  // The caller translates the title and the filter, which reads "description|*.one;*.two||".
  // Neither a multiple selection nor a read-only choice is offered, even when asked for.
  CUlvFileDlg(GtkWidget* hwndParent, bool bOpen, const std::string& strTitle,
              const std::string& strFilter, const std::string& strDefExt, bool bMultiSelect = false,
              bool bReadOnlyChoice = false);

  // kIdOk if a file was chosen, else kIdCancel.
  int DoModal() override;
  virtual void CreateFileNameList(const char* pszNames);
  // In the file system's encoding; empty if there is no such name.
  virtual std::string GetFileName(int nIndex = 0) const;
  virtual int GetFileNameCount() const;

  const bool m_bReadOnlySelected = false;

 protected:
  bool m_bOpenMode;
  std::vector<std::string> m_vectFileName;
  const bool m_bMultiSelect = false;
  bool m_bReadOnlyChoice;
  std::string m_strTitle;
  std::string m_strFilter;
  std::string m_strDefExt;
};
