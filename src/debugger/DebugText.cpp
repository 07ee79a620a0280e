/*
 * Turns the CPU's registers, memory and instructions into text, and typed text into numbers. The
 * panel's lines are put together from small parts, each a navy name and a value, and are Pango
 * markup; the two listings are plain text. All of it works on the live CPU that is passed in:
 * ListInstructions even borrows its PC and has to put it back.
 */
#include "debugger/DebugText.h"

#include <cstdlib>
#include <string_view>
#include <utility>

#include "cpu/Z80Data.h"
#include "toolkit/UlvHolders.h"
#include "toolkit/UlvUtility.h"

using NUlvUtility::FormatStr;

namespace {

constexpr size_t kTabWidth = 8;
constexpr int kBytesPerRow = 8;

struct SFlagLetter {
  uint8_t btFlag;
  char chSet;
  char chClear;
};

// Parity and sign take the letters of their conditions: PE and PO, M and P.
constexpr SFlagLetter kFlagLetters[] = {
    {NZ80::kFlagC, 'C', '-'}, {NZ80::kFlagZ, 'Z', '-'}, {NZ80::kFlagPV, 'E', 'O'},
    {NZ80::kFlagS, 'M', 'P'}, {NZ80::kFlagN, 'N', '-'}, {NZ80::kFlagH, 'H', '-'},
};

// A tab becomes at least one blank: LD and a tab give 2 + 6 columns, while a tab in column 8 gives
// eight blanks.
std::string ExpandTabs(std::string_view strText) {
  std::string strExpanded;
  for (const char ch : strText) {
    if (ch == '\t') {
      strExpanded.append(kTabWidth - strExpanded.size() % kTabWidth, ' ');
    } else {
      strExpanded += ch;
    }
  }
  return strExpanded;
}

std::string Escape(const std::string& strText) {
  // GLib allocates the escaped text; the holder frees it once it has been copied into the result.
  return GCharPtr(g_markup_escape_text(strText.data(), std::ssize(strText))).get();
}

// Takes markup, not plain text, so a name with < or & in it has to come escaped, as in
// MarkUpRegisters.
std::string Navy(const std::string& strMarkup) {
  return "<span color='#000080'>" + strMarkup + "</span>";
}

std::string BytePart(const std::string& strName, uint8_t btValue) {
  return Navy(strName) + FormatStr("%02X ", btValue);
}

std::string WordPart(const std::string& strName, uint16_t wValue) {
  return Navy(strName) + FormatStr("%04X ", wValue);
}

// With carry and zero alone set, the letters are CZOP--, in the order of the table.
std::string FlagsPart(const std::string& strName, uint8_t btFlags) {
  std::string strPart = Navy(strName);
  for (const SFlagLetter& letter : kFlagLetters) {
    strPart += btFlags & letter.btFlag ? letter.chSet : letter.chClear;
  }
  return strPart + ' ';
}

// The registers of which there are two sets; chMark is the prime of the second, or a blank.
std::string RegisterSetParts(char chMark, uint16_t wAF, uint16_t wBC, uint16_t wDE, uint16_t wHL) {
  const auto Name = [=](const char* pszName) { return FormatStr(" %s%c:", pszName, chMark); };
  return FlagsPart(Name("F"), wAF & 0xFF) + BytePart(Name("A"), wAF >> 8) +
         WordPart(Name("BC"), wBC) + WordPart(Name("DE"), wDE) + WordPart(Name("HL"), wHL);
}

uint16_t ReadWord(CZ80Adapter& z80, uint16_t wAddress) {
  // The low byte is read in a statement of its own because C++ leaves the order of the operands of
  // | open, and a read can have side effects. The cast makes the high byte of a word at FFFFh come
  // from 0000h.
  const int nLow = z80.ReadMemory(wAddress);
  return z80.ReadMemory(static_cast<uint16_t>(wAddress + 1)) << 8 | nLow;
}

}  // namespace

// A number that overflows comes back as the largest or smallest long, which is out of range too.
std::optional<uint16_t> NDebugText::ParseAddress(const std::string& strText) {
  char* pszEnd = nullptr;
  const long nValue = std::strtol(strText.c_str(), &pszEnd, 16);
  // The range is checked while the value is still a long. After narrowing, 10000h would pass as
  // 0000h.
  if (nValue < 0 || nValue > kMaxAddress || (*pszEnd != '\0' && *pszEnd != 'H')) return {};
  return nValue;
}

