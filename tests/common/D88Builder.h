// Makes the bytes of a d88 disk. A file of several disks is their bytes one after the other.
//
//   Bytes vectDisk = CD88Builder("WORK").PlainTrack(0, 0).PlainTrack(0, 1).Build();

#pragma once

#include <map>

#include "common/TestFiles.h"

struct SD88Sector {
  uint8_t btC, btH, btR, btN;
  Bytes vectData;
  uint8_t btDensity = 0x00;   // 40h: single density
  uint8_t btDataMark = 0x00;  // 10h: deleted data
  uint8_t btStatus = 0x00;    // A0h: CRC error in the ID
};

class CD88Builder {
 public:
  // Of the disk's header and of a sector's. The first track follows the disk's header.
  static constexpr size_t kHeaderSize = 0x2B0;
  static constexpr size_t kSectorHeaderSize = 16;

  // A sector of 128 << nN bytes, in a pattern that tells it from its neighbours.
  static SD88Sector PlainSector(int nC, int nH, int nR, int nN = 1);

  explicit CD88Builder(std::string strName = "DISK") : m_strName(std::move(strName)) {}

  CD88Builder& Protect();
  CD88Builder& Track(int nCylinder, int nHead, const std::vector<SD88Sector>& vectSectors);
  // Plain sectors numbered from 1.
  CD88Builder& PlainTrack(int nCylinder, int nHead, int nSectorCount = 16, int nN = 1);

  Bytes Build() const;

 private:
  std::string m_strName;
  bool m_bProtected = false;
  std::map<int, Bytes> m_mapTracks;
};
