#include "printer/ui/UlvGlyphPainter.h"

#include <pango/pangocairo.h>

#include <numbers>
#include <set>

#include "printer/ui/UlvPrinterCodes.h"
#include "toolkit/UlvHolders.h"
#include "toolkit/UlvResource.h"
#include "toolkit/UlvUtility.h"

namespace {

// Lines, brackets and arrows follow the direction of the text and so are not turned.
// clang-format off
constexpr uint16_t awNotTurn[] = {
    0x2131, 0x2132, 0x213C, 0x213D, 0x213E, 0x2141, 0x2142, 0x2143, 0x2144, 0x2145,  // ￣ to ‥
    0x214A, 0x214B, 0x214C, 0x214D, 0x214E, 0x214F, 0x2150, 0x2151, 0x2152,          // （ to 〈
    0x2153, 0x2154, 0x2155, 0x2156, 0x2157, 0x2158, 0x2159, 0x215A, 0x215B,          // 〉 to 】
    0x2161, 0x222A, 0x222B, 0x222C, 0x222D, 0x222E,                                  // ＝→←↑↓〓
    0x2821, 0x2822, 0x2823, 0x2824, 0x2825, 0x2826, 0x2827, 0x2828,                  // box drawing
    0x2829, 0x282A, 0x282B, 0x282C, 0x282D, 0x282E, 0x282F, 0x2830,
    0x2831, 0x2832, 0x2833, 0x2834, 0x2835, 0x2836, 0x2837, 0x2838,
    0x2839, 0x283A, 0x283B, 0x283C, 0x283D, 0x283E, 0x283F, 0x2840};
// Small kana, and 、。，．, move towards the top right of their cells; the shifts are in ems.
constexpr uint16_t awOfs1[] = {
    0x2421, 0x2423, 0x2425, 0x2427, 0x2429, 0x2443, 0x2463, 0x2465, 0x2467, 0x246E,
    0x2521, 0x2523, 0x2525, 0x2527, 0x2529, 0x2543, 0x2563, 0x2565, 0x2567, 0x256E, 0x2575, 0x2576};
constexpr uint16_t awOfs2[] = {0x2122, 0x2123, 0x2124, 0x2125};
// clang-format on
constexpr double kSmallKanaShift = 0.1;
constexpr double kPunctuationShift = 0.6;

// Japanese fonts have no italic face, and cairo makes up a bold one but not a slanted one.
constexpr double kItalicSlope = 0.2;
constexpr cairo_matrix_t kItalicShear = {1, 0, -kItalicSlope, 1, 0, 0};

using FontDescriptionPtr = THolder<PangoFontDescription, pango_font_description_free>;
using FontOptionsPtr = THolder<cairo_font_options_t, cairo_font_options_destroy>;

// cairo takes the one font that best suits a family name and the locale's language; outside a
// Japanese locale that is a Latin font, and every kanji an empty box. So Pango is asked which
// family it would use for Japanese text, given the name and, failing that, a generic style.
std::string FindJapaneseFamily(const std::string& strFamily, const char* pszGeneric) {
  constexpr gunichar kSampleKanji = U'字';
  constexpr int kAnySize = 12 * PANGO_SCALE;
  const FontDescriptionPtr pWanted(pango_font_description_new());
  pango_font_description_set_family(pWanted.get(), (strFamily + "," + pszGeneric).c_str());
  pango_font_description_set_size(pWanted.get(), kAnySize);
  const TObjectPtr<PangoContext> pContext(
      pango_font_map_create_context(pango_cairo_font_map_get_default()));
  const TObjectPtr<PangoFontset> pFonts(
      pango_context_load_fontset(pContext.get(), pWanted.get(), pango_language_from_string("ja")));
  const TObjectPtr<PangoFont> pFont(pFonts ? pango_fontset_get_font(pFonts.get(), kSampleKanji)
                                           : nullptr);
  if (!pFont) return strFamily;
  const FontDescriptionPtr pFound(pango_font_describe(pFont.get()));
  return pango_font_description_get_family(pFound.get());
}

}  // namespace

