// A page's text.

#include "printer/ui/UlvPrinterCodes.h"
#include "printer/ui/UlvPrinterDrawer.h"
#include "toolkit/UlvUtility.h"

namespace {

using namespace NUlvPrinterCodes;

constexpr unsigned kSpace = ' ';

unsigned KeepHalfWidth(unsigned nCode) { return IsAscii(nCode) || IsKana(nCode) ? nCode : kSpace; }

// A two-byte code takes a full-width cell on the page, even one with no Shift_JIS form (a second
// byte of 20h or 7Fh), so that the columns after it stay where they were printed.
unsigned KeepFullWidth(unsigned nJISCode) {
  const unsigned nCode = NUlvUtility::JIS2SJIS(nJISCode);
  return nCode != 0 ? nCode : NUlvUtility::JIS2SJIS(kFullWidthSpace);
}

// Shift_JIS, or 0 for nothing at all.
unsigned GetTextCode(const SPrinterCharacter& character) {
  const unsigned nCode = character.wCode;
  switch (character.eSet) {
    case ECharacterSet::kBlank:
      return 0;
    case ECharacterSet::kANK:
      return KeepHalfWidth(nCode);
    case ECharacterSet::kAscii:
      return IsAscii(nCode) ? nCode : kSpace;
    case ECharacterSet::kKatakana:
    case ECharacterSet::kHiragana:
      return IsKana(ToKana(nCode)) ? ToKana(nCode) : kSpace;
    case ECharacterSet::kGraphic:
      return kSpace;
    case ECharacterSet::kKanji:
      return KeepFullWidth(nCode);
    case ECharacterSet::kGaiji:
      return IsOneByte(nCode) ? KeepHalfWidth(nCode) : NUlvUtility::JIS2SJIS(kFullWidthSpace);
  }
  return 0;
}

}  // namespace

void CUlvPrinterDrawer::ExtractText(const CParallelPrinter* pPrinter, int nPage,
                                    std::string& strText, bool bCRLF) {
  const char* pszLineEnd = bCRLF ? "\r\n" : "\n";
  strText.clear();
  const CPrinterTextObject* pPrevious = nullptr;
  for (const auto* pText : GetObjects<CPrinterTextObject>(pPrinter, nPage)) {
    if (pPrevious && pPrevious->m_nY != pText->m_nY) strText += pszLineEnd;
    for (const SPrinterCharacter& character : pText->m_vectCharacters) {
      strText += ToBytes(GetTextCode(character));
    }
    pPrevious = pText;
  }
  if (pPrevious) strText += pszLineEnd;
}
