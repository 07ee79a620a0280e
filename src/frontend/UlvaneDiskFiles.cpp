#include "frontend/Ulvane.h"

int CUlvane::DiskImageFileOpen(const std::string& fstrPath, bool& bReadOnly, uint8_t*& pbtData,
                               uint32_t& dwSize) {
  CUlvDiskImageMemory memory;
  const int nResult = memory.Create(fstrPath, bReadOnly);
  if (nResult != CDiskImageFile::kOk) return nResult;
  m_setUlvDiskImageMemory.insert(memory);
  bReadOnly = memory.m_bReadOnly;
  pbtData = memory.m_pbtData;
  dwSize = memory.m_dwSize;
  return nResult;
}

int CUlvane::DiskImageFileClose(uint8_t* pbtData) {
  const auto node = m_setUlvDiskImageMemory.extract(CUlvDiskImageMemory(pbtData));
  if (!node) return CDiskImageFile::kUnknownBlock;
  ReportShortening(node.value());
  const int nResult = node.value().Flush();
  node.value().Destroy();
  return nResult;
}

void CUlvane::ReportShortenedDiskFiles() {
  for (const CUlvDiskImageMemory& memory : m_setUlvDiskImageMemory) {
    ReportShortening(memory);
  }
}

void CUlvane::ReportShortening(const CUlvDiskImageMemory& memory) {
  if (memory.TakeShortening()) {
    ReportFailure(memory.m_fstrPath + " was shortened by another program");
  }
}
