// The machine's start-up and reset, and the arbitration of its interrupts.

#include "machine/PC88.h"

void CPC88::Initialize() {
  LoadSystemFiles();
  // Done before the parts are initialized, so that one which signals a change during its own
  // start-up finds its callback set.
  ConnectCallbacks();

  m_z80Main.Initialize();
  m_z80Sub.Initialize();
  CPC88Timer::Initialize();
  CPC88Crtc::Initialize();
  CPC88Usart::Initialize();
  CPC88Calendar::Initialize();
  CPC88Opna::Initialize();
  CPC88Ppi::Initialize();
  CPC88Fdc::Initialize();
  CPC88Pcg::Initialize();

  // Overwrites whatever the options had set before, so options have to be applied after
  // Initialize. The values agree with the reset values in the option table; change both together.
  m_nBasicMode = kBasicN88V2;
  m_bHighSpeedMode = true;
  m_nBaseClock = 4;
  m_bHiresolution = true;
  m_bWaitEmulation = false;
  m_bOldCompatible = false;
  m_bPcgEnable = false;
  m_bOptionFont = false;
  m_bFastROMEmulation = true;
  m_bSubSystemDisable = false;
  m_nIntVect = CPC88Z80Main::kNoInterrupt;
  InitializeDebug();
}

// The disk unit's CPU and the disk controller report to IntVectChangeSub, the other interrupt
// sources to IntVectChangeMain. A device wired to the wrong one would leave its CPU with a stale
// vector.
void CPC88::ConnectCallbacks() {
  CPC88Z80Main::m_pIntVectChangeCallback = IntVectChangeMain;
  CPC88Z80Sub::m_pIntVectChangeCallback = IntVectChangeSub;
  CPC88Timer::m_pIntVectChangeCallback = IntVectChangeMain;
  CPC88Crtc::m_pIntVectChangeCallback = IntVectChangeMain;
  CPC88Usart::m_pIntVectChangeCallback = IntVectChangeMain;
  CPC88Opna::m_pIntVectChangeCallback = IntVectChangeMain;
  CPC88Fdc::m_pIntVectChangeCallback = IntVectChangeSub;
  CPC88Ppi::m_pATNActivateCallback = PpiATNActivate;
  CPC88Pcg::m_pCurTextFontRomGetCallback = PcgCurTextFontRomGet;
}

void CPC88::Reset() {
  // Settled before ResetBoards, which passes it to the main board. Inserting the first disk later
  // changes nothing until the next reset.
  m_bSubSystemDisable = m_dicDisks.GetDiskImageCount() == 0;
  ResetBoards();
  ResetDevices();

  // Clocks owed or left over from the previous slice must not carry over into the restarted
  // machine.
  m_nLeftClock = 0;
  m_nLeftClockSub = 0;
  // Both vectors are worked out again once the devices have been reset, so that no request from
  // before the reset lingers.
  IntVectChangeMain();
  IntVectChangeSub();
  // The stopped CPU now stands elsewhere, so the instruction shown would be out of date.
  if (m_nDebugExecMode != kDebugNone && m_bDebugStopped) UpdateMnemonic();
}

void CPC88::ResetBoards() {
  // The boards work from their own copies, so a setting changed while the machine runs waits here
  // for the next reset.
  CPC88Z80Main::m_bFastROMEmulation = m_bFastROMEmulation;
  CPC88Z80Main::m_bBootWidth40 = false;
  CPC88Z80Main::m_bBootHeight20 = false;
  CPC88Z80Main::m_bSubSystemDisable = m_bSubSystemDisable;
  CPC88Z80Main::m_bWaitEmulation = m_bWaitEmulation;
  CPC88Z80Main::m_bOldCompatible = m_bOldCompatible;
  CPC88Z80Main::m_bPcgEnable = m_bPcgEnable;
  CPC88Z80Main::m_bOptionFont = m_bOptionFont;
  CPC88Z80Main::m_nBasicMode = m_nBasicMode;
  CPC88Z80Main::m_bHighSpeedMode = m_bHighSpeedMode;
  CPC88Z80Main::m_nBaseClock = m_nBaseClock;
  m_z80Main.Reset();

  CPC88Z80Sub::m_bFastROMEmulation = m_bFastROMEmulation;
  CPC88Z80Sub::m_bWaitEmulation = m_bWaitEmulation;
  m_z80Sub.Reset();
}

