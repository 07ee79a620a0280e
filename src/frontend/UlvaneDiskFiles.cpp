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
  ReportChange(node.value());
  const int nResult = node.value().Flush();
  node.value().Destroy();
  return nResult;
}

void CUlvane::ReportChangedDiskFiles() {
  for (const CUlvDiskImageMemory& memory : m_setUlvDiskImageMemory) {
    ReportChange(memory);
  }
}

void CUlvane::ReportChange(const CUlvDiskImageMemory& memory) {
  if (memory.TakeChange()) {
    ReportFailure(memory.m_fstrPath +
                  " was changed by another program; nothing more is written to it");
  }
}
