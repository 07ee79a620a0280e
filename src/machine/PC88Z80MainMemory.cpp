// The main board's ROM and RAM, and the switching between them.

#include "machine/PC88Z80Main.h"

namespace {

constexpr int kTextWindowStart = 0x8000;
constexpr int kTextWindowSize = 0x400;
constexpr int kRomB7Page = 7;

}  // namespace

// Goes through the data-read table, so the handler's side effects happen too: with extended
// graphic access mapped, a peek at VRAM refills the latched planes that a later write may copy.
uint8_t CPC88Z80Main::Peek(uint16_t wAddress) {
  return static_cast<uint8_t>(m_arpMemRTable[wAddress / kPageSize](wAddress));
}

// The low byte comes first. The parameter's 16 bits wrap the second address, so a word at FFFFh
// takes its high byte from 0000h.
uint16_t CPC88Z80Main::PeekWord(uint16_t wAddress) {
  return Peek(wAddress) | Peek(wAddress + 1) << 8;
}

// Takes the same route as a CPU write: under a mapped ROM the byte lands in whichever RAM the
// write table selects, and VRAM handlers also refresh the expanded picture.
void CPC88Z80Main::Poke(uint16_t wAddress, uint8_t btData) {
  m_awpMemWTable[wAddress / kPageSize](wAddress, btData);
}

int CPC88Z80Main::ReadMemoryNBasicRom(int nAddress) { return m_abtNBasicRom[nAddress]; }
int CPC88Z80Main::ReadMemoryN80BasicRom(int nAddress) { return m_abtN80BasicRom[nAddress]; }
int CPC88Z80Main::ReadMemoryN80V2BasicRom(int nAddress) { return m_abtN80V2BasicRom[nAddress]; }
int CPC88Z80Main::ReadMemoryN88BasicRom(int nAddress) { return m_abtN88BasicRom[nAddress]; }

template <int kBank>
int CPC88Z80Main::ReadMemoryIERom(int nAddress) {
  // The mask turns 6000h-7FFFh into an offset within the bank: bank 2 at 6123h reads 4000h + 0123h
  // = 4123h.
  return m_abtIERom[kBank * kIERomBankSize + (nAddress & (kIERomBankSize - 1))];
}

int CPC88Z80Main::ReadMemoryN80V2IERom(int nAddress) {
  return m_abtN80V2IERom[nAddress & (kIERomBankSize - 1)];
}

int CPC88Z80Main::ReadMemoryMainRam(int nAddress) { return m_abtMainRam[nAddress]; }

void CPC88Z80Main::WriteMemoryMainRam(int nAddress, uint8_t btData) {
  m_abtMainRam[nAddress] = btData;
}

// A window placed near the top of RAM goes on at the bottom.
uint8_t& CPC88Z80Main::TextWindowByte(int nAddress) {
  const int nOffset = nAddress - kTextWindowStart;
  // The handler is mapped for the whole page 8000h-8FFFh, but the window covers only its first
  // 400h bytes; the rest stays ordinary main RAM.
  if (nOffset >= kTextWindowSize) return m_abtMainRam[nAddress];
  // The cast does the wrapping: with an offset of FF00h, address 8200h gives 10100h, which becomes
  // 0100h.
  return m_abtMainRam[static_cast<uint16_t>(m_wTextWindowOfs + nOffset)];
}

int CPC88Z80Main::ReadMemoryMainRamTW(int nAddress) { return TextWindowByte(nAddress); }

void CPC88Z80Main::WriteMemoryMainRamTW(int nAddress, uint8_t btData) {
  TextWindowByte(nAddress) = btData;
}

uint8_t& CPC88Z80Main::ExRamByte(int nAddress) {
  // Expects an address below 8000h. Card 1, bank 2, address 1234h gives 20000h + 10000h + 1234h =
  // 31234h.
  return m_abtExRam[m_nExRamCardNo * kExRamCardSize + m_nExRamBankNo * kExRamBankSize + nAddress];
}

int CPC88Z80Main::ReadMemoryExRam(int nAddress) { return ExRamByte(nAddress); }
void CPC88Z80Main::WriteMemoryExRam(int nAddress, uint8_t btData) { ExRamByte(nAddress) = btData; }
int CPC88Z80Main::ReadMemoryExRamVAB(int nAddress) { return ExRamByte(nAddress); }

