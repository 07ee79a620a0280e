/*
 * Sets up and resets the printer, and passes its bytes to the current parser state.
 */
#include "printer/ParallelPR201.h"

#include "printer/PR201CommandState.h"

using namespace NPR201;

void CParallelPR201::Initialize() {
  CParallelPrinter::Initialize();
  m_nHeadHeight = kHeadHeight;
  m_nPlatenWidth = kPlatenWidth;
  SelectPaper(GetSelectablePaper(0));
}

void CParallelPR201::Reset() {
  CParallelPrinter::Reset();
  ResetSettings();
}

void CParallelPR201::ResetSettings() {
  // Assigns only the settings part, so the chosen paper stays. It also empties the VFU channels
  // filled below.
  static_cast<SPR201Settings&>(*this) = SPR201Settings();
  SetHeadXHR(0);
  m_asetVFU[kTopOfFormChannel].insert(0);
  // Gives one stop an inch inside the 11-inch form, ten in all.
  for (int nStop = kFinePerInch; nStop < m_nFormLength; nStop += kFinePerInch) {
    m_asetVFU[kVertTabChannel].insert(nStop);
  }
  RemoveAllSBGaiji();
  RemoveAllDBGaiji();
  ChangeComandState(&CPR201ANKCommandState::m_cstateANK);
  if (!m_bCutSheet) {
    // Continuous paper does not move; its present place becomes the top of the form.
    m_nFormPos = 0;
  } else if (m_bSheetLoaded) {
    DoPageFeed(1);
  }
}

void CParallelPR201::ProcessData(uint8_t btData) { m_pCommandState->ProcessData(btData); }

void CParallelPR201::ChangeComandState(CPR201CommandState* pState) {
  m_pCommandState = pState;
  // The state must know its printer before it handles a byte.
  pState->m_pPrinter = this;
  pState->Initialize();
}
