// Paints what the monitor would show, one colour index a pixel: the graphic layer with the text
// over it. The video art board's picture goes into an RGB bitmap of its own. The drawer clears the
// machine's update flags and never writes its memory. Latching the text, drawing the graphics and
// drawing the text each have a source file.

#pragma once

#include <gdk/gdk.h>

#include <array>
#include <cstdint>
#include <memory>

class CPC88;

class CUlvScreenDrawer {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 400;
  static constexpr int kPixels = kWidth * kHeight;
  static constexpr int kRgbPixelSize = 3;
  static constexpr int kRgbLineSize = kWidth * kRgbPixelSize;
  static constexpr int kRgbBitmapSize = kRgbLineSize * kHeight;

  // Colour indices. A digital colour has blue in bit 0, red in bit 1 and green in bit 2.
  static constexpr uint8_t kColorPalette = 0;  // eight palette entries
  static constexpr uint8_t kColorDigital = 8;  // eight fixed digital colours
  static constexpr uint8_t kColorBackground = 16;
  static constexpr uint8_t kColorBlack = 17;
  static constexpr int kColorCount = 18;

  static constexpr int kCellWidth = 8;
  static constexpr int kTextColumns = 80;
  static constexpr int kTextRows = 25;
  using TextPane = std::array<uint8_t, kTextColumns * kTextRows>;

  // A latched character's attribute.
  static constexpr uint8_t kAttrColor = 0x07;
  static constexpr uint8_t kAttrSemigraphic = 0x08;
  static constexpr uint8_t kAttrUpperLine = 0x10;
  static constexpr uint8_t kAttrUnderline = 0x20;
  static constexpr uint8_t kAttrReverse = 0x40;

  // The machine's fonts must have been loaded. False when there is no memory for the bitmap.
  static bool Create(CPC88& pc88, bool bInterlace);
  static void Destroy();

  // Latches the text screen; true when DrawScreen has something new to draw.
  static bool RatchText();
  static void DrawScreen();
  // True when the colour table changed.
  static bool UpdatePalette();
  // True when the RGB bitmap was drawn anew.
  static bool DrawScreenVAB();

  // The RGB bitmap is to be shown in place of the other.
  static bool IsVABShown();
  // 25 or 20.
  static int GetVisibleRows();

  // Draws on the even lines only and leaves the odd ones black.
  static inline bool m_bInterlace = false;

  // Two panes take turns, so that each latch can be compared with the one before. A hidden
  // character is latched as code 0.
  static inline int m_nCurPane = 0;
  static inline std::array<TextPane, 2> m_abtTextChar{};
  static inline std::array<TextPane, 2> m_abtTextAttr{};

  // Both top row first. The RGB bitmap is null until the board's picture is first drawn.
  static inline std::unique_ptr<uint8_t[]> m_pbtScreenDataBits;
  static inline std::unique_ptr<uint8_t[]> m_pbtScreenDataBits2;
  static inline std::array<GdkColor, kColorCount> m_aColorTable{};

 private:
  enum EFont { kFontText, kFontHiragana, kFontPcg, kFontOption, kFontSemigraphic, kFontCount };
  static constexpr int kGlyphCount = 256;
  static constexpr int kGlyphRows = 8;
  using Glyph = std::array<uint8_t, 16>;  // the rows below the first eight stay empty
  using Font = std::array<Glyph, kGlyphCount>;

  // What shapes the picture although a change of it raises none of the machine's update flags.
  struct SUnflaggedState {
    bool operator==(const SUnflaggedState&) const = default;

    uint8_t btTextColorBase;
    bool bDisplayStarted;
    bool bN80V2Rom;
  };

  static void BuildFonts();
  static bool UpdatePcgFont();
  static void LatchPane(TextPane& abtChar, TextPane& abtAttr);
  // The colour index of text colour 0.
  static uint8_t GetTextColorBase();

  static void DrawGraphics();
  static void DrawText() { DrawTextLayer(false); }
  static void DrawText2() { DrawTextLayer(true); }
  static void DrawTextLayer(bool bBehindGraphics);
  static EFont GetTextFont();

  static inline std::array<Font, kFontCount> m_abtFonts{};
  static inline std::array<std::array<bool, kGlyphCount>, kFontCount> m_abBlankFonts{};

  // As they were at the last latch, the last refill of the PCG font and the last RGB picture.
  static inline SUnflaggedState m_stateLatched{};
  static inline bool m_bPcgOptionFont = false;
  static inline bool m_bVABInterlace = false;
};
