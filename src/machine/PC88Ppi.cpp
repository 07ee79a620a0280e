// The 8255 pair and both boards' handlers for it.

#include "machine/PC88Ppi.h"

#include <bit>

#include "machine/PC88Z80Main.h"
#include "machine/PC88Z80Sub.h"

namespace {

enum EPort { kPortA, kPortB, kPortC };
enum EGroup { kGroupA, kGroupB, kGroupCLower, kGroupCUpper, kGroupCount };
enum ESide { kMain, kDiskUnit };

constexpr uint8_t kModeWord = 0x80;
constexpr std::array<uint8_t, kGroupCount> kInputBitOfGroup{0x10, 0x02, 0x01, 0x08};
constexpr uint8_t kSetBit = 0x01;

// Returns a reference because directions are also set through it; the disk unit's group B is at 1
// * 4 + 1 = 5.
bool& IsInput(ESide eSide, int nGroup) {
  return CPC88Ppi::m_abPortDir[eSide * int{kGroupCount} + nGroup];
}

// The levels are stored once, as the main side sees them, so the disk unit's port A resolves to
// the main side's port B and the reverse. Port C is the same byte for both, and Cross exchanges
// its halves.
uint8_t& GetWires(ESide eSide, EPort ePort) {
  if (eSide == kMain || ePort == kPortC) return CPC88Ppi::m_abtPortData[ePort];
  return CPC88Ppi::m_abtPortData[ePort == kPortA ? kPortB : kPortA];
}

// From a side's bit order to that of the wires, or back.
uint8_t Cross(ESide eSide, EPort ePort, uint8_t btData) {
  // Turning by four bits is its own inverse, which lets one function serve both directions: 0x1F
  // becomes 0xF1 and then 0x1F again.
  return eSide == kDiskUnit && ePort == kPortC ? std::rotl(btData, 4) : btData;
}

uint8_t GetOutputBits(ESide eSide, EPort ePort) {
  if (ePort != kPortC) return IsInput(eSide, ePort == kPortA ? kGroupA : kGroupB) ? 0x00 : 0xFF;
  return (IsInput(eSide, kGroupCLower) ? 0x00 : 0x0F) |
         (IsInput(eSide, kGroupCUpper) ? 0x00 : 0xF0);
}

uint8_t Read(ESide eSide, EPort ePort) { return Cross(eSide, ePort, GetWires(eSide, ePort)); }

uint8_t ReadAndWake(EPort ePort) {
  CPC88Ppi::m_pATNActivateCallback();
  return Read(kMain, ePort);
}

// Changes only the bits that this side outputs and keeps the level of the rest. With the lower
// half of port C an input, writing 0xA7 over 0x35 leaves 0xA5.
void Drive(ESide eSide, EPort ePort, uint8_t btData) {
  const uint8_t btDriven = GetOutputBits(eSide, ePort);
  const uint8_t btLevels = (Read(eSide, ePort) & ~btDriven) | (btData & btDriven);
  GetWires(eSide, ePort) = Cross(eSide, ePort, btLevels);
}

void Write(ESide eSide, EPort ePort, uint8_t btData) {
  // The new levels are stored first, so that the callback already finds them in place.
  Drive(eSide, ePort, btData);
  CPC88Ppi::m_bUpdate = true;
  CPC88Ppi::m_pATNActivateCallback();
}

void WriteControl(ESide eSide, uint8_t btData) {
  if (!(btData & kModeWord)) {
    // Bits 1-3 pick the bit, so 0x0F sets bit 7 and 0x0E clears it. A bit in a half set to input
    // stays as it is, since Drive masks it out.
    const uint8_t btBit = 1 << (btData >> 1 & 7);
    const uint8_t btLevels = Read(eSide, kPortC);
    Write(eSide, kPortC, btData & kSetBit ? btLevels | btBit : btLevels & ~btBit);
    return;
  }
  for (int nGroup = 0; nGroup < kGroupCount; ++nGroup) {
    // The directions must be set first because Drive consults them: outputs fall to 0 and inputs
    // keep their levels. Only port C goes through Write, which gives one wake-up for the whole
    // mode word.
    IsInput(eSide, nGroup) = btData & kInputBitOfGroup[nGroup];
  }
  Drive(eSide, kPortA, 0);
  Drive(eSide, kPortB, 0);
  Write(eSide, kPortC, 0);
}

}  // namespace

void CPC88Ppi::Reset() {
  m_abtPortData.fill(0);
  // The upper half of port C keeps its direction.
  for (const ESide eSide : {kMain, kDiskUnit}) {
    for (const EGroup eGroup : {kGroupA, kGroupB, kGroupCLower}) {
      IsInput(eSide, eGroup) = true;
    }
  }
  m_bUpdate = true;
}

int CPC88Z80Main::ReadIO_FC(int) { return ReadAndWake(kPortA); }
int CPC88Z80Main::ReadIO_FD(int) { return ReadAndWake(kPortB); }
int CPC88Z80Main::ReadIO_FE(int) { return ReadAndWake(kPortC); }
void CPC88Z80Main::WriteIO_FC(int, uint8_t btData) { Write(kMain, kPortA, btData); }
void CPC88Z80Main::WriteIO_FD(int, uint8_t btData) { Write(kMain, kPortB, btData); }
void CPC88Z80Main::WriteIO_FE(int, uint8_t btData) { Write(kMain, kPortC, btData); }
void CPC88Z80Main::WriteIO_FF(int, uint8_t btData) { WriteControl(kMain, btData); }

int CPC88Z80Sub::ReadIO_FC(int) { return Read(kDiskUnit, kPortA); }
int CPC88Z80Sub::ReadIO_FD(int) { return Read(kDiskUnit, kPortB); }
int CPC88Z80Sub::ReadIO_FE(int) { return Read(kDiskUnit, kPortC); }
void CPC88Z80Sub::WriteIO_FC(int, uint8_t btData) { Write(kDiskUnit, kPortA, btData); }
void CPC88Z80Sub::WriteIO_FD(int, uint8_t btData) { Write(kDiskUnit, kPortB, btData); }
void CPC88Z80Sub::WriteIO_FE(int, uint8_t btData) { Write(kDiskUnit, kPortC, btData); }
void CPC88Z80Sub::WriteIO_FF(int, uint8_t btData) { WriteControl(kDiskUnit, btData); }
