// The USART's ports, and two shortcuts that load from tape without waiting for it.

#include <optional>

#include "machine/PC88Usart.h"
#include "machine/PC88Z80Main.h"

namespace {

using Main = CPC88Z80Main;

// The N88-BASIC ROM's routine that returns the next byte from tape in A.
constexpr int kReadByteRoutine = 0x7F87;
constexpr uint8_t kOpCodeRET = 0xC9;
constexpr uint8_t kFlagCarry = 0x01;
constexpr uint8_t kFlagZero = 0x40;

// Where it finds its receive queue, and the queue's fields.
constexpr uint16_t kQueuePointer = 0xE6CB;
constexpr int kQueueWriteIndex = 6;
constexpr int kQueueReadIndex = 7;
constexpr int kQueuePendingByte = 8;
constexpr int kQueueIndexMask = 9;
constexpr int kQueueBuffer = 10;

// Bytes that the ROM's interrupt routine has queued come before those still on the tape.
std::optional<uint8_t> TakeReceivedByte() {
  const uint16_t wQueue = Main::PeekWord(kQueuePointer);
  if (const uint8_t btPending = Main::Peek(wQueue + kQueuePendingByte)) return btPending;

  const uint8_t btReadIndex = Main::Peek(wQueue + kQueueReadIndex);
  if (Main::Peek(wQueue + kQueueWriteIndex) != btReadIndex) {
    const uint8_t btIndex = (btReadIndex + 1) & Main::Peek(wQueue + kQueueIndexMask);
    Main::Poke(wQueue + kQueueReadIndex, btIndex);
    return Main::Peek(Main::PeekWord(wQueue + kQueueBuffer) + btIndex);
  }
  if (CPC88Usart::IsDataReady()) return CPC88Usart::ReadData();
  return std::nullopt;
}

// One record of a machine-language recording: a colon, then bytes that add up to zero.
class CTapeRecord {
 public:
  // False at the end of the tape.
  bool FindStart() {
    m_btSum = 0;
    while (const std::optional<uint8_t> btData = CPC88Usart::ReadDataSkippingGap()) {
      if (*btData == ':') return true;
    }
    return false;
  }

  bool Take(uint8_t& btData) {
    const std::optional<uint8_t> btTaken = CPC88Usart::ReadDataSkippingGap();
    btData = btTaken.value_or(0);
    m_btSum += btData;
    return btTaken.has_value();
  }

  bool TakeChecksum() {
    uint8_t btChecksum;
    return Take(btChecksum) && m_btSum == 0;
  }

 private:
  uint8_t m_btSum = 0;
};

}  // namespace

int CPC88Z80Main::ReadIO_20(int) { return CPC88Usart::ReadData(); }
void CPC88Z80Main::WriteIO_20(int, uint8_t btData) { CPC88Usart::WriteData(btData); }
int CPC88Z80Main::ReadIO_21(int) { return CPC88Usart::ReadStatus(); }
void CPC88Z80Main::WriteIO_21(int, uint8_t btData) { CPC88Usart::WriteControl(btData); }

// When a byte is to be had, the routine is replaced by its result and a RET.
int CPC88Z80Main::ReadMemoryN88BasicRomB7_FastEmu(int nAddress) {
  if (nAddress == kReadByteRoutine) [[unlikely]] {
    if (const std::optional<uint8_t> btData = TakeReceivedByte()) {
      m_regpAF = *btData << 8 | (m_regpAF & 0xFF & ~kFlagCarry) | kFlagZero;
      return kOpCodeRET;
    }
  }
  return m_abtN88BasicRom[nAddress];
}

// Loads a whole machine-language recording: a record with the address, then records of a length
// and so many bytes, up to an empty one.
void CPC88Z80Main::WriteIO_00_Ex(int, uint8_t) {
  CTapeRecord record;
  uint8_t btHigh;
  uint8_t btLow;
  if (!record.FindStart() || !record.Take(btHigh) || !record.Take(btLow)) return;

  uint16_t wAddress = btHigh << 8 | btLow;
  uint8_t btLength;
  while (record.TakeChecksum() && record.FindStart() && record.Take(btLength) && btLength != 0) {
    for (uint8_t btData; btLength > 0 && record.Take(btData); --btLength) {
      Poke(wAddress++, btData);
    }
  }
}
