// The t88 format: an identifier, then tags of a 16-bit id, a 16-bit length and a body.
//   version              16-bit version
//   blank, space, mark   32-bit start, 32-bit length
//   data                 32-bit start, 32-bit length, 16-bit size, 16-bit type, the bytes

#include <algorithm>

#include "machine/media/TapeImage.h"
#include "support/LittleEndian.h"

namespace {

using NLittleEndian::Append;
using NLittleEndian::Read;

constexpr uint16_t kVersion = 0x0100;
// The size includes the closing NUL, which is part of the identifier in the file: 24 bytes in all.
constexpr size_t kFileIDSize = sizeof(CTapeImage::m_szFileID);

// This offset counts from the start of a tag's header, those below from the start of its body.
constexpr size_t kBodySizeOfs = 2;
enum EFieldOfs { kStartOfs = 0, kLengthOfs = 4, kDataSizeOfs = 8, kDataTypeOfs = 10 };

// Steps over the identifier if the bytes begin with it.
bool SkipFileID(std::span<const uint8_t>& abtRest) {
  // The size is tested first so that the comparison stays within the bytes. Without a match
  // abtRest is left where it was.
  if (abtRest.size() < kFileIDSize ||
      !std::equal(abtRest.begin(), abtRest.begin() + kFileIDSize, CTapeImage::m_szFileID)) {
    return false;
  }
  abtRest = abtRest.subspan(kFileIDSize);
  return true;
}

}  // namespace

int CTapeImage::Load(const std::string& fstrPath) {
  Erase();
  std::vector<uint8_t> vectFile;
  EResult result = ReadFile(fstrPath, vectFile);
  if (result == kOk) result = ReadTags(vectFile);
  return FinishLoading(fstrPath, result);
}

// Success needs an end tag. A file that stops before one is reported as a failed transfer, while a
// wrong identifier is malformed.
CTapeImage::EResult CTapeImage::ReadTags(std::span<const uint8_t> abtRest) {
  if (abtRest.size() < kFileIDSize) return kTransferFailed;
  if (!SkipFileID(abtRest)) return kMalformed;
  // Files joined end to end are one tape, though each counts its time from 0.
  int64_t nShift = 0;
  int64_t nLastEnd = 0;
  while (abtRest.size() >= kTagHeaderSize) {
    const auto wTagID = Read<uint16_t>(abtRest, 0);
    const auto wBodySize = Read<uint16_t>(abtRest, kBodySizeOfs);
    abtRest = abtRest.subspan(kTagHeaderSize);
    if (wTagID == kTagEnd) {
      // After an end tag, only another identifier carries on the tape; other bytes are ignored. If
      // the first part ends at tick 5000, a tag at 100 in the second starts at 5100.
      if (!SkipFileID(abtRest)) return kOk;
      nShift = nLastEnd;
      continue;
    }
    if (const EResult result = ReadTag(wTagID, wBodySize, abtRest); result != kOk) return result;
    // ReadTag has made sure that the whole body is there, so this step stays inside the file.
    abtRest = abtRest.subspan(wBodySize);
    if (CTapeImageTag& tag = m_listTag.back(); tag.IsTimed()) {
      // The sum is made in 64 bits and capped, because the field holds only 32 and would wrap to
      // an early time.
      tag.m_dwStartTick = std::min<int64_t>(tag.m_dwStartTick + nShift, UINT32_MAX);
      nLastEnd = tag.GetEndTick();
    }
  }
  return kTransferFailed;
}

