#include "machine/PC88Z80Sub.h"

#include "machine/PC88Fdc.h"
#include "machine/PC88Ppi.h"

namespace {

constexpr int kPortPpiC = 0xFE;
constexpr int kPollsBeforeFreeze = 256;

// This byte tells apart the ROM of the later units, which have no wait state.
constexpr int kRomModelAddress = 0x07EE;
constexpr uint8_t kRomModelWithoutWait = 0xFE;

}  // namespace

void CPC88Z80Sub::Initialize() {
  TZ80::Initialize();
  m_bWaitEmulation = false;
  SetFastROMEmulation(true);
}

void CPC88Z80Sub::Reset() {
  static constexpr SPorts kPorts[] = {
      {0x00, 0xFF, ReadNONE, WriteNONE},    // unless listed below
      {0xF8, 0xF8, ReadIO_F8, nullptr},     // disk controller: terminal count
      {0xFA, 0xFA, ReadIO_FA, nullptr},     // status
      {0xFB, 0xFB, ReadIO_FB, WriteIO_FB},  // data
      {0xFC, 0xFC, ReadIO_FC, WriteIO_FC},  // 8255: port A
      {0xFD, 0xFD, ReadIO_FD, WriteIO_FD},  // port B
      {0xFE, 0xFE, ReadIO_FE, WriteIO_FE},  // port C
      {0xFF, 0xFF, nullptr, WriteIO_FF},    // control
  };
  TZ80::Reset();
  ResetMemoryMap();
  SetPorts(kPorts);
  SetFastROMEmulation(m_bFastROMEmulation);
}

void CPC88Z80Sub::ResetMemoryMap() {
  constexpr SPages kRomPages{0x0, 0x1};
  constexpr SPages kRamPages{0x4, 0x7};

  m_bM1Wait = m_bWaitEmulation && m_abtSubRom[kRomModelAddress] != kRomModelWithoutWait;
  ReadNONE_M1 = m_bM1Wait ? Read_Wait<ReadNONE> : ReadNONE;
  ReadMemorySubRom_M1 = m_bM1Wait ? Read_Wait<ReadMemorySubRom> : ReadMemorySubRom;
  ReadMemorySubRam_M1 = m_bM1Wait ? Read_Wait<ReadMemorySubRam> : ReadMemorySubRam;

  SetReadPages(kAllPages, ReadNONE, ReadNONE_M1);
  SetWritePages(kAllPages, WriteNONE);
  SetReadPages(kRomPages, ReadMemorySubRom, ReadMemorySubRom_M1);
  SetReadPages(kRamPages, ReadMemorySubRam, ReadMemorySubRam_M1);
  SetWritePages(kRamPages, WriteMemorySubRam);
}

int CPC88Z80Sub::DoInterrupt(uint8_t btVector) {
  CPC88Fdc::m_bFdcInterruptRequest = false;
  m_pIntVectChangeCallback();
  return TZ80::DoInterrupt(btVector);
}

// The real controller interrupts for every byte of a transfer and the unit's program halts for
// each. Here the byte is always ready, so a HALT with nothing to wait for ends at once.
void CPC88Z80Sub::ProcessHALT() {
  TZ80::ProcessHALT();
  if (m_bFreezeCPU || CPC88Fdc::m_bFdcInterruptRequest || CPC88Fdc::m_nInterruptWait > 0) return;
  const int nClocks = DoInterrupt(0);
  m_nExecClock += nClocks + CPC88Fdc::m_nInterruptDelay;
}

void CPC88Z80Sub::SetFastROMEmulation(bool bEnable) {
  m_bFastROMEmulation = bEnable;
  m_arpIORTable[kPortPpiC] = bEnable ? ReadIO_FE_FastEmu : ReadIO_FE;
  Unfreeze();
}

void CPC88Z80Sub::Unfreeze() {
  m_bFreezeCPU = false;
  m_nFreezeCounter = 0;
  m_bHalting = false;
}

int CPC88Z80Sub::ReadMemorySubRom(int nAddress) {
  return m_abtSubRom[nAddress % m_abtSubRom.size()];
}

int CPC88Z80Sub::ReadMemorySubRam(int nAddress) {
  return m_abtSubRam[nAddress % m_abtSubRam.size()];
}

void CPC88Z80Sub::WriteMemorySubRam(int nAddress, uint8_t btData) {
  m_abtSubRam[nAddress % m_abtSubRam.size()] = btData;
}

int CPC88Z80Sub::ReadIO_F8(int) {
  CPC88Fdc::TerminalCount();
  return 0;
}

int CPC88Z80Sub::ReadIO_FA(int) { return CPC88Fdc::m_btStatusReg; }
int CPC88Z80Sub::ReadIO_FB(int) { return CPC88Fdc::ReadDataReg(); }
void CPC88Z80Sub::WriteIO_FB(int, uint8_t btData) { CPC88Fdc::WriteDataReg(btData); }

int CPC88Z80Sub::ReadIO_FE_FastEmu(int nPort) {
  if (std::exchange(CPC88Ppi::m_bUpdate, false)) {
    Unfreeze();
  } else if (++m_nFreezeCounter >= kPollsBeforeFreeze) {
    m_bFreezeCPU = true;
  }
  return ReadIO_FE(nPort);
}
