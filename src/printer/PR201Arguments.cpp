/*
 * Collects argument bytes into numbers. Start chooses the syntax, and Add passes each byte to the
 * field or the list reader, which answers whether more is due, all is there or the byte is wrong.
 * Both build a number with AddDigit and end it with TakeNumber, so no digits carry over into the
 * next one.
 */
#include "printer/PR201Arguments.h"

#include <algorithm>
#include <utility>

#include "printer/ParallelPR201.h"

namespace {

constexpr bool IsDigit(uint8_t btData) { return btData >= '0' && btData <= '9'; }
constexpr uint64_t GetDigitCount(char chField) { return chField - '0'; }

}  // namespace

CPR201Arguments::EProgress CPR201Arguments::Start(SPR201Syntax syntax) {
  m_syntax = syntax;
  // Marks are set only past the eighth value, so a shorter list has none to clear. The test needs
  // the old size and must come before clear().
  if (m_vectValues.size() > kPositionalValues) m_setSeen.reset();
  m_vectValues.clear();
  m_strShape.clear();
  TakeNumber();
  const bool bNoArguments = syntax.strFields.empty() && syntax.strSeparators.empty();
  return bNoArguments ? EProgress::kComplete : EProgress::kMore;
}

CPR201Arguments::EProgress CPR201Arguments::Add(uint8_t btData) {
  return m_syntax.strSeparators.empty() ? AddToField(btData) : AddToList(btData);
}

CPR201Arguments::EProgress CPR201Arguments::AddToField(uint8_t btData) {
  const char chField = m_syntax.strFields[m_vectValues.size()];
  if (chField == 'b' || chField == 'c') {
    if (chField == 'c' && (btData <= ' ' || btData > INT8_MAX)) return EProgress::kInvalid;
    m_nNumber = btData;
  } else {
    if (!IsDigit(btData)) return EProgress::kInvalid;
    AddDigit(btData);
    // The digit 5 is refused here, as IsEnlargement allows 1 to 4, 6 and 8.
    if (chField == 'e' && !NPR201::IsEnlargement(m_nNumber)) return EProgress::kInvalid;
    if (chField != 'e' && m_nDigits < GetDigitCount(chField)) return EProgress::kMore;
  }
  m_vectValues.push_back(TakeNumber());
  return m_vectValues.size() < m_syntax.strFields.size() ? EProgress::kMore : EProgress::kComplete;
}

CPR201Arguments::EProgress CPR201Arguments::AddToList(uint8_t btData) {
  if (!m_syntax.strFields.empty()) {
    // With fields "3", three digits must come and then a mark, so "01," and "0101" both fail.
    const bool bDigitDue = m_nDigits < GetDigitCount(m_syntax.strFields.front());
    if (IsDigit(btData) != bDigitDue) return EProgress::kInvalid;
  }
  if (IsDigit(btData)) {
    AddDigit(btData);
    return EProgress::kMore;
  }
  const char chMark = static_cast<char>(btData);
  const bool bEnd = chMark == '.';
  if (!bEnd && m_syntax.strSeparators.find(chMark) == std::string_view::npos) {
    return EProgress::kInvalid;
  }
  if (m_vectValues.size() < kPositionalValues) {
    if (m_nDigits > 0) m_strShape += '#';
    m_strShape += chMark;
    m_vectValues.push_back(TakeNumber());
  } else if (const int nValue = TakeNumber(); !m_setSeen[nValue]) {
    m_setSeen.set(nValue);
    m_vectValues.push_back(nValue);
  }
  return bEnd ? EProgress::kComplete : EProgress::kMore;
}

void CPR201Arguments::AddDigit(uint8_t btDigit) {
  // The cap holds after each digit, so the product cannot overflow however long the number is.
  m_nNumber = std::min(m_nNumber * 10 + (btDigit - '0'), kOutOfRange);
  ++m_nDigits;
}

int CPR201Arguments::TakeNumber() {
  m_nDigits = 0;
  return std::exchange(m_nNumber, 0);
}
