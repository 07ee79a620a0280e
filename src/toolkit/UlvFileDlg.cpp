/*
 * Lets the user pick one file to open or save, using GTK's file chooser. The constructor just
 * stores the settings; DoModal builds the chooser, adds the filters, runs it in the modal loop of
 * CUlvDialog and destroys it again. The chosen name is kept in m_vectFileName, which outlives the
 * window, so GetFileName and GetFileNameCount are meant to be called after DoModal has returned.
 */
#include "toolkit/UlvFileDlg.h"

#include <sstream>

#include "toolkit/UlvHolders.h"

namespace {

using NUlvResource::GetResStr;

// GTK's patterns heed case, and images from other systems are often named in capitals.
std::string InEitherCase(const std::string& strPattern) {
  std::string strResult;
  for (const char c : strPattern) {
    if (g_ascii_isalpha(c)) {
      // A letter becomes a set of both its forms, so "*.st" turns into "*.[sS][tT]".
      strResult += {'[', g_ascii_tolower(c), g_ascii_toupper(c), ']'};
    } else {
      strResult += c;
    }
  }
  return strResult;
}

// A filter is a description, a bar, and patterns separated by semicolons. "All Files|*||" gives
// the name "All Files" and the pattern "*"; what follows the second bar is ignored. Without
// patterns no filter is added.
void AddFilter(GtkFileChooser* pChooser, const std::string& strFilter) {
  std::istringstream streamFilter(strFilter);
  std::string strDescription;
  std::string strPatterns;
  std::getline(streamFilter, strDescription, '|');
  std::getline(streamFilter, strPatterns, '|');
  if (strPatterns.empty()) return;
  GtkFileFilter* pFilter = gtk_file_filter_new();
  gtk_file_filter_set_name(pFilter, strDescription.c_str());
  std::istringstream streamPatterns(strPatterns);
  for (std::string strPattern; std::getline(streamPatterns, strPattern, ';');) {
    gtk_file_filter_add_pattern(pFilter, InEitherCase(strPattern).c_str());
  }
  gtk_file_chooser_add_filter(pChooser, pFilter);
}

}  // namespace

CUlvFileDlg::CUlvFileDlg(GtkWidget* hwndParent, bool bOpen, const std::string& strTitle,
                         const std::string& strFilter, const std::string& strDefExt,
                         bool /*bMultiSelect*/, bool bReadOnlyChoice)
    : CUlvDialog(hwndParent),
      m_bOpenMode(bOpen),
      m_bReadOnlyChoice(bReadOnlyChoice),
      m_strTitle(strTitle),
      m_strFilter(strFilter),
      m_strDefExt(strDefExt) {}

int CUlvFileDlg::DoModal() {
  // Emptied first, so that a cancelled second run does not report the file of the first.
  m_vectFileName.clear();
  const TObjectPtr<GtkWidget> pDialog = HoldObject(gtk_file_chooser_dialog_new(
      m_strTitle.c_str(), GTK_WINDOW(m_hwndParent),
      m_bOpenMode ? GTK_FILE_CHOOSER_ACTION_OPEN : GTK_FILE_CHOOSER_ACTION_SAVE,
      GetResStr(m_bOpenMode ? "Open" : "Save"), kIdOk, GetResStr("Cancel"), kIdCancel, nullptr));
  if (!pDialog) return kIdCancel;
  gtk_dialog_set_default_response(GTK_DIALOG(pDialog.get()), kIdOk);

  GtkFileChooser* pChooser = GTK_FILE_CHOOSER(pDialog.get());
  gtk_file_chooser_set_do_overwrite_confirmation(pChooser, true);
  // Left to itself GTK starts among the recently used files, where a typed name leads nowhere.
  gtk_file_chooser_set_current_folder(pChooser, GCharPtr(g_get_current_dir()).get());
  // The order matters, because GTK starts with the first filter it is given.
  AddFilter(pChooser, m_strFilter);
  AddFilter(pChooser, GetResStr("All Files|*||"));

  if (ExecuteModalLoop(pDialog.get(), m_hwndParent) == kIdOk) {
    // The name has to be read before the chooser is destroyed.
    CreateFileNameList(GCharPtr(gtk_file_chooser_get_filename(pChooser)).get());
  }
  gtk_widget_destroy(pDialog.get());
  // The result depends on the name and not on the button alone: OK without a local file name
  // counts as cancelled.
  return m_vectFileName.empty() ? kIdCancel : kIdOk;
}

void CUlvFileDlg::CreateFileNameList(const char* pszNames) {
  if (pszNames && *pszNames != '\0') m_vectFileName.emplace_back(pszNames);
}

std::string CUlvFileDlg::GetFileName(int nIndex) const {
  return nIndex >= 0 && nIndex < GetFileNameCount() ? m_vectFileName[nIndex] : std::string();
}

int CUlvFileDlg::GetFileNameCount() const { return std::ssize(m_vectFileName); }
