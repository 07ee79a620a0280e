// What the Z80's arithmetic unit does to a value and to the flags, whichever processor and operand
// they come from.

#pragma once

#include <bit>
#include <cstdint>

#include "cpu/Z80Data.h"

namespace NZ80 {

// Each in the order of its rows.
enum EArithmetic { kAdd, kAdc, kSub, kSbc, kAnd, kXor, kOr, kCp };
enum EShift { kRlc, kRrc, kRl, kRr, kSla, kSra, kSll, kSrl };
enum EAccumulator { kRlca, kRrca, kRla, kRra, kDaa, kCpl, kScf, kCcf };

inline uint8_t& Low(uint16_t& regp) {
  return reinterpret_cast<uint8_t*>(&regp)[std::endian::native == std::endian::big];
}
inline uint8_t& High(uint16_t& regp) {
  return reinterpret_cast<uint8_t*>(&regp)[std::endian::native == std::endian::little];
}

// Bits 5 and 3 are always among the flags kept.
inline void SetFlags(uint8_t& btF, int nKept, int nNew) {
  constexpr int kFlags5And3 = 0x28;
  btF = (btF & (nKept | kFlags5And3)) | nNew;
}

// NZ, Z, NC, C, PO, PE, P, M.
template <int kCondition>
bool Holds(uint8_t btF) {
  constexpr uint8_t kFlag = std::array{kFlagZ, kFlagC, kFlagPV, kFlagS}[kCondition / 2];
  return ((btF & kFlag) != 0) == (kCondition % 2 != 0);
}

template <int kOperation>
void Arithmetic(uint8_t& btA, uint8_t& btF, uint8_t btOperand) {
  const int nCarry = kOperation == kAdc || kOperation == kSbc ? btF & kFlagC : 0;
  if constexpr (kOperation == kAdd || kOperation == kAdc) {
    SetFlags(btF, 0, CZ80Data::m_abtFlags_ADD_8[CZ80Data::ArithmeticIndex(nCarry, btA, btOperand)]);
    btA += btOperand + nCarry;
  } else if constexpr (kOperation == kSub || kOperation == kSbc || kOperation == kCp) {
    SetFlags(btF, 0, CZ80Data::m_abtFlags_SUB_8[CZ80Data::ArithmeticIndex(nCarry, btA, btOperand)]);
    if (kOperation != kCp) btA -= btOperand + nCarry;
  } else {
    if (kOperation == kAnd) btA &= btOperand;
    if (kOperation == kXor) btA ^= btOperand;
    if (kOperation == kOr) btA |= btOperand;
    SetFlags(btF, 0, CZ80Data::m_abtFlags_LOGICAL_8[btA] | FlagIf(kOperation == kAnd, kFlagH));
  }
}

// INC and DEC.
template <int kStep>
uint8_t Count(uint8_t btValue, uint8_t& btF) {
  btValue += kStep;
  SetFlags(btF, kFlagC,
           kStep > 0 ? CZ80Data::m_abtFlags_INC_8[btValue] : CZ80Data::m_abtFlags_DEC_8[btValue]);
  return btValue;
}

// Returns the bit shifted out.
template <int kShift>
int Shift(uint8_t& btValue, uint8_t btF) {
  constexpr bool kLeft = kShift % 2 == 0;
  const int nOut = kLeft ? btValue >> 7 : btValue & 1;
  int nIn = kShift == kSll;
  if (kShift == kRlc || kShift == kRrc) nIn = nOut;
  if (kShift == kRl || kShift == kRr) nIn = btF & kFlagC;
  if (kShift == kSra) nIn = btValue >> 7;
  btValue = kLeft ? btValue << 1 | nIn : btValue >> 1 | nIn << 7;
  return nOut;
}

template <int kShift>
uint8_t ShiftWithFlags(uint8_t btValue, uint8_t& btF) {
  const int nCarry = Shift<kShift>(btValue, btF);
  SetFlags(btF, 0, CZ80Data::m_abtFlags_LOGICAL_8[btValue] | nCarry);
  return btValue;
}

inline void TestBit(int nBit, uint8_t btValue, uint8_t& btF) {
  SetFlags(btF, kFlagC, CZ80Data::m_abtFlags_BIT_b[CZ80Data::BitIndex(nBit, btValue)]);
}

template <int kOperation>
void AccumulatorOperation(uint8_t& btA, uint8_t& btF) {
  constexpr int kKept = kFlagS | kFlagZ | kFlagPV;
  if constexpr (kOperation <= kRra) {
    SetFlags(btF, kKept, Shift<kOperation>(btA, btF));
  } else if constexpr (kOperation == kDaa) {
    const unsigned nIndex = CZ80Data::DaaIndex(btF, btA);
    btA = CZ80Data::m_abtResult_DAA[nIndex];
    SetFlags(btF, kFlagN, CZ80Data::m_abtFlags_DAA[nIndex]);
  } else if constexpr (kOperation == kCpl) {
    btA = ~btA;
    btF |= kFlagH | kFlagN;
  } else if constexpr (kOperation == kScf) {
    SetFlags(btF, kKept, kFlagC);
  } else {
    SetFlags(btF, kKept | kFlagH, ~btF & kFlagC);
  }
}

// H and C after a 16-bit sum or difference. Each bit of the three values taken together is the
// carry or borrow that came into it.
inline int WordCarries(int nLeft, int nRight, int nResult) {
  const int nCarries = nLeft ^ nRight ^ nResult;
  return (nCarries >> 8 & kFlagH) | (nCarries >> 16 & kFlagC);
}

inline void AddWord(uint16_t& regp, uint16_t wOperand, uint8_t& btF) {
  const int nSum = regp + wOperand;
  SetFlags(btF, kFlagS | kFlagZ | kFlagPV, WordCarries(regp, wOperand, nSum));
  regp = nSum;
}

// ADC with a sign of +1, SBC with -1.
template <int kSign>
void AddWordWithCarry(uint16_t& regp, uint16_t wOperand, uint8_t& btF) {
  const int nCarry = btF & kFlagC;
  const int nResult = regp + kSign * (wOperand + nCarry);
  const int nSigned =
      static_cast<int16_t>(regp) + kSign * (static_cast<int16_t>(wOperand) + nCarry);
  const int nCarries = WordCarries(regp, wOperand, nResult);
  regp = nResult;
  SetFlags(btF, 0,
           (High(regp) & kFlagS) | FlagIf(regp == 0, kFlagZ) | nCarries |
               FlagIf(nSigned < INT16_MIN || nSigned > INT16_MAX, kFlagPV) |
               FlagIf(kSign < 0, kFlagN));
}

}  // namespace NZ80
