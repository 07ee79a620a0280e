// An opened d88 file and the disks that follow one another in it. The application supplies the
// file's bytes through the two callbacks.

#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "machine/media/DiskImage.h"

class CDiskImageFile {
 public:
  enum EResult {
    kOk = 0,
    kUnknownBlock = 1,
    kOpenFailed = 2,
    kTransferFailed = 3,
    kOutOfMemory = 4,
    kNoDisk = 5,
  };

  explicit CDiskImageFile(int nFileID = -1) : m_nFileID(nFileID) {}
  CDiskImageFile(const CDiskImageFile&) = delete;
  CDiskImageFile& operator=(const CDiskImageFile&) = delete;
  ~CDiskImageFile() { Release(); }

  // Returns an EResult. Whatever follows the last valid disk is ignored and left as it is.
  int Load(const std::string& fstrPath, bool bReadOnly);
  // Closes the file, whose disks must be out of the drives. The EResult tells whether the changes
  // to them reached the file.
  int Release();
  // -1 for a disk of another file.
  int GetDiskImageIndex(const CDiskImage* pDisk) const;

  // Gives the whole file as one writable block, which stays in place until it is closed. bReadOnly
  // comes back true if changes to the block will not reach the file. Both return an EResult.
  static inline int (*m_pDiskImageFileOpenCallback)(const std::string& fstrPath, bool& bReadOnly,
                                                    uint8_t*& pbtData, uint32_t& dwSize) = nullptr;
  static inline int (*m_pDiskImageFileCloseCallback)(uint8_t* pbtData) = nullptr;

  int m_nFileID;
  std::string m_strFileName;  // in the file system's encoding
  bool m_bReadOnly = false;
  std::list<CDiskImage> m_listDiskImage;

 private:
  int m_nNextImageIndex = 0;
  uint8_t* m_pbtFile = nullptr;
  uint32_t m_dwFileSize = 0;
};
