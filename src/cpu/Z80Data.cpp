#include "cpu/Z80Data.h"

#include <bit>

using namespace NZ80;

namespace {

// The flags of a sum or a difference, given as a whole, for the low nibbles alone, and with the
// operands taken as signed.
int ArithmeticFlags(int nWhole, int nNibble, int nSigned) {
  return SignAndZero(nWhole) | FlagIf(nNibble < 0 || nNibble > 0x0F, kFlagH) |
         FlagIf(nSigned < INT8_MIN || nSigned > INT8_MAX, kFlagPV) |
         FlagIf(nWhole < 0 || nWhole > 0xFF, kFlagC);
}

}  // namespace

void CZ80Data::Initialize() {
  if (m_bInitialized) return;
  for (int nValue = 0; nValue <= 0xFF; ++nValue) {
    SetFlags_INC_8(nValue);
    SetFlags_DEC_8(nValue);
    SetFlags_LOGICAL_8(nValue);
    for (int nBit = 0; nBit < 8; ++nBit) {
      SetFlags_BIT_b(nBit, nValue);
    }
    for (int nCarry = 0; nCarry <= 1; ++nCarry) {
      for (int nOperand = 0; nOperand <= 0xFF; ++nOperand) {
        SetFlags_ADD_8(nCarry, nValue, nOperand);
        SetFlags_SUB_8(nCarry, nValue, nOperand);
      }
    }
  }
  // These read the logical table, so it has to be complete.
  for (int nA = 0; nA <= 0xFF; ++nA) {
    for (int nCase = 0; nCase <= (kDaaHalfCarry | kDaaSubtract | kDaaCarry); ++nCase) {
      SetFlags_DAA(nCase, nA);
    }
  }
  m_bInitialized = true;
}

int CZ80Data::MakeParity(int nValue) {
  return FlagIf(std::popcount(static_cast<uint8_t>(nValue)) % 2 == 0, kFlagPV);
}

void CZ80Data::SetFlags_INC_8(int nResult) {
  m_abtFlags_INC_8[nResult] = SignAndZero(nResult) | FlagIf((nResult & 0x0F) == 0, kFlagH) |
                              FlagIf(nResult == 0x80, kFlagPV);
}

void CZ80Data::SetFlags_DEC_8(int nResult) {
  m_abtFlags_DEC_8[nResult] = SignAndZero(nResult) | FlagIf((nResult & 0x0F) == 0x0F, kFlagH) |
                              FlagIf(nResult == 0x7F, kFlagPV) | kFlagN;
}

void CZ80Data::SetFlags_LOGICAL_8(int nResult) {
  m_abtFlags_LOGICAL_8[nResult] = SignAndZero(nResult) | MakeParity(nResult);
}

// BIT is an AND with the one bit.
void CZ80Data::SetFlags_BIT_b(int nBit, int nValue) {
  const int nResult = nValue & 1 << nBit;
  m_abtFlags_BIT_b[BitIndex(nBit, nValue)] = SignAndZero(nResult) | kFlagH | MakeParity(nResult);
}

void CZ80Data::SetFlags_ADD_8(int nCarry, int nA, int nOperand) {
  m_abtFlags_ADD_8[ArithmeticIndex(nCarry, nA, nOperand)] =
      ArithmeticFlags(nA + nOperand + nCarry, (nA & 0x0F) + (nOperand & 0x0F) + nCarry,
                      static_cast<int8_t>(nA) + static_cast<int8_t>(nOperand) + nCarry);
}

void CZ80Data::SetFlags_SUB_8(int nCarry, int nA, int nOperand) {
  m_abtFlags_SUB_8[ArithmeticIndex(nCarry, nA, nOperand)] =
      kFlagN | ArithmeticFlags(nA - nOperand - nCarry, (nA & 0x0F) - (nOperand & 0x0F) - nCarry,
                               static_cast<int8_t>(nA) - static_cast<int8_t>(nOperand) - nCarry);
}

// The high digit is judged after the low one has been adjusted. That makes no difference to what
// decimal arithmetic can leave in A, but a real Z80 gives other results for some other values.
void CZ80Data::SetFlags_DAA(int nCase, int nA) {
  const bool bSubtract = nCase & kDaaSubtract;
  const bool bHalfCarry = nCase & kDaaHalfCarry;
  const bool bCarry = nCase & kDaaCarry;
  const int nDirection = bSubtract ? -1 : 1;
  const int nLowDigit = nA & 0x0F;

  int nResult = nA;
  if (nLowDigit > 9 || bHalfCarry) nResult += nDirection * 0x06;
  const bool bAdjustHigh = nResult > 0x9F || bCarry;
  if (bAdjustHigh) nResult += nDirection * 0x60;

  const bool bNewHalfCarry = bSubtract ? bHalfCarry && nLowDigit < 6 : nLowDigit > 9;
  const bool bNewCarry = bSubtract ? nA > 0x99 || bCarry : bAdjustHigh;
  const int nIndex = nCase << 8 | nA;
  m_abtResult_DAA[nIndex] = nResult;
  m_abtFlags_DAA[nIndex] = m_abtFlags_LOGICAL_8[nResult & 0xFF] | FlagIf(bNewHalfCarry, kFlagH) |
                           FlagIf(bNewCarry, kFlagC);
}
