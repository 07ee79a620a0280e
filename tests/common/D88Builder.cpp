/*
 * Assembles a disk image in memory. Track turns sectors into finished bytes, header and data
 * together, and stores them under a track number; Build then writes the disk's header and appends
 * the tracks, filling in their offsets as it goes. Setters return the builder, so calls can be
 * chained in any order before Build.
 */
#include "common/D88Builder.h"

#include <algorithm>

namespace {

// Stores the lowest byte first: 2B0h in four bytes becomes B0 02 00 00. The bytes must exist
// already.
void Put(Bytes& vectData, size_t nOffset, size_t nWidth, size_t nValue) {
  for (size_t n = 0; n < nWidth; ++n) {
    vectData[nOffset + n] = static_cast<uint8_t>(nValue >> (8 * n));
  }
}

}  // namespace

SD88Sector CD88Builder::PlainSector(int nC, int nH, int nR, int nN) {
  Bytes vectData(128 << nN);
  for (size_t n = 0; n < vectData.size(); ++n) {
    // n * 7 repeats after 256 bytes, so n / 256 is added to make the next 256 differ.
    vectData[n] = static_cast<uint8_t>(nC * 37 + nH * 101 + nR * 3 + n * 7 + n / 256);
  }
  return {uint8_t(nC), uint8_t(nH), uint8_t(nR), uint8_t(nN), vectData};
}

CD88Builder& CD88Builder::Protect() {
  m_bProtected = true;
  return *this;
}

CD88Builder& CD88Builder::Track(int nCylinder, int nHead,
                                const std::vector<SD88Sector>& vectSectors) {
  Bytes vectTrack;
  for (const SD88Sector& sector : vectSectors) {
    Bytes vectHeader = {sector.btC, sector.btH,       sector.btR,        sector.btN,     0,
                        0,          sector.btDensity, sector.btDataMark, sector.btStatus};
    vectHeader.resize(kSectorHeaderSize);
    // Each sector's header repeats the number of sectors in the whole track.
    Put(vectHeader, 4, 2, vectSectors.size());
    Put(vectHeader, 14, 2, sector.vectData.size());
    vectTrack.insert(vectTrack.end(), vectHeader.begin(), vectHeader.end());
    vectTrack.insert(vectTrack.end(), sector.vectData.begin(), sector.vectData.end());
  }
  // Cylinder 1, head 0 is track 2. Giving a track again replaces it.
  m_mapTracks[nCylinder * 2 + nHead] = vectTrack;
  return *this;
}

CD88Builder& CD88Builder::PlainTrack(int nCylinder, int nHead, int nSectorCount, int nN) {
  std::vector<SD88Sector> vectSectors;
  for (int nR = 1; nR <= nSectorCount; ++nR) {
    vectSectors.push_back(PlainSector(nCylinder, nHead, nR, nN));
  }
  return Track(nCylinder, nHead, vectSectors);
}

Bytes CD88Builder::Build() const {
  Bytes vectDisk(kHeaderSize);
  std::copy(m_strName.begin(), m_strName.end(), vectDisk.begin());
  vectDisk[0x1A] = m_bProtected ? 0x10 : 0x00;
  for (const auto& [nIndex, vectTrack] : m_mapTracks) {
    // The present size is where this track will start, so the offset is stored before the bytes
    // are appended. Track 2 has its entry at 28h; a track never added keeps offset 0.
    Put(vectDisk, 0x20 + 4 * nIndex, 4, vectDisk.size());
    vectDisk.insert(vectDisk.end(), vectTrack.begin(), vectTrack.end());
  }
  Put(vectDisk, 0x1C, 4, vectDisk.size());
  return vectDisk;
}
