// The dialog that opens and closes d88 files, puts their disks into the drives and write-protects
// them. Every action takes effect at once: there is nothing to apply and no Cancel.

#pragma once

#include <vector>

#include "machine/PC88Fdc.h"
#include "machine/media/DiskImageCollection.h"
#include "toolkit/UlvDialog.h"

class CUlvDiskImageDlg : public CUlvDialog {
 public:
  // To be set before DoModal.
  static inline CPC88Fdc* m_pFdc = nullptr;
  static inline CDiskImageCollection* m_pDiskImageCollection = nullptr;

  using CUlvDialog::CUlvDialog;
  int DoModal() override;

 private:
  static constexpr int kEverything = -1;

  static bool DlgProc(GtkWidget* hwndDialog, bool bInit, int nDialogID);
  // Renews what is shown of the files from nFromFile on, and of every drive.
  static void SetChildren(GtkWidget* hwndDialog, int nFromFile);
  static void ShowDrives(GtkWidget* hwndDialog);
  static void SetRemoveEraseButton(GtkWidget* hwndDialog);

  static void OnClickedSignalImageOperate(GtkWidget* hbtnClicked, GtkWidget* hwndDialog);
  static void OnSelectionChangedSignalImages(GtkTreeSelection*, GtkWidget* hwndDialog);
  static void OnChangedSignalDiskDriveCombo(GtkWidget* hwndCombo, GtkWidget* hwndDialog);
  static void OnToggledSignalDiskDriveProtect(GtkWidget* hbtnCheck, GtkWidget* hwndDialog);
  static void OnImageAdd(GtkWidget* hwndDialog);
  static void OnImageRemove(GtkWidget* hwndDialog);
  static void OnImageErase(GtkWidget* hwndDialog);
  static void OnDiskDriveChange(GtkWidget* hwndDialog, int nID);
  static void OnDiskDriveProtect(GtkWidget* hwndDialog, int nID);

  // Takes rows of the list, in ascending order.
  static void CloseFiles(GtkWidget* hwndDialog, const std::vector<int>& vectRows);
  static void Mount(int nDrive, CDiskImage* pDisk);
  static void Eject(const CDiskImage* pDisk);
};
