// Monochrome dot patterns: the view through which they are drawn, and the store behind it.

#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Coordinates are not checked; callers stay inside the bitmap.
class FPrinterBitmap {
 public:
  // The colour numbers that GetPixel answers with: black and white.
  static constexpr int kPixelPrinted = 0;
  static constexpr int kPixelBlank = 7;

  virtual int GetDotCX() const = 0;
  virtual int GetDotCY() const = 0;
  virtual int GetPixel(int nX, int nY) const = 0;
  virtual void SetPixel(int nX, int nY, unsigned int nOn) = 0;

 protected:
  ~FPrinterBitmap() = default;
};

// Dots in the order in which the head prints them: columns from the left, each a run of bytes from
// the top, with bit 0 as a byte's highest dot.
class CDotPattern {
 public:
  static constexpr int kDotsPerByte = 8;
  static constexpr int BytesPerColumn(int nHeight) {
    return (nHeight + kDotsPerByte - 1) / kDotsPerByte;
  }

  CDotPattern(int nWidth, int nHeight);

  int GetWidth() const { return m_nWidth; }
  int GetHeight() const { return m_nHeight; }
  // With the room kept for joins.
  size_t GetHeapSize() const { return m_vectDots.capacity(); }
  int GetPixel(int nX, int nY) const;
  void SetPixel(int nX, int nY, bool bOn);
  // Fills a column from the top; the bytes must fit into it.
  void SetColumn(int nX, std::span<const uint8_t> abtDots);

  // Both joins take time in proportion to the added pattern, on average.
  void JoinRight(const CDotPattern& next);  // of the same height
  void JoinBelow(const CDotPattern& next);  // of the same width, under whole bytes

 private:
  std::span<const uint8_t> GetColumn(int nX) const;
  void Paste(const CDotPattern& source, int nX, int nFirstByte);

  int m_nWidth;
  int m_nHeight;
  int m_nStride;  // bytes from one column to the next, with the room kept for joins below
  std::vector<uint8_t> m_vectDots;
};
