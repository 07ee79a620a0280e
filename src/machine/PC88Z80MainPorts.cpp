// The main board's switches, status lines and memory-control ports, and the ports that only hand
// their byte to a device.

#include "machine/PC88Calendar.h"
#include "machine/PC88Crtc.h"
#include "machine/PC88Opna.h"
#include "machine/PC88Pcg.h"
#include "machine/PC88Usart.h"
#include "machine/PC88Z80Main.h"

namespace {

constexpr int kFirstPcgTimerPort = 0x0C;

namespace NPort30 {
constexpr uint8_t kWidth80 = 0x01;
// Read: the first bank of DIP switches.
constexpr uint8_t kNotNBasic = 0x01;
constexpr uint8_t kNotN80V2 = 0x02;
constexpr uint8_t kBootWidth40 = 0x04;
constexpr uint8_t kBootHeight20 = 0x08;
constexpr uint8_t kAlwaysSet = 0xC0;
}  // namespace NPort30

// Read: the second bank.
namespace NPort31 {
constexpr uint8_t kSerialSettings = 0x39;
constexpr uint8_t kHighSpeed = 0x40;
constexpr uint8_t kNotV2 = 0x80;
}  // namespace NPort31

namespace NPort32 {
constexpr uint8_t kIERomBank = 0x03;
constexpr uint8_t kAVC = 0x0C;
constexpr int kAVCShift = 2;
constexpr uint8_t kNoFastTVRam = 0x10;
constexpr uint8_t kAnalogPalette = 0x20;
constexpr uint8_t kExtendedAccess = 0x40;
constexpr uint8_t kMaskOpna = 0x80;
}  // namespace NPort32

namespace NPort33 {
constexpr uint8_t kMaskOpna = 0x02;
constexpr uint8_t kGraphicPriority = 0x04;
constexpr uint8_t kTextPriority = 0x08;
constexpr uint8_t kHiragana = 0x10;
constexpr uint8_t kExtendedAccess = 0x40;
constexpr uint8_t kV2Rom = 0x80;
}  // namespace NPort33

namespace NPort40 {
constexpr uint8_t kPrinterStrobe = 0x01;
constexpr uint8_t kSyncPulse = 0x08;
constexpr uint8_t kFlashing = 0x10;
constexpr uint8_t kBeep = 0x20;
constexpr uint8_t kSing = 0x80;
// Read.
constexpr uint8_t kPrinterBusy = 0x01;
constexpr uint8_t k200LineMonitor = 0x02;
constexpr uint8_t kNoDiskUnit = 0x08;
constexpr uint8_t kCalendarData = 0x10;
constexpr uint8_t kRetrace = 0x20;
constexpr uint8_t kAlwaysSet = 0xC4;
}  // namespace NPort40

namespace NPort6E {
constexpr uint8_t k4MHz = 0x80;
}

namespace NPort71 {
constexpr uint8_t kNoIERom = 0x01;
constexpr uint8_t kAlwaysSet = 0xFE;
}  // namespace NPort71

namespace NPortE3 {
constexpr uint8_t kBank = 0x03;
constexpr uint8_t kCard = 0x0C;
constexpr int kCardShift = 2;
constexpr uint8_t kAlwaysSet = 0xF0;
}  // namespace NPortE3

// Ports E8h and E9h reach the first level, ECh and EDh the second.
int GetKanjiLevel(int nPort) { return nPort >> 2 & 1; }
bool IsOdd(int nPort) { return nPort & 1; }

int BitIf(bool bSet, uint8_t btBit) { return bSet ? btBit : 0; }

}  // namespace

int CPC88Z80Main::ReadIO_00_0E(int nPort) { return m_abtKeyMatrics[nPort]; }

// With the PCG enabled, its rows are installed after the common ones, so port 00h writes come here
// and no longer start the tape shortcut.
void CPC88Z80Main::WriteIO_00_03_PCG(int nPort, uint8_t btData) {
  CPC88Pcg::WritePcgPort(nPort, btData);
}

// The timer counts its own ports from zero, so port 0Eh arrives as 2.
void CPC88Z80Main::WriteIO_0C_0F_PCG(int nPort, uint8_t btData) {
  CPC88Pcg::WriteITimerPort(nPort - kFirstPcgTimerPort, btData);
}

// Both devices get every byte. The printer's strobe and the calendar's control arrive separately,
// through port 40h.
void CPC88Z80Main::WriteIO_10(int, uint8_t btData) {
  CPC88Calendar::WriteCommand(btData);
  m_pParallelDevice->SetData(btData);
}

// The two mode bits are inverted: each reads 0 only in the mode it is named for. In N88 V2 mode
// with both boot switches off the result is C0h + 01h + 02h = C3h.
int CPC88Z80Main::ReadIO_30(int) {
  using namespace NPort30;
  return kAlwaysSet | BitIf(m_nBasicMode != kBasicN, kNotNBasic) |
         BitIf(m_nBasicMode != kBasicN80V2, kNotN80V2) | BitIf(m_bBootWidth40, kBootWidth40) |
         BitIf(m_bBootHeight20, kBootHeight20);
}