std::optional<int> NDebugText::ParseCount(const std::string& strText, int nMaxCount) {
  char* pszEnd = nullptr;
  const long nValue = std::strtol(strText.c_str(), &pszEnd, 10);
  if (nValue < kMinCount || nValue > nMaxCount || *pszEnd != '\0') return {};
  return nValue;
}

std::string NDebugText::FormatAddress(uint16_t wAddress) { return FormatStr("%04X", wAddress); }

std::string NDebugText::MarkUpInstruction(CZ80Adapter& z80, bool bStopped) {
  // Tabs are expanded before escaping: the entity for the prime of AF' would otherwise count as
  // several columns.
  return FormatStr(" 0%04XH  ", *z80.RegPC()) +
         (bStopped ? Escape(ExpandTabs(z80.GetMnemonic())) : "Running...");
}

std::string NDebugText::MarkUpRegisters(CZ80Adapter& z80) {
  std::string strLines =
      RegisterSetParts(' ', *z80.RegAF(), *z80.RegBC(), *z80.RegDE(), *z80.RegHL()) +
      WordPart(" IX :", *z80.RegIX()) + WordPart(" IY :", *z80.RegIY()) + '\n';
  strLines += RegisterSetParts('\'', *z80.RegAF2(), *z80.RegBC2(), *z80.RegDE2(), *z80.RegHL2()) +
              WordPart(" SP :", *z80.RegSP()) + '\n';

  strLines += "    " + Navy("I :") + FormatStr(" %02X  ", z80.GetRegI());
  strLines += BytePart("R :", z80.GetRegR());
  strLines += WordPart("(BC):", ReadWord(z80, *z80.RegBC()));
  strLines += WordPart("(DE):", ReadWord(z80, *z80.RegDE()));
  strLines += WordPart("(HL):", ReadWord(z80, *z80.RegHL()));
  strLines += WordPart("(SP):", ReadWord(z80, *z80.RegSP()));
  return strLines + ' ' + Navy("&lt;") + (z80.IsEnableInterrupt() ? "EI" : "DI") + Navy("&gt;");
}

std::string NDebugText::ListInstructions(CZ80Adapter& z80, uint16_t wAddress, int nLines) {
  uint16_t& wPC = *z80.RegPC();
  // DisAssemble works at PC and moves it on, so PC serves as the cursor of the listing.
  const uint16_t wSavedPC = std::exchange(wPC, wAddress);
  std::string strListing;
  for (int nLine = 0; nLine < nLines; ++nLine) {
    // Kept because DisAssemble has moved PC by the time the line is written.
    const uint16_t wLineAddress = wPC;
    z80.DisAssemble();
    strListing += FormatStr("0%04XH\t%s\n", wLineAddress, z80.GetMnemonic());
  }
  wPC = wSavedPC;
  // Run once more at the old PC to bring back its mnemonic and step flags. That moves PC again,
  // hence the second restore.
  z80.DisAssemble();
  wPC = wSavedPC;
  return strListing;
}

std::string NDebugText::ListBytes(CZ80Adapter& z80, uint16_t wAddress, int nBytes) {
  // An int, so that a range may run past FFFFh. Four bytes from FFFEh end at 10002h: the row at
  // FFF8h shows two of them, and the row at 10000h, printed as 0000h, the other two.
  const int nEnd = wAddress + nBytes;
  std::string strListing;
  for (int nRow = wAddress - wAddress % kBytesPerRow; nRow < nEnd; nRow += kBytesPerRow) {
    std::string strHex;
    std::string strChars;
    for (int nAddress = nRow; nAddress < nRow + kBytesPerRow; ++nAddress) {
      // Compared before the address is masked; afterwards an address that has wrapped would seem
      // to lie before the start.
      if (nAddress < wAddress || nAddress >= nEnd) {
        strHex += "   ";
        strChars += ' ';
      } else {
        const uint8_t btData = z80.ReadMemory(nAddress & kMaxAddress);
        strHex += FormatStr("%02X ", btData);
        // Anything but printable ASCII becomes a dot, which also keeps the listing valid UTF-8, as
        // GTK requires.
        strChars += g_ascii_isprint(btData) ? static_cast<char>(btData) : '.';
      }
    }
    strListing +=
        FormatStr("0%04XH : %s: %s\n", nRow & kMaxAddress, strHex.c_str(), strChars.c_str());
  }
  return strListing;
}
