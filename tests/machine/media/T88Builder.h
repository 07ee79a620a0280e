// Makes the bytes of a t88 file, tag by tag.

#pragma once

#include <string_view>

#include "common/TestFiles.h"
#include "support/LittleEndian.h"

// Joins the parts in order. The result is new, so a part may be the vector that it is assigned to.
inline Bytes Concat(std::initializer_list<Bytes> listParts) {
  Bytes vectAll;
  for (const Bytes& vectPart : listParts) {
    vectAll.insert(vectAll.end(), vectPart.begin(), vectPart.end());
  }
  return vectAll;
}

class CT88Builder {
 public:
  static constexpr uint16_t kSpace = 0x0102;
  static constexpr uint16_t kMark = 0x0103;

  CT88Builder& Tag(uint16_t wID, const Bytes& vectBody) {
    // A tag is a 16-bit ID, a 16-bit body length and the body, so a body must stay below 64 KB.
    m_vectTags = Concat({m_vectTags, Field(wID), Field<uint16_t>(vectBody.size()), vectBody});
    return *this;
  }
  CT88Builder& Version() { return Tag(0x0001, {0x00, 0x01}); }
  CT88Builder& Carrier(uint16_t wID, uint32_t dwStart, uint32_t dwLength) {
    return Tag(wID, Concat({Field(dwStart), Field(dwLength)}));
  }
  // Bit 8 of the type stands for 1200 baud.
  CT88Builder& Data(uint32_t dwStart, const Bytes& vectData, uint16_t wType = 0x00CC) {
    // Length in tape ticks: three bytes at 1200 baud last 3 * 44 = 132.
    const uint32_t dwLength = vectData.size() * (wType & 0x100 ? 44 : 88);
    return Tag(0x0101, Concat({Field(dwStart), Field(dwLength), Field<uint16_t>(vectData.size()),
                               Field(wType), vectData}));
  }

  Bytes Build() const {
    const std::string_view strID = "PC-8801 Tape Image(T88)";
    // The 23 letters and a zero make an ID of 24 bytes, and a tag with ID 0 and length 0 ends the
    // file.
    return Concat({{strID.begin(), strID.end()}, {0}, m_vectTags, {0, 0, 0, 0}});
  }

 private:
  // The argument's type decides how many bytes are written, so sizes are given uint16_t by name.
  template <typename TField>
  static Bytes Field(TField value) {
    Bytes vectField;
    NLittleEndian::Append(vectField, value);
    return vectField;
  }

  Bytes m_vectTags;
};