void CPC88Z80Main::WriteIO_30(int, uint8_t btData) {
  CPC88Crtc::SetWidth80(btData & NPort30::kWidth80);
  CPC88Usart::WriteCassetteControl(btData);
}

int CPC88Z80Main::ReadIO_31(int) {
  using namespace NPort31;
  // The top bit is clear in N88 V2 mode alone, so N80 V2 reads it as set too. In high-speed N88 V2
  // mode the port gives 39h + 40h = 79h.
  return kSerialSettings | BitIf(m_bHighSpeedMode, kHighSpeed) |
         BitIf(m_nBasicMode != kBasicN88V2, kNotV2);
}

int CPC88Z80Main::ReadIO_32(int) {
  using namespace NPort32;
  // The shift binds tighter than the OR, so an m_nAVC of 2 lands in bits 2-3 as 08h. No mask is
  // needed, because WriteIO_32 stores only 0-3.
  return m_nIERomBank | m_nAVC << kAVCShift | BitIf(m_bFastTVRamDisable, kNoFastTVRam) |
         BitIf(m_bGraphicDisplayAnalog, kAnalogPalette) | BitIf(m_bGraphicExGVAM, kExtendedAccess) |
         BitIf(m_bPsgInterruptMask, kMaskOpna);
}

void CPC88Z80Main::WriteIO_32(int, uint8_t btData) {
  using namespace NPort32;
  SetGraphicExGVAM(kGraphicPages, btData & kExtendedAccess);
  // Ports 32h and 71h share this call. Each passes its own half from the byte and the other half
  // from the current state, so neither write disturbs what the other has set.
  MemBankIERomMode(m_bDisableIERom, btData & kIERomBank);
  m_nAVC = (btData & kAVC) >> kAVCShift;
  MemBankFastTVRamMode(btData & kNoFastTVRam);
  m_bGraphicDisplayAnalog = btData & kAnalogPalette;
  m_bPsgInterruptMask = btData & kMaskOpna;
  // Must follow the store to m_bPsgInterruptMask, so that whoever is called finds the new mask.
  m_pIntVectChangeCallback();
}

int CPC88Z80Main::ReadIO_33_N80(int) {
  using namespace NPort33;
  return BitIf(m_bPsgInterruptMask, kMaskOpna) | BitIf(m_bGraphicPriority, kGraphicPriority) |
         BitIf(m_bTextPriority, kTextPriority) | BitIf(m_bHiraMode, kHiragana) |
         BitIf(m_bGraphicExGVAM, kExtendedAccess) | BitIf(m_bN80V2BasicRomMode, kV2Rom);
}

void CPC88Z80Main::WriteIO_33_N80(int, uint8_t btData) {
  using namespace NPort33;
  SetGraphicExGVAM(kGraphicPages_N80, btData & kExtendedAccess);
  // The V2 ROM bit takes part in the lower memory map, so a change calls for a remap. The other
  // two modes are passed as they stand.
  if (Change(m_bN80V2BasicRomMode, btData & kV2Rom)) {
    MemBankRomRamMode_N80(m_bAllRamMode, m_bNBasicRomMode);
  }
  m_bGVRamUpdate |= Change(m_bGraphicPriority, btData & kGraphicPriority);
  // Hiragana and text priority share one update flag. The |= keeps a request raised by the line
  // before or still pending from an earlier write; a plain assignment would drop it.
  m_bTVRamUpdate |= Change(m_bHiraMode, btData & kHiragana);
  m_bTVRamUpdate |= Change(m_bTextPriority, btData & kTextPriority);
  m_bPsgInterruptMask = btData & kMaskOpna;
  m_pIntVectChangeCallback();
}

int CPC88Z80Main::ReadIO_40(int) {
  using namespace NPort40;
  // With a 200-line monitor in vertical retrace and the other inputs inactive, this gives C4h +
  // 02h + 20h = E6h.
  return kAlwaysSet | BitIf(m_pParallelDevice->IsBusy(), kPrinterBusy) |
         BitIf(!CPC88Crtc::m_bHiresolution, k200LineMonitor) |
         BitIf(m_bSubSystemDisable, kNoDiskUnit) |
         BitIf(CPC88Calendar::m_bCalendarDataIn, kCalendarData) |
         BitIf(CPC88Crtc::IsVerticalRetrace(), kRetrace);
}

// One byte carries signals for several devices, so a program that changes one bit repeats the
// levels of the others. They are all passed on at every write, changed or not.
void CPC88Z80Main::WriteIO_40(int, uint8_t btData) {
  using namespace NPort40;
  m_pParallelDevice->SetStrobe(btData & kPrinterStrobe);
  CPC88Calendar::WriteControl(btData);
  CPC88Crtc::SetSyncPulse(btData & kSyncPulse);
  m_bGraphicFlashing = btData & kFlashing;
  // Comes after the flashing flag is stored, so that the access is worked out from the new value.
  UpdateGVRamAccess();
  m_pBeepOutputCallback(btData & kBeep, btData & kSing);
}

