// What stands on a printed page: runs of characters and bit images. All measures are printer dots,
// x from the left end of the platen and y from the page's first print line.

#pragma once

#include <memory>
#include <vector>

#include "printer/PrinterBitmap.h"
#include "printer/PrinterGaiji.h"

class CPrinterObject {
 public:
  enum class EKind { kText = 1, kImage = 2 };

  virtual ~CPrinterObject() = default;
  virtual std::unique_ptr<CPrinterObject> Clone() const = 0;
  // Whether the next object carries on where this one ends, so that the two can become one.
  virtual bool IsAppendable(const CPrinterObject*) const { return false; }
  // Only for an object that IsAppendable accepts.
  virtual bool Append(const CPrinterObject*) { return false; }
  // In bytes, with what the object keeps on the heap.
  virtual size_t GetMemorySize() const = 0;

  const EKind m_eKind;
  int m_nX;
  int m_nY;
  int m_nCX;
  int m_nCY;

 protected:
  CPrinterObject(EKind eKind, int nX, int nY, int nCX, int nCY)
      : m_eKind(eKind), m_nX(nX), m_nY(nY), m_nCX(nCX), m_nCY(nCY) {}
};

// Font type: a face in the low byte, and flags.
constexpr int kFontFaceMask = 0xFF;
constexpr int kFontMincho = 1;
constexpr int kFontGothic = 2;
constexpr int kFontRoman = 3;
constexpr int kFontVertical = 0x100;
constexpr int kFontBold = 0x200;
constexpr int kFontItalic = 0x400;

// Line type: the thickness in dots in the low byte, and the side. 0 is no line.
constexpr int kLineThicknessMask = 0xFF;
constexpr int kLineOver = 0x100;
constexpr int kLineUnder = 0x200;

enum class ESpacing { kFixed = 1, kProportional = 2 };

// How a character's code is to be read.
enum class ECharacterSet : uint8_t {
  kBlank,     // no glyph, but it carries the line; code 0
  kANK,       // the byte as sent
  kAscii,     // 00h-7Fh, sent in kanji mode
  kKatakana,  // A0h-DFh sent in kanji mode, stored as 20h-5Fh
  kHiragana,  // 20h-5Fh, in the order of the katakana
  kGraphic,   // 20h-5Fh, the built-in graphic characters
  kKanji,     // a JIS code
  kGaiji,     // user-defined: the byte or the two-byte code as sent
};

// What the characters of one run have in common.
struct STextStyle {
  int nFontType = kFontMincho;
  ESpacing eSpacing = ESpacing::kFixed;
  int nHeight = 0;
  int nLineType = 0;

  bool operator==(const STextStyle&) const = default;
};

struct SPrinterCharacter {
  uint16_t wCode = 0;
  ECharacterSet eSet = ECharacterSet::kBlank;
  int nWidth = 0;
  // Negative where a character is wider than the room between the margins.
  int nLeftSpace = 0;
  int nRightSpace = 0;

  int GetAdvance() const { return nLeftSpace + nWidth + nRightSpace; }
  bool operator==(const SPrinterCharacter&) const = default;
};

class CPrinterTextObject final : public CPrinterObject {
 public:
  CPrinterTextObject(int nX, int nY, const STextStyle& style, const SPrinterCharacter& character,
                     const CPrinterGaiji* pPattern = nullptr);

  std::unique_ptr<CPrinterObject> Clone() const override;
  bool IsAppendable(const CPrinterObject* pNext) const override;
  bool Append(const CPrinterObject* pNext) override;
  // The dots of user-defined characters are shared with the printer's and are not counted.
  size_t GetMemorySize() const override;

  STextStyle m_style;
  std::vector<SPrinterCharacter> m_vectCharacters;
  std::vector<CPrinterGaiji> m_vectPatterns;  // of the kGaiji characters, in their order
};

class CPrinterImageObject final : public CPrinterObject, public FPrinterBitmap {
 public:
  // A blank image, whose dots measure nXScale / nScaleDivisor by nYScale / nScaleDivisor.
  CPrinterImageObject(int nX, int nY, int nXScale, int nYScale, int nScaleDivisor, int nDotWidth,
                      int nDotHeight);

  std::unique_ptr<CPrinterObject> Clone() const override;
  bool IsAppendable(const CPrinterObject* pNext) const override;
  bool Append(const CPrinterObject* pNext) override;
  size_t GetMemorySize() const override { return sizeof(*this) + m_pattern.GetHeapSize(); }

  int GetDotCX() const override { return m_pattern.GetWidth(); }
  int GetDotCY() const override { return m_pattern.GetHeight(); }
  int GetPixel(int nX, int nY) const override { return m_pattern.GetPixel(nX, nY); }
  void SetPixel(int nX, int nY, unsigned int nOn) override { m_pattern.SetPixel(nX, nY, nOn); }
  void SetColumn(int nX, std::span<const uint8_t> abtDots) { m_pattern.SetColumn(nX, abtDots); }

 private:
  int m_nXScale;
  int m_nYScale;
  CDotPattern m_pattern;
};
