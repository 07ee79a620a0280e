// The 8251 USART and the cassette interface, with one tape to play and one to record on.
//   port 20h in    the next byte of the tape       port 20h out   a byte to record
//   port 21h in    status, bit 1 byte ready        port 21h out   mode instruction, then commands
//   port 30h out   bit 2 carrier, bit 3 motor, bits 4-5 baud rate
// Playback goes at the program's pace, whatever the baud rate; only gaps pass in tape time.
// Not modelled: the RS-232C line and receive errors.

#pragma once

#include <cstdint>
#include <optional>

#include "machine/media/TapeImage.h"

class CPC88Usart {
 public:
  static void Initialize();
  // The tapes keep their contents and positions.
  static void Reset();

  // Gives 0 when no byte is ready.
  static uint8_t ReadData();
  static void WriteData(uint8_t btData);
  static uint8_t ReadStatus();
  static void WriteControl(uint8_t btData);
  static void WriteCassetteControl(uint8_t btPort30);

  static bool IsDataReady() { return m_timageLoad.IsDataReady(); }
  // As ReadData, but a gap is not waited for. Gives nothing at the end of the tape.
  static std::optional<uint8_t> ReadDataSkippingGap();

  static void Tick(int nClocks) {
    if (!m_bMotorOn) [[likely]] {
      return;
    }
    if (m_nReceiveEnable) {
      if (m_timageLoad.m_nWaitTick > 0 && (m_nUsartLoadCounter -= nClocks) <= 0) PlayGap();
      if (m_nDataReadDelay > 0 && (m_nDataReadDelay -= nClocks) <= 0) SetReceiveRequest(true);
    }
    if (m_bSendEnable && (m_nUsartSaveCounter -= nClocks) <= 0) RecordCarrier();
  }

  static inline int m_nBaseClock = 4;
  static inline bool m_bReceiveInterruptRequest = false;
  static inline void (*m_pIntVectChangeCallback)() = nullptr;

  static inline CTapeImage m_timageLoad;
  static inline CTapeImage m_timageSave;

 private:
  static void PlayGap();
  static void RecordCarrier();
  static void WriteMode(uint8_t btMode);
  static void WriteCommand(uint8_t btCommand);
  static bool IsReceiving();
  static void SetReceiveRequest(bool bRequest);

  // Main-CPU clocks: of one tape tick, and left in the tick that each tape is in.
  static inline int m_nUsartCounterMax = 0;
  static inline int m_nUsartLoadCounter = 0;
  static inline int m_nUsartSaveCounter = 0;
  static inline int m_nDataReadDelay = 0;

  static inline bool m_bModeInstruction = true;
  static inline int m_nBaudRate = 0;
  static inline int m_nCharLength = 0;
  static inline bool m_bParityEnable = false;
  static inline bool m_bParityEven = false;
  static inline int m_nStopBit = 0;

  static inline bool m_bSendEnable = false;
  static inline bool m_nReceiveEnable = false;
  static inline bool m_bDTR = false;
  static inline bool m_bRTS = false;
  static inline bool m_bSendBreakChar = false;
  static inline bool m_bSyncCharHunt = false;

  static inline int m_nChannelMode = 0;
  static inline bool m_bSpaceCarrier = false;
  static inline bool m_bMotorOn = false;
  static inline bool m_bSkipCharOnMotorOff = true;
};
