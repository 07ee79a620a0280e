// The cassette deck's dialog: it opens and winds the tape that is played, and saves or erases the
// one that is recorded.

#pragma once

#include <string>

#include "machine/media/TapeImage.h"
#include "toolkit/UlvDialog.h"

class CUlvTapeImageDlg : public CUlvDialog {
 public:
  // To be set before DoModal.
  static inline CTapeImage* m_ptimageLoad = nullptr;
  static inline CTapeImage* m_ptimageSave = nullptr;

  using CUlvDialog::CUlvDialog;
  int DoModal() override;

 private:
  static bool DlgProc(GtkWidget* hwndDialog, bool bInit, int nDialogID);
  static void SetChildren(GtkWidget* hwndDialog);
  static bool IsFileExtCMT(const std::string& fstrPath);

  static void OnClickedSignalImageOperate(GtkWidget* hbtnClicked, GtkWidget* hwndDialog);
  static void OnLoadImageOpen(GtkWidget* hwndDialog);
  static void OnLoadImageRew(GtkWidget* hwndDialog);
  static void OnLoadImageFwd(GtkWidget* hwndDialog);
  static void OnSaveImageSave(GtkWidget* hwndDialog);
  static void OnSaveImageErase(GtkWidget* hwndDialog);
};
