// All opened d88 files. Their disks are numbered from 0, file by file in the order of opening.

#pragma once

#include <list>
#include <string>

#include "machine/media/DiskImageFile.h"

class CDiskImageCollection {
 public:
  // False, with nothing added, unless the file opens and holds a valid disk.
  bool AddDiskImageFile(const std::string& fstrPath, bool bReadOnly);

  int GetDiskImageCount() const;
  // Null if no disk has that number.
  CDiskImage* GetDiskImage(int nIndex);
  // -1 for null and for a disk that is not in the collection.
  int GetDiskImageIndex(const CDiskImage* pDisk) const;

  // Erasing a file closes it. Its disks must be taken out of the drives first.
  std::list<CDiskImageFile> m_listDiskImageFile;

 private:
  int m_nNextFileID = 0;
};