CTapeImage::EResult CTapeImage::ReadTag(uint16_t wTagID, size_t nBodySize,
                                        std::span<const uint8_t> abtRest) {
  // The tag joins the list before it is checked. A failure leaves it there half filled, and
  // FinishLoading then erases the tape. Tags of an unknown id are kept without their body.
  CTapeImageTag& tag = m_listTag.emplace_back();
  tag.m_wTagID = wTagID;
  const size_t nFieldsSize = GetFieldsSize(tag);
  if (nBodySize < nFieldsSize) return kMalformed;
  if (abtRest.size() < nFieldsSize) return kTransferFailed;

  if (wTagID == kTagVersion) tag.m_wDataType = Read<uint16_t>(abtRest, 0);
  if (tag.IsTimed()) {
    tag.m_dwStartTick = Read<uint32_t>(abtRest, kStartOfs);
    tag.m_dwLengthTick = Read<uint32_t>(abtRest, kLengthOfs);
  }
  if (wTagID == kTagData) {
    tag.m_wDataSize = Read<uint16_t>(abtRest, kDataSizeOfs);
    tag.m_wDataType = Read<uint16_t>(abtRest, kDataTypeOfs);
    // The offset is taken before the bytes are appended, so it points at the first of them.
    tag.m_dwDataOfs = m_vectData.size();
  }
  // A body may be longer than its fields and data, and the surplus is skipped. For tags other than
  // data the size is still 0, so no bytes are copied.
  if (nFieldsSize + tag.m_wDataSize > nBodySize) return kMalformed;
  if (abtRest.size() < nBodySize) return kTransferFailed;
  const std::span<const uint8_t> abtData = abtRest.subspan(nFieldsSize, tag.m_wDataSize);
  m_vectData.insert(m_vectData.end(), abtData.begin(), abtData.end());
  return kOk;
}

int CTapeImage::Save(const std::string& fstrPath) {
  // Carrier recorded since the last tag exists only as a count, and would be missing from the file
  // unless it became a tag first.
  CloseCarrierRun();
  if (std::none_of(m_listTag.begin(), m_listTag.end(),
                   [](const auto& tag) { return tag.m_wTagID == kTagVersion; })) {
    // The version tag stays on the tape, so a later save finds it and adds no second one. A
    // version that was loaded is written back unchanged.
    m_listTag.push_front({.m_wTagID = kTagVersion, .m_wDataType = kVersion});
  }
  std::vector<uint8_t> vectFile(std::begin(m_szFileID), std::end(m_szFileID));
  for (const CTapeImageTag& tag : m_listTag) {
    WriteTag(tag, vectFile);
  }
  // The list holds no end tag, since loading does not keep them, so one is added here.
  WriteTag({.m_wTagID = kTagEnd}, vectFile);
  return WriteFile(fstrPath, vectFile);
}

void CTapeImage::WriteTag(const CTapeImageTag& tag, std::vector<uint8_t>& vectFile) const {
  Append(vectFile, tag.m_wTagID);
  // The length covers fields and data together: 10 bytes of data give 22. A full recorded tag
  // gives 32780, which fits the 16 bits.
  Append<uint16_t>(vectFile, GetFieldsSize(tag) + tag.m_wDataSize);
  if (tag.m_wTagID == kTagVersion) Append(vectFile, tag.m_wDataType);
  if (tag.IsTimed()) {
    Append(vectFile, tag.m_dwStartTick);
    Append(vectFile, tag.m_dwLengthTick);
  }
  if (tag.m_wTagID == kTagData) {
    Append(vectFile, tag.m_wDataSize);
    Append(vectFile, tag.m_wDataType);
    const auto itData = m_vectData.begin() + tag.m_dwDataOfs;
    vectFile.insert(vectFile.end(), itData, itData + tag.m_wDataSize);
  }
}

size_t CTapeImage::GetFieldsSize(const CTapeImageTag& tag) {
  // Data tags are timed as well, so they must be tested first or they would get 8 bytes instead of
  // 12.
  if (tag.m_wTagID == kTagData) return kDataFieldsSize;
  if (tag.IsTimed()) return sizeof(tag.m_dwStartTick) + sizeof(tag.m_dwLengthTick);
  return tag.m_wTagID == kTagVersion ? sizeof(kVersion) : 0;
}