void CPC88Z80Main::WriteMemoryExRamVAB(int nAddress, uint8_t btData) {
  ExRamByte(nAddress) = btData;
  m_bVABUpdate = true;
}

int CPC88Z80Main::ReadMemoryFastTVRam(int nAddress) {
  return m_abtFastTVRam[nAddress & (kPageSize - 1)];
}

void CPC88Z80Main::WriteMemoryFastTVRam(int nAddress, uint8_t btData) {
  m_abtFastTVRam[nAddress & (kPageSize - 1)] = btData;
}

// The mode flags and bank fields must be set before the mapping calls, which read them.
// MemBankFastTVRamMode leaves the page alone while m_bAccessingGVRam is set, so that flag has to
// be cleared beforehand.
void CPC88Z80Main::ResetMemoryMap() {
  m_bN80V2BasicRomMode = m_nBasicMode == kBasicN80V2;
  m_bDisableIERom = true;
  m_nIERomBank = 0;
  m_wTextWindowOfs = 0;
  m_nExRamCardNo = 0;
  m_nExRamBankNo = 0;
  m_btExRamAccessMode = 0;
  m_abtExRamAccessModeBackup = 0;

  // Must precede MemBankRomRamMode, which copies this handler into the fetch table.
  ChooseRomB7Fetch();
  // Also gives the lower half its write handlers, since the ROM/RAM switches below map only reads
  // there.
  MapMainRam(kAllPages);
  MemBankFastTVRamMode(false);
  if (m_bN80BasicMode) {
    MemBankRomRamMode_N80(false, false);
  } else {
    MemBankRomRamMode(false, m_nBasicMode == kBasicN);
  }
}

void CPC88Z80Main::ChooseRomB7Fetch() {
  ReadMemoryN88BasicRomB7_M1 =
      m_bFastROMEmulation ? ReadMemoryN88BasicRomB7_FastEmu : Read_M1<ReadMemoryN88BasicRom>();
}

void CPC88Z80Main::SetFastROMEmulation(bool bEnable) {
  // Compare before ChooseRomB7Fetch changes the pointer. If page 7 shows something else, the table
  // is left alone and the new handler goes in when the N88-BASIC ROM is next mapped.
  const bool bMapped = m_arpMemRM1Table[kRomB7Page] == ReadMemoryN88BasicRomB7_M1;
  m_bFastROMEmulation = bEnable;
  ChooseRomB7Fetch();
  if (bMapped) m_arpMemRM1Table[kRomB7Page] = ReadMemoryN88BasicRomB7_M1;
}

void CPC88Z80Main::MapMainRam(SPages pages) {
  MapRead<ReadMemoryMainRam>(pages);
  MapWrite<WriteMemoryMainRam>(pages);
}

void CPC88Z80Main::MapIERom(int nBank) {
  // The bank is a template argument of the handler, so a run-time number has to pick from a table;
  // it must be 0 to 3.
  static constexpr std::array kMappers{MapRead<ReadMemoryIERom<0>>, MapRead<ReadMemoryIERom<1>>,
                                       MapRead<ReadMemoryIERom<2>>, MapRead<ReadMemoryIERom<3>>};
  kMappers[nBank](kIERomPages);
}

void CPC88Z80Main::MapN80Rom(SPages pages) {
  if (m_bN80V2BasicRomMode) {
    MapRead<ReadMemoryN80V2BasicRom>(pages);
  } else {
    MapRead<ReadMemoryN80BasicRom>(pages);
  }
}

void CPC88Z80Main::MemBankRomRamMode(bool bAllRam, bool bNBasicRom) {
  m_bAllRamMode = bAllRam;
  m_bNBasicRomMode = bNBasicRom;
  if (bAllRam) {
    // Reads only: writes to the lower half belong to MemBankExRamWriteMode.
    MapRead<ReadMemoryMainRam>(kRomPages);
    MapMainRam(kTextWindowPage);
  } else if (bNBasicRom) {
    MapRead<ReadMemoryNBasicRom>(kFixedRomPages);
    MapMainRam(kTextWindowPage);
  } else {
    MapRead<ReadMemoryN88BasicRom>(kFixedRomPages);
    MapRead<ReadMemoryMainRamTW>(kTextWindowPage);
    MapWrite<WriteMemoryMainRamTW>(kTextWindowPage);
  }
  MemBankIERomMode(m_bDisableIERom, m_nIERomBank);

  // Comes last because readable extended RAM covers whatever ROM or main RAM was just mapped.
  if (!(m_btExRamAccessMode & kExRamReadable)) return;
  if (m_nExRamCardNo == 0) MapRead<ReadMemoryExRam>(kRomPages);
  if (m_nExRamCardNo == kVABCard) MapRead<ReadMemoryExRamVAB>(kRomPages);
}

