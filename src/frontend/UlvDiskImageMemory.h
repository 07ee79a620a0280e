// The bytes of an open disk image file as one writable block that never moves. A writable file is
// mapped, so that what the machine writes reaches the file at once; a read-only file, or one that
// cannot be mapped, is held as a private copy.
//
// Another program may write over an open file. Once its size is seen to differ from what it was at
// opening, or the machine touches a page that a shortened file no longer has, nothing more is
// written to the file: the block becomes private, reading what the file holds and zeros past its
// end, and keeps the machine's writes to itself. A file replaced by one of the same size is not
// noticed.
//
// An object is only a handle: copies share the block, which lives until one of them is told to
// Destroy it. Handles are equal, and ordered, by the address of the block.

#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>

class CUlvDiskImageMemory {
 public:
  CUlvDiskImageMemory() = default;
  // A key for looking a block up.
  explicit CUlvDiskImageMemory(uint8_t* pbtData) : m_pbtData(pbtData) {}

  // These return a CDiskImageFile::EResult. A file that may not be written opens read-only whatever
  // was asked for.
  [[nodiscard]] int Create(const std::string& fstrPath, bool bReadOnly);
  // Returns once the block's content is on the medium. A file that another program changed is not
  // written.
  [[nodiscard]] int Flush() const;
  int Destroy() const;
  // Looks whether another program changed the file, and if so lets it alone from then on. True the
  // first time it is asked after that.
  bool TakeChange() const;

  bool operator==(const CUlvDiskImageMemory& other) const { return m_pbtData == other.m_pbtData; }
  std::strong_ordering operator<=>(const CUlvDiskImageMemory& other) const {
    return std::compare_three_way()(m_pbtData, other.m_pbtData);
  }

  bool m_bReadOnly = true;  // a private copy that is never written back
  uint8_t* m_pbtData = nullptr;
  uint32_t m_dwSize = 0;
  std::string m_fstrPath;  // for messages

 private:
  int Open(const std::string& fstrPath);
  int Load();
  bool HasChanged() const;

  int m_nFD = -1;
  bool m_bMapped = false;
  // Shared by the copies, as the block is: the change was found, and is no longer to be looked for.
  std::shared_ptr<bool> m_pbChanged;
};
