/*
 * Feeds tape bytes to the program as a serial chip would, and records what it sends. With a byte
 * waiting, the receive request goes up at once when the motor or the receiver is switched on;
 * otherwise it follows a fixed delay after the previous read, or the end of a gap that Tick plays
 * out. Reading a byte or switching off takes it down, and SetReceiveRequest reports only real
 * changes to the interrupt callback. The base clock must be set before Reset, which derives the
 * length of a tape tick from it.
 */
#include "machine/PC88Usart.h"

#include <utility>

#include "machine/ClockCounter.h"

namespace {

constexpr uint8_t kStatusSendReady = 0x01;
constexpr uint8_t kStatusReceiveReady = 0x02;
constexpr uint8_t kStatusSendEmpty = 0x04;
constexpr uint8_t kStatusDSR = 0x80;

constexpr uint8_t kModeBaudRate = 0x03;
constexpr uint8_t kModeCharLength = 0x0C;
constexpr uint8_t kModeParityEnable = 0x10;
constexpr uint8_t kModeParityEven = 0x20;
constexpr uint8_t kModeStopBits = 0xC0;
constexpr int kShortestChar = 5;

constexpr uint8_t kCommandSendEnable = 0x01;
constexpr uint8_t kCommandDTR = 0x02;
constexpr uint8_t kCommandReceiveEnable = 0x04;
constexpr uint8_t kCommandSendBreak = 0x08;
constexpr uint8_t kCommandRTS = 0x20;
constexpr uint8_t kCommandReset = 0x40;
constexpr uint8_t kCommandHunt = 0x80;

constexpr uint8_t kCassetteSpace = 0x04;
constexpr uint8_t kCassetteMotor = 0x08;
constexpr uint8_t kCassetteChannel = 0x30;
constexpr int kChannel1200Baud = 1;

// Main-CPU clocks from the program taking a byte to the next one being announced.
constexpr int kReadDelay = 4000;

}  // namespace

void CPC88Usart::Initialize() {
  m_nBaseClock = 4;
  m_bSkipCharOnMotorOff = true;
}

void CPC88Usart::Reset() {
  m_bModeInstruction = true;
  m_nBaudRate = 1;
  m_nCharLength = 8;
  m_bParityEnable = false;
  m_bParityEven = true;
  m_nStopBit = 3;
  m_nUsartCounterMax = m_nBaseClock * NClockCounter::kClocksPerMHz / CTapeImage::kTicksPerSecond;
  m_nUsartLoadCounter = m_nUsartSaveCounter = m_nUsartCounterMax;
  m_bSendEnable = m_nReceiveEnable = false;
  m_bDTR = m_bRTS = m_bSendBreakChar = m_bSyncCharHunt = false;
  m_bReceiveInterruptRequest = false;
  m_nDataReadDelay = 0;
  m_nChannelMode = 0;
  m_bMotorOn = false;
}

uint8_t CPC88Usart::ReadData() {
  const uint8_t btData = IsDataReady() ? m_timageLoad.TakeByte() : 0;
  // IsReceiving is asked after TakeByte, so it tells of the next byte. If a gap follows, no delay
  // starts and PlayGap raises the request instead.
  m_nDataReadDelay = IsReceiving() ? kReadDelay : 0;
  SetReceiveRequest(false);
  return btData;
}

std::optional<uint8_t> CPC88Usart::ReadDataSkippingGap() {
  if (m_timageLoad.IsAtEnd()) return std::nullopt;
  m_timageLoad.m_nWaitTick = 0;
  return ReadData();
}

void CPC88Usart::WriteData(uint8_t btData) { m_timageSave.RecordByte(btData); }

// Sending takes no time here, so the two send bits are constant and only the receive bit varies.
uint8_t CPC88Usart::ReadStatus() {
  return kStatusSendReady | kStatusSendEmpty | kStatusDSR |
         (IsDataReady() ? kStatusReceiveReady : 0);
}

void CPC88Usart::WriteControl(uint8_t btData) {
  // The flag is cleared before the dispatch because a command with the reset bit sets it again,
  // which makes the next write a mode instruction.
  if (std::exchange(m_bModeInstruction, false)) {
    WriteMode(btData);
  } else {
    WriteCommand(btData);
  }
}

// 0x4E gives baud field 2, length 5 + 3 = 8, no parity and stop field 1, and the tape is passed
// 0x4C.
void CPC88Usart::WriteMode(uint8_t btMode) {
  m_nBaudRate = btMode & kModeBaudRate;
  m_nCharLength = kShortestChar + ((btMode & kModeCharLength) >> 2);
  m_bParityEnable = btMode & kModeParityEnable;
  m_bParityEven = btMode & kModeParityEven;
  m_nStopBit = (btMode & kModeStopBits) >> 6;
  // The tape keeps only the bits that shape a character.
  m_timageSave.SetUsartMode(btMode & ~kModeBaudRate & ~(m_bParityEnable ? 0 : kModeParityEven));
}

void CPC88Usart::WriteCommand(uint8_t btCommand) {
  m_bModeInstruction = btCommand & kCommandReset;
  // A reset command turns both directions off, whatever its enable bits say.
  m_bSendEnable = !m_bModeInstruction && (btCommand & kCommandSendEnable);
  m_nReceiveEnable = !m_bModeInstruction && (btCommand & kCommandReceiveEnable);
  m_bDTR = btCommand & kCommandDTR;
  m_bSendBreakChar = btCommand & kCommandSendBreak;
  m_bRTS = btCommand & kCommandRTS;
  m_bSyncCharHunt = btCommand & kCommandHunt;
  SetReceiveRequest(IsReceiving());
}

void CPC88Usart::WriteCassetteControl(uint8_t btPort30) {
  m_bSpaceCarrier = btPort30 & kCassetteSpace;
  m_timageSave.SetCarrier(m_bSpaceCarrier);

  const bool bWasOn = std::exchange(m_bMotorOn, btPort30 & kCassetteMotor);
  // A tape does not stop dead: the byte under the head goes by.
  if (bWasOn && !m_bMotorOn && m_bSkipCharOnMotorOff && IsDataReady()) {
    m_timageLoad.TakeByte();
    m_nDataReadDelay = 0;
  }
  // Stopping the motor drops the request; starting it raises one at once if the receiver is
  // enabled and a byte is waiting.
  SetReceiveRequest(IsReceiving());

  m_nChannelMode = (btPort30 & kCassetteChannel) >> 4;
  m_timageSave.Set1200Baud(m_nChannelMode == kChannel1200Baud);
}

void CPC88Usart::PlayGap() {
  m_timageLoad.m_nWaitTick -= NClockCounter::Reload(m_nUsartLoadCounter, m_nUsartCounterMax);
  if (m_timageLoad.m_nWaitTick <= 0) SetReceiveRequest(true);
}

void CPC88Usart::RecordCarrier() {
  m_timageSave.RecordCarrier(NClockCounter::Reload(m_nUsartSaveCounter, m_nUsartCounterMax));
}

bool CPC88Usart::IsReceiving() { return m_bMotorOn && m_nReceiveEnable && IsDataReady(); }

void CPC88Usart::SetReceiveRequest(bool bRequest) {
  if (std::exchange(m_bReceiveInterruptRequest, bRequest) != bRequest) m_pIntVectChangeCallback();
}
