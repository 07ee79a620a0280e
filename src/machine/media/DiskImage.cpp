/*
 * Opens a disk image that the caller holds in memory and finds its tracks. SetDiskImagePtr checks
 * the header, then turns the table of offsets into offset and size pairs, from which GetTrack
 * hands out views. Nothing is copied: the caller's buffer must outlive its use here, and writes
 * through a view or SetWriteProtect change it directly.
 */
#include "machine/media/DiskImage.h"

#include <algorithm>

#include "support/LittleEndian.h"

namespace {

constexpr size_t kNameSize = 26;
constexpr size_t kProtectionOfs = 0x1A;
constexpr size_t kMediaTypeOfs = 0x1B;
constexpr size_t kDiskSizeOfs = 0x1C;
constexpr size_t kTrackTableOfs = 0x20;

constexpr uint8_t kUnprotected = 0x00;
constexpr uint8_t kProtected = 0x10;
enum EMediaType { kMedia2D = 0x00, kMedia2DD = 0x10, kMedia2HD = 0x20 };

constexpr int kOldTrackCount = 160;

constexpr size_t GetTableEntryOfs(int nTrack) { return kTrackTableOfs + nTrack * sizeof(uint32_t); }

constexpr size_t kHeaderSize = GetTableEntryOfs(CDiskImage::kMaxTracks);
// 20h + 160 * 4 = 2A0h, where the first track starts in an image with the shorter table.
constexpr size_t kOldHeaderSize = GetTableEntryOfs(kOldTrackCount);

}  // namespace

uint32_t CDiskImage::SetDiskImagePtr(uint8_t* pbtImage, uint32_t dwLeft) {
  // The order matters: ReadHeader sets and checks m_dwDiskSize, which ReadTrackTable relies on. If
  // either fails, the pointer becomes null and the other methods treat the drive as empty.
  const bool bValid = pbtImage && dwLeft >= kHeaderSize && ReadHeader({pbtImage, dwLeft}) &&
                      ReadTrackTable({pbtImage, dwLeft});
  m_pbtImage = bValid ? pbtImage : nullptr;
  return bValid ? m_dwDiskSize : 0;
}

void CDiskImage::SetWriteProtect(bool bProtect) {
  if (!m_pbtImage) return;
  m_bWriteProtect = bProtect;
  m_pbtImage[kProtectionOfs] = bProtect ? kProtected : kUnprotected;
}

std::span<uint8_t> CDiskImage::GetTrack(int nCylinder, int nHead) const {
  const int nTrack = nCylinder * 2 + nHead;
  if (!m_pbtImage || nTrack >= kMaxTracks) return {};
  // A track missing from the table has size 0 and so gives an empty span.
  return {m_pbtImage + m_adwTrackOfs[nTrack], m_adwTrackSize[nTrack]};
}

bool CDiskImage::ReadHeader(std::span<const uint8_t> abtImage) {
  const std::span<const uint8_t> abtName = abtImage.first(kNameSize);
  m_strName.assign(abtName.begin(), std::find(abtName.begin(), abtName.end(), 0));
  const uint8_t btProtection = abtImage[kProtectionOfs];
  m_bWriteProtect = btProtection == kProtected;
  m_nMediaType = abtImage[kMediaTypeOfs];
  m_dwDiskSize = NLittleEndian::Read<uint32_t>(abtImage, kDiskSizeOfs);
  // A name that fills all 26 bytes has no terminating zero and is refused.
  return m_strName.size() < kNameSize && (m_bWriteProtect || btProtection == kUnprotected) &&
         (m_nMediaType == kMedia2D || m_nMediaType == kMedia2DD || m_nMediaType == kMedia2HD) &&
         m_dwDiskSize >= kHeaderSize && m_dwDiskSize <= abtImage.size();
}

// The table gives no sizes: a track reaches to the next one, and the last to the end of the disk.
bool CDiskImage::ReadTrackTable(std::span<const uint8_t> abtImage) {
  m_nTrackCount = kMaxTracks;
  m_adwTrackOfs.fill(0);
  m_adwTrackSize.fill(0);
  int nLast = -1;
  for (int nTrack = 0; nTrack < m_nTrackCount; ++nTrack) {
    const auto dwOffset = NLittleEndian::Read<uint32_t>(abtImage, GetTableEntryOfs(nTrack));
    if (dwOffset == 0 || dwOffset > m_dwDiskSize) continue;
    if (nLast >= 0) {
      if (dwOffset < m_adwTrackOfs[nLast]) return false;
      m_adwTrackSize[nLast] = dwOffset - m_adwTrackOfs[nLast];
    } else if (dwOffset == kOldHeaderSize) {
      // The data begins where entry 160 would be, so the loop must stop before it reads track data
      // as offsets.
      m_nTrackCount = kOldTrackCount;
    } else if (dwOffset < kHeaderSize) {
      return false;
    }
    m_adwTrackOfs[nTrack] = dwOffset;
    // Provisional: the next track found cuts this down, and the last one keeps it.
    m_adwTrackSize[nTrack] = m_dwDiskSize - dwOffset;
    nLast = nTrack;
  }
  return true;
}
