// Reads the arguments of an ESC or FS sequence as their bytes arrive. A list may be of any length,
// and so may its numbers, yet the memory held has a small upper limit.

#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct SPR201Syntax {
  // One letter for each argument:
  //   1-4  a decimal number with that many digits
  //   b    any byte
  //   c    the code of a one-byte user-defined character
  //   e    a digit that is an enlargement factor
  std::string_view strFields = {};
  // If there are any, the arguments are a list of numbers with these between them and a full stop
  // at the end. strFields then gives the digits of every number, or is empty for any length.
  std::string_view strSeparators = {};
};

class CPR201Arguments {
 public:
  enum class EProgress { kMore, kComplete, kInvalid };

  // Longer numbers read as this one, which no sequence accepts.
  static constexpr int kOutOfRange = 10'000;

  EProgress Start(SPR201Syntax syntax);
  EProgress Add(uint8_t btData);

  int operator[](size_t nIndex) const { return m_vectValues[nIndex]; }

  // A number without digits is 0. Far down a list only tab stops can stand, so there a value is
  // kept only once.
  std::vector<int> m_vectValues;
  // The beginning of a list, with # in place of each number: "#,#/#."
  std::string m_strShape;

 private:
  // Within this many values, a number's place in the list may give it its meaning.
  static constexpr size_t kPositionalValues = 8;

  EProgress AddToField(uint8_t btData);
  EProgress AddToList(uint8_t btData);
  void AddDigit(uint8_t btDigit);
  int TakeNumber();

  SPR201Syntax m_syntax;
  int m_nNumber = 0;
  uint64_t m_nDigits = 0;
  std::bitset<kOutOfRange + 1> m_setSeen;
};
