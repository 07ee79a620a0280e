#include "frontend/dialogs/UlvDiskImageDlg.h"

#include <algorithm>
#include <numeric>

#include "frontend/dialogs/ImageName.h"
#include "toolkit/UlvFileDlg.h"
#include "toolkit/UlvUtility.h"

using NUlvResource::GetResStr;

namespace {

constexpr char kCaption[] = "Disk Image";

GtkWidget* ListBox(GtkWidget* hwndDialog) {
  return CUlvDialog::GetDlgItem(hwndDialog, kIdDiskFileList);
}

// Item 0 is no disk; the collection's disks follow in order.
GtkWidget* DriveCombo(GtkWidget* hwndDialog, int nDrive) {
  return CUlvDialog::GetDlgItem(hwndDialog, kIdDiskDrive + nDrive);
}

std::string DescribeFile(int nFileNo, const CDiskImageFile& file) {
  const std::string fstrName = file.m_strFileName.substr(file.m_strFileName.rfind('/') + 1);
  return NUlvUtility::FormatStr("%d:%s(%d)%s", nFileNo, NImageName::ToGUI(fstrName).c_str(),
                                static_cast<int>(file.m_listDiskImage.size()),
                                file.m_bReadOnly ? "<R>" : "");
}

std::string DescribeDisk(int nFileNo, const CDiskImage& disk) {
  return NUlvUtility::FormatStr("%d:%s", nFileNo, NImageName::ToGUI(disk.m_strName).c_str());
}

}  // namespace

int CUlvDiskImageDlg::DoModal() { return ExecuteDialog(kDialogDiskImage, m_hwndParent, DlgProc); }

bool CUlvDiskImageDlg::DlgProc(GtkWidget* hwndDialog, bool bInit, int nDialogID) {
  if (!bInit) return true;
  // One bit for each drive after the first.
  const unsigned nMask = (1U << (m_pFdc->m_nDriveCount - 1)) - 1;
  if (!BuildDialog(hwndDialog, nDialogID, nMask)) return false;
  SetChildren(hwndDialog, kEverything);
  SetRemoveEraseButton(hwndDialog);

  for (const int nID : {kIdDiskAdd, kIdDiskRemove, kIdDiskRemoveAll}) {
    ConnectDlgItem(hwndDialog, nID, "clicked", OnClickedSignalImageOperate);
  }
  g_signal_connect(gtk_tree_view_get_selection(GTK_TREE_VIEW(ListBox(hwndDialog))), "changed",
                   G_CALLBACK(OnSelectionChangedSignalImages), hwndDialog);
  for (int nDrive = 0; nDrive < m_pFdc->m_nDriveCount; ++nDrive) {
    ConnectDlgItem(hwndDialog, kIdDiskDrive + nDrive, "changed", OnChangedSignalDiskDriveCombo);
    ConnectDlgItem(hwndDialog, kIdDiskProtect + nDrive, "toggled", OnToggledSignalDiskDriveProtect);
  }
  return true;
}

void CUlvDiskImageDlg::SetChildren(GtkWidget* hwndDialog, int nFromFile) {
  // The rows before are left alone, and so keep their selection.
  const int nKeptRows = std::max(nFromFile, 0);
  while (GetListBoxItemCount(ListBox(hwndDialog)) > nKeptRows) {
    DeleteListBoxItem(ListBox(hwndDialog), nKeptRows);
  }

  std::vector<std::string> vectItems = {GetResStr("<none>")};
  int nFileNo = 0;
  for (const CDiskImageFile& file : m_pDiskImageCollection->m_listDiskImageFile) {
    if (++nFileNo > nKeptRows) AddListBoxItem(ListBox(hwndDialog), DescribeFile(nFileNo, file));
    for (const CDiskImage& disk : file.m_listDiskImage) {
      vectItems.push_back(DescribeDisk(nFileNo, disk));
    }
  }

  for (int nDrive = 0; nDrive < m_pFdc->m_nDriveCount; ++nDrive) {
    ClearComboBox(DriveCombo(hwndDialog, nDrive));
    for (const std::string& gstrItem : vectItems) {
      AddComboBoxItem(DriveCombo(hwndDialog, nDrive), gstrItem);
    }
  }
  ShowDrives(hwndDialog);
}

void CUlvDiskImageDlg::ShowDrives(GtkWidget* hwndDialog) {
  for (int nDrive = 0; nDrive < m_pFdc->m_nDriveCount; ++nDrive) {
    const CDiskImage* pDisk = m_pFdc->m_apDiskImage[nDrive];
    SetComboBoxSel(DriveCombo(hwndDialog, nDrive),
                   m_pDiskImageCollection->GetDiskImageIndex(pDisk) + 1);
    GtkWidget* hbtnProtect = GetDlgItem(hwndDialog, kIdDiskProtect + nDrive);
    SetCheckButtonChecked(hbtnProtect, pDisk && pDisk->m_bWriteProtect);
    EnableControl(hbtnProtect, pDisk != nullptr);
  }
}

void CUlvDiskImageDlg::SetRemoveEraseButton(GtkWidget* hwndDialog) {
  EnableControl(GetDlgItem(hwndDialog, kIdDiskRemove), GetListBoxSel(ListBox(hwndDialog)) > 0);
  EnableControl(GetDlgItem(hwndDialog, kIdDiskRemoveAll),
                !m_pDiskImageCollection->m_listDiskImageFile.empty());
}

