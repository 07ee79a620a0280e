/*
 * Splits the block from the open callback into disks and gives the block back through the close
 * callback. Load walks the block by the size that each disk reports, and the disks point into the
 * block, so they live no longer than it does.
 */
#include "machine/media/DiskImageFile.h"

int CDiskImageFile::Load(const std::string& fstrPath, bool bReadOnly) {
  m_bReadOnly = bReadOnly;
  const int nResult = m_pDiskImageFileOpenCallback(fstrPath, m_bReadOnly, m_pbtFile, m_dwFileSize);
  if (nResult != kOk) return nResult;

  for (uint32_t dwOffset = 0; dwOffset < m_dwFileSize;) {
    CDiskImage& disk = m_listDiskImage.emplace_back(m_nFileID);
    const uint32_t dwSize = disk.SetDiskImagePtr(m_pbtFile + dwOffset, m_dwFileSize - dwOffset);
    // A size of 0 would also keep the loop from moving on.
    if (dwSize == 0) {
      m_listDiskImage.pop_back();
      break;
    }
    disk.m_nImageIndex = m_nNextImageIndex++;
    dwOffset += dwSize;
  }
  if (m_listDiskImage.empty()) {
    Release();
    return kNoDisk;
  }
  m_strFileName = fstrPath;
  return kOk;
}

int CDiskImageFile::GetDiskImageIndex(const CDiskImage* pDisk) const {
  // Disks are only ever appended, so a disk's index is its place in the list.
  const bool bOwn =
      pDisk && pDisk->m_nFileID == m_nFileID && pDisk->m_nImageIndex < std::ssize(m_listDiskImage);
  return bOwn ? pDisk->m_nImageIndex : -1;
}

int CDiskImageFile::Release() {
  m_strFileName.clear();
  m_bReadOnly = false;
  // Without a block there is nothing to close, so releasing again, as the destructor may do,
  // returns kOk.
  const int nResult = m_pbtFile ? m_pDiskImageFileCloseCallback(m_pbtFile) : kOk;
  m_pbtFile = nullptr;
  m_dwFileSize = 0;
  m_listDiskImage.clear();
  return nResult;
}
