/*
 * Numbers the disks of all open files in one sequence and turns such a number into a disk and
 * back. Both directions walk the files in list order and add up their disk counts, so erasing a
 * file shifts the numbers of the disks behind it.
 */
#include "machine/media/DiskImageCollection.h"

bool CDiskImageCollection::AddDiskImageFile(const std::string& fstrPath, bool bReadOnly) {
  CDiskImageFile& file = m_listDiskImageFile.emplace_back(m_nNextFileID);
  if (file.Load(fstrPath, bReadOnly) != CDiskImageFile::kOk) {
    m_listDiskImageFile.pop_back();
    return false;
  }
  // A failed load does not use up its ID, so the next file gets the same one.
  ++m_nNextFileID;
  return true;
}

int CDiskImageCollection::GetDiskImageCount() const {
  int nCount = 0;
  for (const CDiskImageFile& file : m_listDiskImageFile) {
    nCount += std::ssize(file.m_listDiskImage);
  }
  return nCount;
}

CDiskImage* CDiskImageCollection::GetDiskImage(int nIndex) {
  if (nIndex < 0) return nullptr;
  for (CDiskImageFile& file : m_listDiskImageFile) {
    const int nCount = std::ssize(file.m_listDiskImage);
    if (nIndex < nCount) return &*std::next(file.m_listDiskImage.begin(), nIndex);
    // With files of 2 and 3 disks, number 3 becomes 1 here and finds the second disk of the second
    // file.
    nIndex -= nCount;
  }
  return nullptr;
}

int CDiskImageCollection::GetDiskImageIndex(const CDiskImage* pDisk) const {
  int nBefore = 0;
  for (const CDiskImageFile& file : m_listDiskImageFile) {
    if (const int nIndex = file.GetDiskImageIndex(pDisk); nIndex >= 0) return nBefore + nIndex;
    nBefore += std::ssize(file.m_listDiskImage);
  }
  return -1;
}
