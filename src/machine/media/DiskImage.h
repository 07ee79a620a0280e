// One floppy disk in a d88 file: a view of the file's bytes, which are edited in place.
//   00h  name, ending in a NUL      1Ah  write protection      1Bh  media type
//   1Ch  size of the disk           20h  offsets of 164 tracks (160 in older files)

#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

class CDiskImage {
 public:
  static constexpr int kMaxTracks = 164;

  explicit CDiskImage(int nFileID = -1) : m_nFileID(nFileID) {}
  // The drives know a disk by its address.
  CDiskImage(const CDiskImage&) = delete;
  CDiskImage& operator=(const CDiskImage&) = delete;

  // Takes the disk that starts at pbtImage, dwLeft bytes before the end of its file. Returns the
  // disk's size, or 0 if there is no valid disk there.
  uint32_t SetDiskImagePtr(uint8_t* pbtImage, uint32_t dwLeft);
  // The setting is stored in the disk's header.
  void SetWriteProtect(bool bProtect);
  // Empty where the disk has no track.
  std::span<uint8_t> GetTrack(int nCylinder, int nHead) const;

  int m_nFileID;
  int m_nImageIndex = -1;  // within the file
  uint8_t* m_pbtImage = nullptr;
  std::string m_strName;  // as stored, in no particular encoding
  bool m_bWriteProtect = false;
  int m_nMediaType = 0;

 private:
  bool ReadHeader(std::span<const uint8_t> abtImage);
  bool ReadTrackTable(std::span<const uint8_t> abtImage);

  int m_nTrackCount = kMaxTracks;
  uint32_t m_dwDiskSize = 0;
  std::array<uint32_t, kMaxTracks> m_adwTrackOfs{};
  std::array<uint32_t, kMaxTracks> m_adwTrackSize{};
};