int CPC88Z80Main::ReadIO_44(int) { return CPC88Opna::m_btStatus; }
void CPC88Z80Main::WriteIO_44(int, uint8_t btData) { CPC88Opna::WriteAddress(btData); }
int CPC88Z80Main::ReadIO_45(int) { return CPC88Opna::ReadData(); }
void CPC88Z80Main::WriteIO_45(int, uint8_t btData) { CPC88Opna::WriteData(btData); }

int CPC88Z80Main::ReadIO_6E(int) { return BitIf(m_nBaseClock == 4, NPort6E::k4MHz); }

// The window offset moves in steps of 100h: writing 12h to port 70h sets 1200h, and a write to
// port 78h, whatever its data, makes that 1300h, which reads back as 13h.
int CPC88Z80Main::ReadIO_70(int) { return m_wTextWindowOfs >> 8; }
void CPC88Z80Main::WriteIO_70(int, uint8_t btData) { m_wTextWindowOfs = btData << 8; }
void CPC88Z80Main::WriteIO_78(int, uint8_t) { m_wTextWindowOfs += 1 << 8; }

// Reads FFh while the extension ROM is disabled and FEh while it is enabled.
int CPC88Z80Main::ReadIO_71(int) {
  return NPort71::kAlwaysSet | BitIf(m_bDisableIERom, NPort71::kNoIERom);
}

void CPC88Z80Main::WriteIO_71(int, uint8_t btData) {
  MemBankIERomMode(btData & NPort71::kNoIERom, m_nIERomBank);
}

void CPC88Z80Main::WriteIO_71_N80(int, uint8_t btData) {
  MemBankIERomMode_N80(btData & NPort71::kNoIERom, m_nIERomBank);
}

// The backup remembers the requested access while a card that does not exist is selected;
// SelectExRamBank restores it when a real card comes back.
void CPC88Z80Main::SetExRamAccess(uint8_t btData) {
  m_btExRamAccessMode = btData & (kExRamReadable | kExRamWritable);
  m_abtExRamAccessModeBackup = m_btExRamAccessMode;
}

// Bits 2-3 choose the card and bits 0-1 the bank: 06h means card 1, bank 2. A card number beyond
// those fitted turns reading and writing off.
void CPC88Z80Main::SelectExRamBank(uint8_t btData) {
  m_nExRamCardNo = (btData & NPortE3::kCard) >> NPortE3::kCardShift;
  m_nExRamBankNo = btData & NPortE3::kBank;
  m_btExRamAccessMode = m_nExRamCardNo < kExRamCardCount ? m_abtExRamAccessModeBackup : 0;
}

// Call this after the access mode or bank has been stored, since it takes no arguments and the map
// has to follow the new state.
void CPC88Z80Main::RemapLowerHalf() {
  MemBankRomRamMode(m_bAllRamMode, m_bNBasicRomMode);
  MemBankExRamWriteMode();
}

void CPC88Z80Main::RemapLowerHalf_N80() {
  MemBankRomRamMode_N80(m_bAllRamMode, m_bNBasicRomMode);
  MemBankExRamWriteMode_N80();
}

// Access bits read back inverted and the unused ones as 1, so with no access at all the port gives
// FFh.
int CPC88Z80Main::ReadIO_E2(int) { return m_btExRamAccessMode ^ 0xFF; }

void CPC88Z80Main::WriteIO_E2(int, uint8_t btData) {
  SetExRamAccess(btData);
  RemapLowerHalf();
}

void CPC88Z80Main::WriteIO_E2_N80(int, uint8_t btData) {
  SetExRamAccess(btData);
  RemapLowerHalf_N80();
}

// Card 1, bank 2 reads as F0h + 04h + 02h = F6h. A missing card answers like an empty port, which
// lets a program count the cards.
int CPC88Z80Main::ReadIO_E3(int) {
  if (m_nExRamCardNo >= kExRamCardCount) return kOpenBus;
  return NPortE3::kAlwaysSet | m_nExRamCardNo << NPortE3::kCardShift | m_nExRamBankNo;
}

void CPC88Z80Main::WriteIO_E3(int, uint8_t btData) {
  SelectExRamBank(btData);
  RemapLowerHalf();
}

void CPC88Z80Main::WriteIO_E3_N80(int, uint8_t btData) {
  SelectExRamBank(btData);
  RemapLowerHalf_N80();
}

// The ROM is addressed in words. The odd port gives a word's first byte, the left half of a row.
int CPC88Z80Main::ReadIO_E8_ED(int nPort) {
  const int nLevel = GetKanjiLevel(nPort);
  // With word address 10h, port E9h reads byte 20h and port E8h byte 21h of level 0. Ports EDh and
  // ECh do the same one kKanjiLevelSize further on.
  return m_abtKanjiRom[nLevel * kKanjiLevelSize + 2 * m_awKanjiAddress[nLevel] + !IsOdd(nPort)];
}

// Each write replaces one half of the level's word address and keeps the other, so a full address
// takes two writes. Reads do not advance it.
void CPC88Z80Main::WriteIO_E8_ED(int nPort, uint8_t btData) {
  SetByteOfWord(m_awKanjiAddress[GetKanjiLevel(nPort)], IsOdd(nPort), btData);
}