// After the main board, whose reset works out the wait policy.
void CPC88::ResetDevices() {
  CPC88Timer::m_nBaseClock = m_nBaseClock;
  CPC88Timer::Reset();

  CPC88Crtc::m_bHiresolution = m_bHiresolution;
  CPC88Crtc::m_nBaseClock = m_nBaseClock;
  CPC88Crtc::m_bTVRamWait = CPC88Z80Main::m_bTVRamWait;
  CPC88Crtc::m_bWaitOnDMA = CPC88Z80Main::m_bAlwaysMemWait;
  CPC88Crtc::m_bGVRamWait = CPC88Z80Main::m_bGVRamWait;
  CPC88Crtc::Reset();

  CPC88Usart::m_nBaseClock = m_nBaseClock;
  CPC88Usart::Reset();
  // Must precede the calendar's Reset, which derives the length of its second from this clock.
  CPC88Calendar::m_nBaseClock = m_nBaseClock;
  CPC88Calendar::Reset();
  CPC88Opna::m_nBaseClock = m_nBaseClock;
  CPC88Opna::Reset();
  CPC88Ppi::Reset();
  CPC88Fdc::Reset();
  CPC88Pcg::Reset();
}

int CPC88::PcgCurTextFontRomGet(int nPos) {
  // Asks the board's copy and not the machine's setting, so the font changes at a reset, together
  // with the board. nPos is not checked against the font's size.
  if (CPC88Z80Main::m_bOptionFont) return CPC88Z80Main::m_abtOptionFontRom[nPos];
  return CPC88Z80Main::m_abtKanjiRom[CPC88Z80Main::kTextFontOffset + nPos];
}

void CPC88::PpiATNActivate() {
  if (CPC88Z80Sub::m_bFreezeCPU) CPC88Z80Sub::Unfreeze();
}

void CPC88::IntVectChangeMain() {
  using Main = CPC88Z80Main;
  struct SSource {
    int nVector;
    bool bRequest;
    bool bMasked;
  };
  // In order of priority: the loop stops at the first source that may interrupt.
  const SSource aSources[] = {
      {Main::kVectorUsart, CPC88Usart::m_bReceiveInterruptRequest, Main::m_bUsartInterruptMask},
      {Main::kVectorVSync, CPC88Crtc::m_bVSyncInterruptRequest, Main::m_bVSyncInterruptMask},
      {Main::kVectorTimer, CPC88Timer::m_bTimerInterruptRequest, Main::m_bTimerInterruptMask},
      {Main::kVectorOpna, CPC88Opna::m_bOpnaInterruptRequest, Main::m_bPsgInterruptMask},
  };
  // Starting from none withdraws the vector when its request has gone or has been masked.
  m_nIntVect = Main::kNoInterrupt;
  for (const SSource& source : aSources) {
    // Half the vector is the source's level, which must be below m_nInterruptLevel unless
    // m_bPriorityInterrupt lifts the test. A vector of 4 means level 2 and passes from an
    // m_nInterruptLevel of 3 upwards.
    const bool bAllowed =
        Main::m_bPriorityInterrupt || Main::m_nInterruptLevel > source.nVector / 2;
    if (source.bRequest && !source.bMasked && bAllowed) {
      m_nIntVect = source.nVector;
      break;
    }
  }
  Main::m_nIntVect = m_nIntVect;
}

void CPC88::IntVectChangeSub() {
  // The disk controller is the one source here, so there is nothing to arbitrate.
  CPC88Z80Sub::m_nIntVect = CPC88Fdc::m_bFdcInterruptRequest ? 0 : CPC88Z80Sub::kNoInterrupt;
}
