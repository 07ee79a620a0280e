#include "frontend/KeyMatrix.h"

#include <gdk/gdk.h>
#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace NKeyMatrix {
namespace {

constexpr int kKeysPerRow = 8;
constexpr unsigned kNoSymbol = 0;

// clang-format off
constexpr unsigned kLayout[kRowCount][kKeysPerRow] = {
    {GDK_KEY_KP_0, GDK_KEY_KP_1, GDK_KEY_KP_2, GDK_KEY_KP_3,
     GDK_KEY_KP_4, GDK_KEY_KP_5, GDK_KEY_KP_6, GDK_KEY_KP_7},
    {GDK_KEY_KP_8, GDK_KEY_KP_9, GDK_KEY_KP_Multiply, GDK_KEY_KP_Add,
     GDK_KEY_KP_Equal, GDK_KEY_KP_Separator, GDK_KEY_KP_Decimal, GDK_KEY_Return},
    {'@', 'a', 'b', 'c', 'd', 'e', 'f', 'g'},
    {'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o'},
    {'p', 'q', 'r', 's', 't', 'u', 'v', 'w'},
    {'x', 'y', 'z', '[', GDK_KEY_yen, ']', '^', '-'},
    {'0', '1', '2', '3', '4', '5', '6', '7'},
    {'8', '9', ':', ';', ',', '.', '/', '_'},
    {GDK_KEY_Home, GDK_KEY_Up, GDK_KEY_Right, GDK_KEY_Insert,
     GDK_KEY_F12, kNoSymbol, kNoSymbol, GDK_KEY_Control_L},
    {GDK_KEY_F11, GDK_KEY_F1, GDK_KEY_F2, GDK_KEY_F3,
     GDK_KEY_F4, GDK_KEY_F5, ' ', GDK_KEY_Escape},
    {GDK_KEY_Tab, GDK_KEY_Down, GDK_KEY_Left, GDK_KEY_End,
     GDK_KEY_Sys_Req, GDK_KEY_KP_Subtract, GDK_KEY_KP_Divide},
    {GDK_KEY_Next, GDK_KEY_Prior},
    {GDK_KEY_F6, GDK_KEY_F7, GDK_KEY_F8, GDK_KEY_F9,
     GDK_KEY_F10, GDK_KEY_BackSpace, GDK_KEY_Insert, GDK_KEY_Delete},
    {GDK_KEY_Henkan_Mode, GDK_KEY_Muhenkan, kNoSymbol, GDK_KEY_Zenkaku_Hankaku},
    {GDK_KEY_Return, GDK_KEY_KP_Enter, GDK_KEY_Shift_L, GDK_KEY_Shift_R},
};
// clang-format on

// Further host keys for a place in the layout. The keys that later models added in rows 12 to 14
// also press the key that did their job before, so that older programs understand them.
struct SSecondKey {
  unsigned nSymbol;
  Key btKey;
};
constexpr SSecondKey kSecondKeys[] = {
    {GDK_KEY_KP_Enter, 0x17},
    {'\\', 0x54},
    {'|', 0x54},
    {GDK_KEY_Delete, 0x83},
    {GDK_KEY_BackSpace, 0x83},
    {GDK_KEY_Control_R, 0x87},
    {GDK_KEY_F6, 0x91},
    {GDK_KEY_F7, 0x92},
    {GDK_KEY_F8, 0x93},
    {GDK_KEY_F9, 0x94},
    {GDK_KEY_F10, 0x95},
};

// Each shifted character stands above the key that it is typed on.
constexpr std::string_view kShifted = "!\"#$%&'()*+<=>?`{}~";
constexpr std::string_view kPlain = "123456789:;,-./@[]^";

// The keys that carry the katakana A1h to DFh. A5h is the yen sign.
constexpr unsigned kFirstKanaSymbol = kKanaSymbolBase + 0xA1;
constexpr std::string_view kKanaKeys =
    ".[],/03e456789z"
    "\xA5"
    "3e456tgh:bxdrpc"
    "qazwsui1,kfv2^-j"
    "n]/m789ol.;_0y@[";

struct SSynonym {
  unsigned nSymbol;
  unsigned nKeySymbol;
};
constexpr SSynonym kSynonyms[] = {
    {GDK_KEY_KP_Home, GDK_KEY_KP_7},
    {GDK_KEY_KP_Left, GDK_KEY_KP_4},
    {GDK_KEY_KP_Up, GDK_KEY_KP_8},
    {GDK_KEY_KP_Right, GDK_KEY_KP_6},
    {GDK_KEY_KP_Down, GDK_KEY_KP_2},
    {GDK_KEY_KP_Prior, GDK_KEY_KP_9},
    {GDK_KEY_KP_Next, GDK_KEY_KP_3},
    {GDK_KEY_KP_End, GDK_KEY_KP_1},
    {GDK_KEY_KP_Begin, GDK_KEY_KP_5},
    {GDK_KEY_KP_Insert, GDK_KEY_KP_0},
    {GDK_KEY_KP_Delete, GDK_KEY_KP_Decimal},
    {GDK_KEY_Kanji, GDK_KEY_Zenkaku_Hankaku},
    {GDK_KEY_Mode_switch, GDK_KEY_Henkan_Mode},
    {GDK_KEY_Meta_L, GDK_KEY_Alt_L},
    {GDK_KEY_Meta_R, GDK_KEY_Alt_R},
};

// Latin-1 fills the first half of HostKeys and the function keys, FF00h to FFFFh, the second.
constexpr int ToIndex(unsigned nKeySymbol) {
  const unsigned nBlock = nKeySymbol >> 8;
  return nBlock == 0 || nBlock == 0xFF ? static_cast<int>(nKeySymbol & 0x1FF) : kNoIndex;
}

// Calls visit(host symbol, machine key) for every pairing, in the order of the layout.
template <typename Visitor>
void ForEachKey(Visitor visit) {
  for (int nRow = 0; nRow < kRowCount; ++nRow) {
    for (int nBit = 0; nBit < kKeysPerRow; ++nBit) {
      const unsigned nSymbol = kLayout[nRow][nBit];
      if (nSymbol != kNoSymbol) visit(nSymbol, static_cast<Key>(nRow << 4 | nBit));
    }
  }
  for (const auto& [nSymbol, btKey] : kSecondKeys) {
    visit(nSymbol, btKey);
  }
}

bool IsAnyHeld(const HostKeys& abtKeys, std::initializer_list<unsigned> anSymbol) {
  return std::any_of(anSymbol.begin(), anSymbol.end(),
                     [&](unsigned nSymbol) { return IsHeld(abtKeys, nSymbol); });
}

// On the older keyboard f.6 to f.10 are SHIFT with f.1 to f.5, and INS and DEL share one key that
// SHIFT turns into INS.
bool IsShiftPressed(const HostKeys& abtKeys, int nModifiers) {
  if (IsAnyHeld(abtKeys,
                {GDK_KEY_F6, GDK_KEY_F7, GDK_KEY_F8, GDK_KEY_F9, GDK_KEY_F10, GDK_KEY_Insert})) {
    return true;
  }
  if (IsHeld(abtKeys, GDK_KEY_Delete)) return false;
  return IsAnyHeld(abtKeys, {GDK_KEY_Shift_L, GDK_KEY_Shift_R}) || (nModifiers & GDK_SHIFT_MASK);
}

}  // namespace

