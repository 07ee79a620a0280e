/*
 * Builds text and image objects and merges neighbours of the same kind. IsAppendable compares
 * kind, position and look, and Append then relies on that answer: it casts without a check, adds
 * the next object's content and widens or lengthens the extent. That new extent decides where the
 * following object must start to be merged too.
 */
#include "printer/PrinterObject.h"

CPrinterTextObject::CPrinterTextObject(int nX, int nY, const STextStyle& style,
                                       const SPrinterCharacter& character,
                                       const CPrinterGaiji* pPattern)
    : CPrinterObject(EKind::kText, nX, nY, character.GetAdvance(), style.nHeight),
      m_style(style),
      m_vectCharacters{character} {
  if (pPattern) m_vectPatterns.push_back(*pPattern);
}

// The copy has its own character list, but its patterns still share their dots with the
// original's.
std::unique_ptr<CPrinterObject> CPrinterTextObject::Clone() const {
  return std::make_unique<CPrinterTextObject>(*this);
}

bool CPrinterTextObject::IsAppendable(const CPrinterObject* pNext) const {
  // The style holds the height, so runs of different heights stay apart.
  return pNext->m_eKind == EKind::kText && pNext->m_nY == m_nY && pNext->m_nX == m_nX + m_nCX &&
         static_cast<const CPrinterTextObject*>(pNext)->m_style == m_style;
}

bool CPrinterTextObject::Append(const CPrinterObject* pNext) {
  const auto& next = static_cast<const CPrinterTextObject&>(*pNext);
  m_vectCharacters.insert(m_vectCharacters.end(), next.m_vectCharacters.begin(),
                          next.m_vectCharacters.end());
  // Patterns follow in the same order as their characters, which is what pairs the two lists.
  m_vectPatterns.insert(m_vectPatterns.end(), next.m_vectPatterns.begin(),
                        next.m_vectPatterns.end());
  m_nCX += next.m_nCX;
  return true;
}

size_t CPrinterTextObject::GetMemorySize() const {
  return sizeof(*this) + m_vectCharacters.capacity() * sizeof(SPrinterCharacter) +
         m_vectPatterns.capacity() * sizeof(CPrinterGaiji);
}

// The extent is rounded down: 7 dots at a scale of 3 and a divisor of 2 measure 10.
CPrinterImageObject::CPrinterImageObject(int nX, int nY, int nXScale, int nYScale,
                                         int nScaleDivisor, int nDotWidth, int nDotHeight)
    : CPrinterObject(EKind::kImage, nX, nY, nDotWidth * nXScale / nScaleDivisor,
                     nDotHeight * nYScale / nScaleDivisor),
      m_nXScale(nXScale),
      m_nYScale(nYScale),
      m_pattern(nDotWidth, nDotHeight) {}

std::unique_ptr<CPrinterObject> CPrinterImageObject::Clone() const {
  return std::make_unique<CPrinterImageObject>(*this);
}

bool CPrinterImageObject::IsAppendable(const CPrinterObject* pNext) const {
  if (pNext->m_eKind != EKind::kImage) return false;
  const auto& next = static_cast<const CPrinterImageObject&>(*pNext);
  if (next.m_nXScale != m_nXScale || next.m_nYScale != m_nYScale) return false;
  if (next.m_nY == m_nY) return next.m_nX == m_nX + m_nCX && next.GetDotCY() == GetDotCY();
  // A strip below starts on a new byte in JoinBelow, so an image 24 dots high can take one and an
  // image 20 dots high cannot.
  return next.m_nX == m_nX && next.m_nY == m_nY + m_nCY && next.GetDotCX() == GetDotCX() &&
         GetDotCY() % CDotPattern::kDotsPerByte == 0;
}

bool CPrinterImageObject::Append(const CPrinterObject* pNext) {
  const auto& next = static_cast<const CPrinterImageObject&>(*pNext);
  // IsAppendable has left two cases: the same top means a join at the right, any other a join
  // below.
  if (next.m_nY == m_nY) {
    m_pattern.JoinRight(next.m_pattern);
    m_nCX += next.m_nCX;
  } else {
    m_pattern.JoinBelow(next.m_pattern);
    m_nCY += next.m_nCY;
  }
  return true;
}
