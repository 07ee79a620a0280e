// The system ROMs and fonts. Any file may be missing or short: what it would have filled stays as
// it was.

#include <algorithm>
#include <initializer_list>
#include <span>

#include "machine/PC88.h"
#include "support/File.h"

namespace {

using Main = CPC88Z80Main;
using Area = std::span<uint8_t>;

// N-BASIC and N80-BASIC have their first 24 KB in common.
constexpr size_t kNBasicCommonSize = 0x6000;
constexpr int kFirstHiraganaGlyph = 0xA0;

// Fills the areas, one after another, from the first of the files that exists.
bool Load(std::initializer_list<const char*> aszNames, std::initializer_list<Area> aAreas) {
  for (const char* szName : aszNames) {
    const StreamPtr pStream(CPC88::m_pSysFileOpenCallback(szName));
    if (!pStream) continue;
    for (const Area area : aAreas) {
      if (std::fread(area.data(), 1, area.size(), pStream.get()) < area.size()) break;
    }
    return true;
  }
  return false;
}

Area GetIERomBank(int nBank) {
  return Area(Main::m_abtIERom).subspan(nBank * Main::kIERomBankSize, Main::kIERomBankSize);
}

Area GetKanjiLevel(int nLevel) {
  return Area(Main::m_abtKanjiRom).subspan(nLevel * Main::kKanjiLevelSize, Main::kKanjiLevelSize);
}

Area GetTextFont() { return GetKanjiLevel(0).subspan(Main::kTextFontOffset, Main::kTextFontSize); }

Area GetGlyph(Area font, int nCode) {
  return font.subspan(nCode * Main::kGlyphSize, Main::kGlyphSize);
}

void Fill(Area area, uint8_t btValue) { std::fill(area.begin(), area.end(), btValue); }

// Returns whether there was an N-BASIC ROM among them.
bool LoadN88Roms() {
  const Area nBasic(Main::m_abtNBasicRom);
  std::array<uint8_t, 0x2000> abtUnused;
  if (Load({"pc88.rom"},
           {Main::m_abtN88BasicRom, nBasic.subspan(kNBasicCommonSize), abtUnused, Main::m_abtIERom,
            CPC88Z80Sub::m_abtSubRom, nBasic.first(kNBasicCommonSize)})) {
    return true;
  }
  Load({"n88.rom", "8801-n88.rom"}, {Main::m_abtN88BasicRom});
  const bool bNBasic = Load({"n80.rom", "8801-n80.rom"}, {nBasic});
  Load({"n88_0.rom", "8801-4th.rom"}, {GetIERomBank(0)});
  Load({"n88_1.rom"}, {GetIERomBank(1)});
  Load({"n88_2.rom"}, {GetIERomBank(2)});
  Load({"n88_3.rom"}, {GetIERomBank(3)});
  Load({"disk.rom"}, {CPC88Z80Sub::m_abtSubRom});
  return bNBasic;
}

void LoadRoms() {
  const bool bNBasic = LoadN88Roms();
  if (Load({"n80_2.rom"}, {Main::m_abtN80BasicRom}) && !bNBasic) {
    std::copy_n(Main::m_abtN80BasicRom.begin(), kNBasicCommonSize, Main::m_abtNBasicRom.begin());
  }
  Load({"n80_3.rom"}, {Main::m_abtN80V2BasicRom, Main::m_abtN80V2IERom});
}

// The first level holds the 8x16 characters, then the text font, then the kanji.
void LoadFirstLevel() {
  const Area level = GetKanjiLevel(0);
  if (Load({"kanji1.rom"}, {level})) return;

  const Area tallFont = level.first(Main::kTextFontOffset);
  Fill(level.subspan(Main::kTextFontOffset + Main::kTextFontSize), 0xFF);
  if (Load({"pc88.fnt", "font.rom"}, {GetTextFont(), tallFont})) return;
  if (Load({"pc-8801.fon"}, {GetTextFont()})) {
    Fill(tallFont, 0x00);
    return;
  }
  // With no font at all, characters at least show as blocks among the blanks.
  Fill(level, 0xFF);
  Fill(GetGlyph(GetTextFont(), 0x00), 0x00);
  Fill(GetGlyph(GetTextFont(), ' '), 0x00);
}

// The file need give only the glyphs that it changes.
void LoadOptionFont() {
  std::ranges::copy(GetTextFont(), Main::m_abtOptionFontRom.begin());
  std::array<uint8_t, Main::kTextFontSize> abtFile{};
  if (!Load({"optfont.rom"}, {abtFile})) return;
  for (int nCode = 0; nCode < Main::kTextFontSize / Main::kGlyphSize; ++nCode) {
    const Area glyph = GetGlyph(abtFile, nCode);
    if (std::ranges::any_of(glyph, [](uint8_t btRow) { return btRow != 0; })) {
      std::ranges::copy(glyph, GetGlyph(Main::m_abtOptionFontRom, nCode).begin());
    }
  }
}

void LoadFonts() {
  LoadFirstLevel();
  // The kanji ROM has glyphs for these two codes, but the text screen shows them blank.
  for (const int nCode : {0x60, 0xFC}) {
    Fill(GetGlyph(GetTextFont(), nCode), 0x00);
  }
  if (!Load({"kanji2.rom"}, {GetKanjiLevel(1)})) Fill(GetKanjiLevel(1), 0xFF);
  if (!Load({"hirafont.rom"}, {Main::m_abtHiraRom})) {
    std::copy_n(GetTextFont().begin() + kFirstHiraganaGlyph * Main::kGlyphSize,
                Main::m_abtHiraRom.size(), Main::m_abtHiraRom.begin());
  }
  LoadOptionFont();
}

}  // namespace

void CPC88::LoadSystemFiles() {
  LoadRoms();
  LoadFonts();
}