void CPC88Z80Main::MemBankIERomMode(bool bDisable, int nBank) {
  m_bDisableIERom = bDisable;
  m_nIERomBank = nBank;
  // With RAM over the ROM area the choice is only recorded; MemBankRomRamMode applies it when the
  // ROM returns.
  if (m_bAllRamMode) return;
  if (!bDisable) {
    MapIERom(nBank);
  } else if (m_bNBasicRomMode) {
    MapRead<ReadMemoryNBasicRom>(kIERomPages);
  } else {
    MapRead<ReadMemoryN88BasicRom>(kIERomPages);
    // MapRead has just put the plain fetch handler in this page, so the special one must be stored
    // after it.
    m_arpMemRM1Table[kRomB7Page] = ReadMemoryN88BasicRomB7_M1;
  }
}

void CPC88Z80Main::MemBankExRamWriteMode() {
  // Main RAM is the default, and a writable card then replaces it. Reads have their own bit, so a
  // mode of 10h writes to the card while the CPU still reads ROM.
  MapWrite<WriteMemoryMainRam>(kRomPages);
  if (!(m_btExRamAccessMode & kExRamWritable)) return;
  if (m_nExRamCardNo == 0) MapWrite<WriteMemoryExRam>(kRomPages);
  if (m_nExRamCardNo == kVABCard) MapWrite<WriteMemoryExRamVAB>(kRomPages);
}

void CPC88Z80Main::MemBankFastTVRamMode(bool bDisable) {
  m_bFastTVRamDisable = bDisable;
  // Graphic VRAM at C000h-FFFFh includes this page, so only the setting is kept; HideGVRam clears
  // the flag and calls here again to apply it.
  if (m_bAccessingGVRam) return;
  if (bDisable || !m_bFastTVRamUse) {
    MapMainRam(kFastTVRamPage);
    return;
  }
  // This RAM is too slow for an opcode fetch in every mode.
  SetReadPages(kFastTVRamPage, Read_N<ReadMemoryFastTVRam>(),
               m_bWaitEmulation ? Read_Wait<ReadMemoryFastTVRam> : ReadMemoryFastTVRam);
  MapWrite<WriteMemoryFastTVRam>(kFastTVRamPage);
}

// In the N80 modes card 0 is not a card at all but the half of main RAM that lies under the ROM.
void CPC88Z80Main::MemBankRomRamMode_N80(bool bAllRam, bool bNBasicRom) {
  m_bAllRamMode = bAllRam;
  m_bNBasicRomMode = bNBasicRom;
  if (bAllRam) {
    MapRead<ReadMemoryMainRam>(kRomPages);
  } else {
    MapN80Rom(kFixedRomPages);
    MemBankIERomMode_N80(m_bDisableIERom, m_nIERomBank);
  }

  if (!(m_btExRamAccessMode & kExRamReadable)) return;
  // Main RAM appears here even when bAllRam is false, replacing the ROM mapped above.
  if (m_nExRamCardNo == 0) MapRead<ReadMemoryMainRam>(kRomPages);
  if (m_nExRamCardNo == kVABCard) MapRead<ReadMemoryExRamVAB>(kRomPages);
}

void CPC88Z80Main::MemBankIERomMode_N80(bool bDisable, int nBank) {
  m_bDisableIERom = bDisable;
  m_nIERomBank = nBank;
  if (m_bAllRamMode) return;
  if (bDisable) {
    MapN80Rom(kIERomPages);
  } else if (m_bN80V2BasicRomMode) {
    // The V2 extension ROM has a single bank, so nBank is remembered but has no effect here.
    MapRead<ReadMemoryN80V2IERom>(kIERomPages);
  } else {
    MapIERom(nBank);
  }
}

void CPC88Z80Main::MemBankExRamWriteMode_N80() {
  // Card 0 needs no case of its own: its writes go to main RAM whether or not the writable bit is
  // set.
  if ((m_btExRamAccessMode & kExRamWritable) && m_nExRamCardNo == kVABCard) {
    MapWrite<WriteMemoryExRamVAB>(kRomPages);
  } else {
    MapWrite<WriteMemoryMainRam>(kRomPages);
  }
}
