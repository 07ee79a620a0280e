#include "frontend/dialogs/ImageName.h"

#include "toolkit/UlvHolders.h"
#include "toolkit/UlvUtility.h"

std::string NImageName::ToGUI(const std::string& fstrName) {
  constexpr char kReplacement[] = "\uFFFD";
  std::string gstrName = NUlvUtility::ConvFStoGUI(fstrName);
  // Images made in the machine's own day have their names in Shift_JIS.
  if (gstrName.empty()) gstrName = NUlvUtility::ConvSJIStoUTF8(fstrName);
  if (!gstrName.empty() || fstrName.empty()) return gstrName;

  // A disk's header has room for 25 bytes, which can end in the middle of a character.
  if (NUlvUtility::IsSJISLeadByte(fstrName.back())) {
    gstrName = NUlvUtility::ConvSJIStoUTF8(fstrName.substr(0, fstrName.size() - 1));
    if (!gstrName.empty()) return gstrName + kReplacement;
  }
  return GCharPtr(g_filename_display_name(fstrName.c_str())).get();
}
