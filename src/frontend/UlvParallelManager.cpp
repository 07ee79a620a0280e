/*
 * Builds the list of printer port devices, starts each one once all are listed, and finds them by
 * identifier.
 */
#include "frontend/UlvParallelManager.h"

#include "machine/ParallelNull.h"
#include "printer/ParallelPR201.h"
#include "printer/ui/UlvPrinterDlg.h"
#include "toolkit/UlvUtility.h"

void CUlvParallelManager::Initialize() {
  m_vectUnit.push_back({std::make_unique<CParallelNull>(), nullptr});

  auto pPrinter = std::make_unique<CParallelPR201>();
  auto pPrinterDialog = std::make_unique<CUlvPrinterDlg>(pPrinter.get());
  // Moving the pointer hands over ownership but leaves the printer in place, so the address given
  // to the dialog stays good.
  m_vectUnit.push_back({std::move(pPrinter), std::move(pPrinterDialog)});

  for (const CUlvParallelUnit& unit : m_vectUnit) {
    unit.m_pDevice->Initialize();
    unit.m_pDevice->Reset();
  }
}

int CUlvParallelManager::FindDevice(const std::string& strID) const {
  for (int nUnit = 0; nUnit < GetUnitCount(); ++nUnit) {
    if (NUlvUtility::StrCaseCmp(GetUnit(nUnit).m_pDevice->GetDeviceID(), strID) == 0) return nUnit;
  }
  return -1;
}