void CUlvDiskImageDlg::OnClickedSignalImageOperate(GtkWidget* hbtnClicked, GtkWidget* hwndDialog) {
  const CSignalLock lock(hwndDialog);
  if (!lock.IsOutermost()) return;
  const int nID = GetDlgItemID(hwndDialog, hbtnClicked);
  if (nID == kIdDiskAdd) OnImageAdd(hwndDialog);
  if (nID == kIdDiskRemove) OnImageRemove(hwndDialog);
  if (nID == kIdDiskRemoveAll) OnImageErase(hwndDialog);
}

void CUlvDiskImageDlg::OnSelectionChangedSignalImages(GtkTreeSelection*, GtkWidget* hwndDialog) {
  const CSignalLock lock(hwndDialog);
  if (lock.IsOutermost()) SetRemoveEraseButton(hwndDialog);
}

void CUlvDiskImageDlg::OnChangedSignalDiskDriveCombo(GtkWidget* hwndCombo, GtkWidget* hwndDialog) {
  const CSignalLock lock(hwndDialog);
  if (lock.IsOutermost()) OnDiskDriveChange(hwndDialog, GetDlgItemID(hwndDialog, hwndCombo));
}

void CUlvDiskImageDlg::OnToggledSignalDiskDriveProtect(GtkWidget* hbtnCheck,
                                                       GtkWidget* hwndDialog) {
  const CSignalLock lock(hwndDialog);
  if (lock.IsOutermost()) OnDiskDriveProtect(hwndDialog, GetDlgItemID(hwndDialog, hbtnCheck));
}

void CUlvDiskImageDlg::OnImageAdd(GtkWidget* hwndDialog) {
  CUlvFileDlg dlg(hwndDialog, true, GetResStr("Add Disk Image"),
                  GetResStr("Disk Image(d88)|*.d88||"), "d88", true, true);
  if (dlg.DoModal() != kIdOk) return;

  const int nOldFiles = m_pDiskImageCollection->m_listDiskImageFile.size();
  int nNextDisk = m_pDiskImageCollection->GetDiskImageCount();
  for (int nName = 0; nName < dlg.GetFileNameCount(); ++nName) {
    if (!m_pDiskImageCollection->AddDiskImageFile(dlg.GetFileName(nName),
                                                  dlg.m_bReadOnlySelected)) {
      ShowResMessageBox(hwndDialog, kCaption, "An error occurred while reading.");
      break;
    }
  }
  for (int nDrive = 0; nDrive < m_pFdc->m_nDriveCount; ++nDrive) {
    CDiskImage* pDisk = m_pDiskImageCollection->GetDiskImage(nNextDisk);
    if (!pDisk || m_pFdc->m_apDiskImage[nDrive]) continue;
    Mount(nDrive, pDisk);
    ++nNextDisk;
  }
  SetChildren(hwndDialog, nOldFiles);
  SetRemoveEraseButton(hwndDialog);
}

void CUlvDiskImageDlg::OnImageRemove(GtkWidget* hwndDialog) {
  std::vector<int> vectRows;
  GetListBoxSel(ListBox(hwndDialog), &vectRows);
  CloseFiles(hwndDialog, vectRows);
}

void CUlvDiskImageDlg::OnImageErase(GtkWidget* hwndDialog) {
  std::vector<int> vectRows(m_pDiskImageCollection->m_listDiskImageFile.size());
  std::iota(vectRows.begin(), vectRows.end(), 0);
  CloseFiles(hwndDialog, vectRows);
}

void CUlvDiskImageDlg::CloseFiles(GtkWidget* hwndDialog, const std::vector<int>& vectRows) {
  if (vectRows.empty()) return;
  auto& listFiles = m_pDiskImageCollection->m_listDiskImageFile;
  bool bWritten = true;
  // From the bottom, so that the rows still to go keep their numbers.
  for (auto itRow = vectRows.rbegin(); itRow != vectRows.rend(); ++itRow) {
    const auto itFile = std::next(listFiles.begin(), *itRow);
    for (const CDiskImage& disk : itFile->m_listDiskImage) {
      Eject(&disk);
    }
    bWritten &= itFile->Release() == CDiskImageFile::kOk;
    listFiles.erase(itFile);
  }
  SetChildren(hwndDialog, vectRows.front());
  SetRemoveEraseButton(hwndDialog);
  SetControlFocus(GetDlgItem(hwndDialog, kIdOk));
  if (!bWritten) ShowResMessageBox(hwndDialog, kCaption, "An error occurred while writing.");
}

void CUlvDiskImageDlg::OnDiskDriveChange(GtkWidget* hwndDialog, int nID) {
  CDiskImage* pDisk =
      m_pDiskImageCollection->GetDiskImage(GetComboBoxSel(GetDlgItem(hwndDialog, nID)) - 1);
  if (pDisk) Eject(pDisk);
  Mount(nID - kIdDiskDrive, pDisk);
  ShowDrives(hwndDialog);
}

void CUlvDiskImageDlg::OnDiskDriveProtect(GtkWidget* hwndDialog, int nID) {
  if (CDiskImage* pDisk = m_pFdc->m_apDiskImage[nID - kIdDiskProtect]) {
    pDisk->SetWriteProtect(IsCheckButtonChecked(GetDlgItem(hwndDialog, nID)));
  }
}

void CUlvDiskImageDlg::Mount(int nDrive, CDiskImage* pDisk) {
  m_pFdc->m_apDiskImage[nDrive] = pDisk;
  m_pFdc->ClearTrackInfo(nDrive);
}

void CUlvDiskImageDlg::Eject(const CDiskImage* pDisk) {
  for (int nDrive = 0; nDrive < m_pFdc->m_nDriveCount; ++nDrive) {
    if (m_pFdc->m_apDiskImage[nDrive] == pDisk) Mount(nDrive, nullptr);
  }
}