CUlvGlyphPainter::CUlvGlyphPainter(cairo_t* pCairo)
    : m_pCairo(pCairo),
      m_strMinchoFamily(FindJapaneseFamily(NUlvResource::GetResStr("MS Mincho"), "serif")),
      m_strGothicFamily(FindJapaneseFamily(NUlvResource::GetResStr("MS Gothic"), "monospace")) {
  // Fitted to whole pixels, the preview's small glyphs would clot and slip out of their rows.
  const FontOptionsPtr pOptions(cairo_font_options_create());
  cairo_get_font_options(m_pCairo, pOptions.get());
  cairo_font_options_set_hint_style(pOptions.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(pOptions.get(), CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(m_pCairo, pOptions.get());
}

void CUlvGlyphPainter::Draw(uint16_t wCode, int nX, int nY, int nWidth, const STextStyle& style) {
  // After a font matrix of no width, cairo would ignore the rest of the page.
  if (nWidth == 0) return;
  const SFont font = {
      nWidth, style.nHeight, style.nFontType,
      style.nFontType & kFontVertical ? GetVerticalPlacement(wCode) : EPlacement::kUpright};
  if (font != m_font) SetUpFont(font);
  const std::string strSJIS = NUlvPrinterCodes::ToBytes(NUlvUtility::JIS2SJIS(wCode));
  cairo_move_to(m_pCairo, nX, nY);
  cairo_show_text(m_pCairo, NUlvUtility::ConvSJIStoUTF8(strSJIS).c_str());
  cairo_new_path(m_pCairo);
}

CUlvGlyphPainter::EPlacement CUlvGlyphPainter::GetVerticalPlacement(uint16_t wCode) {
  static const std::set setNotTurn(std::begin(awNotTurn), std::end(awNotTurn));
  static const std::set setOfs1(std::begin(awOfs1), std::end(awOfs1));
  static const std::set setOfs2(std::begin(awOfs2), std::end(awOfs2));
  if (setNotTurn.contains(wCode)) return EPlacement::kUpright;
  if (setOfs1.contains(wCode)) return EPlacement::kSmallKana;
  if (setOfs2.contains(wCode)) return EPlacement::kPunctuation;
  return EPlacement::kRotated;
}

void CUlvGlyphPainter::SetUpFont(const SFont& font) {
  m_font = font;
  const bool bGothic = (font.nFontType & kFontFaceMask) == kFontGothic;
  cairo_select_font_face(
      m_pCairo, (bGothic ? m_strGothicFamily : m_strMinchoFamily).c_str(), CAIRO_FONT_SLANT_NORMAL,
      font.nFontType & kFontBold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_matrix_t matrix;
  cairo_matrix_init_scale(&matrix, font.nWidth, font.nHeight);
  cairo_set_font_matrix(m_pCairo, &matrix);
  cairo_font_extents_t extents;
  cairo_font_extents(m_pCairo, &extents);

  // These steps are in ems, and act on the glyph from the last to the first.
  if (font.ePlacement != EPlacement::kUpright) {
    cairo_matrix_rotate(&matrix, -std::numbers::pi / 2);
    cairo_matrix_translate(&matrix, -1, 0);
  }
  if (font.ePlacement == EPlacement::kSmallKana) {
    cairo_matrix_translate(&matrix, kSmallKanaShift, -kSmallKanaShift);
  } else if (font.ePlacement == EPlacement::kPunctuation) {
    cairo_matrix_translate(&matrix, kPunctuationShift, -kPunctuationShift);
  }
  // The glyph hangs from the top of the cell, where a font would stand it on a base line.
  cairo_matrix_translate(&matrix, 0, extents.ascent / extents.height);
  if (font.nFontType & kFontItalic) cairo_matrix_multiply(&matrix, &kItalicShear, &matrix);
  cairo_set_font_matrix(m_pCairo, &matrix);
}
