// Little-endian fields in a run of bytes. The caller has checked that the field lies inside the
// run.

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace NLittleEndian {

template <typename TField>
constexpr TField Read(std::span<const uint8_t> abtData, size_t nOffset) {
  TField value = 0;
  for (size_t n = 0; n < sizeof(TField); ++n) {
    value |= static_cast<TField>(abtData[nOffset + n]) << (8 * n);
  }
  return value;
}

template <typename TField>
constexpr void Write(std::span<uint8_t> abtData, size_t nOffset, TField value) {
  for (size_t n = 0; n < sizeof(TField); ++n) {
    abtData[nOffset + n] = static_cast<uint8_t>(value >> (8 * n));
  }
}

template <typename TField>
void Append(std::vector<uint8_t>& vectData, TField value) {
  const size_t nOffset = vectData.size();
  vectData.resize(nOffset + sizeof(TField));
  Write(vectData, nOffset, value);
}

}  // namespace NLittleEndian