unsigned KeyValueConvert(unsigned nSymbol) {
  if (const auto it = std::find(kShifted.begin(), kShifted.end(), static_cast<int>(nSymbol));
      it != kShifted.end()) {
    return kPlain[it - kShifted.begin()];
  }
  if (nSymbol >= kFirstKanaSymbol && nSymbol - kFirstKanaSymbol < kKanaKeys.size()) {
    return static_cast<uint8_t>(kKanaKeys[nSymbol - kFirstKanaSymbol]);
  }
  for (const SSynonym& synonym : kSynonyms) {
    if (synonym.nSymbol == nSymbol) return synonym.nKeySymbol;
  }
  return gdk_keyval_to_lower(nSymbol);
}

int GetKeyIndex(unsigned nSymbol) { return ToIndex(KeyValueConvert(nSymbol)); }

int GetKeyIndex(unsigned nPlainSymbol, unsigned nShiftedSymbol) {
  const auto IsMissing = [](unsigned nSymbol) {
    return nSymbol == kNoSymbol || nSymbol == GDK_KEY_VoidSymbol;
  };
  // A Japanese keyboard has two backslash keys, which differ only when shifted.
  const bool bUseShifted =
      !IsMissing(nShiftedSymbol) && (IsMissing(nPlainSymbol) || nPlainSymbol == '\\');
  return GetKeyIndex(bUseShifted ? nShiftedSymbol : nPlainSymbol);
}

bool IsHeld(const HostKeys& abtKeys, unsigned nSymbol) { return abtKeys[ToIndex(nSymbol)] != 0; }

Key FindKey(unsigned nSymbol) {
  const unsigned nKeySymbol = KeyValueConvert(nSymbol);
  Key btFound = 0;
  ForEachKey([&](unsigned nCandidate, Key btKey) {
    if (nCandidate == nKeySymbol) btFound = btKey;
  });
  return btFound;
}

Matrix MakeReleased() {
  Matrix abtMatrix;
  abtMatrix.fill(0xFF);
  return abtMatrix;
}

void Press(Matrix& abtMatrix, Key btKey) { abtMatrix[btKey >> 4] &= ~(1 << (btKey & 7)); }

Matrix Build(const HostKeys& abtKeys, int nModifiers, bool bTwoCursorKeys) {
  Matrix abtMatrix = MakeReleased();
  // Alt belongs to the menu.
  if (nModifiers & GDK_MOD1_MASK) return abtMatrix;

  ForEachKey([&](unsigned nSymbol, Key btKey) {
    if (IsHeld(abtKeys, nSymbol)) Press(abtMatrix, btKey);
  });
  const bool bReverseUp = bTwoCursorKeys && IsHeld(abtKeys, GDK_KEY_Down);
  const bool bReverseRight = bTwoCursorKeys && IsHeld(abtKeys, GDK_KEY_Left);
  if (bReverseUp) Press(abtMatrix, kKeyUp);
  if (bReverseRight) Press(abtMatrix, kKeyRight);
  if (bReverseUp || bReverseRight || IsShiftPressed(abtKeys, nModifiers)) {
    Press(abtMatrix, kKeyShift);
  }
  if (nModifiers & GDK_MOD5_MASK) Press(abtMatrix, kKeyKana);
  if (nModifiers & GDK_LOCK_MASK) Press(abtMatrix, kKeyCaps);
  return abtMatrix;
}

}  // namespace NKeyMatrix
