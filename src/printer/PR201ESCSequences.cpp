// The sequences that begin with ESC. The table at the end lists them.

#include "printer/PR201CommandState.h"

using namespace NPR201;

namespace {

using Arguments = CPR201Arguments;
using Row = SPR201Sequence;
using Settings = SPR201Settings;
using enum Settings::ECharMode;

// The mode also decides how the next bytes are read: the kanji state takes pairs, the ANK state
// single bytes. A change of mode must therefore set both.
template <Settings::ECharMode kMode>
void SelectMode(CParallelPR201& printer, const Arguments&) {
  printer.m_nCharMode = kMode;
  if (kMode == kKanji || kMode == kVerticalKanji) {
    printer.ChangeComandState(&CPR201KanjiCommandState::m_cstateKanji);
  } else {
    printer.ChangeComandState(&CPR201ANKCommandState::m_cstateANK);
  }
}

// Height comes first: "21" gives double height and normal width. The syntax "ee" has already
// refused other factors.
void SetEnlargement(CParallelPR201& printer, const Arguments& arguments) {
  printer.m_nVertScale = arguments[0];
  printer.m_nHorzScale = arguments[1];
}

// "010" prints the next character ten times. The text states put the count back to 1 when they use
// it, so it does not last.
void SetRepeat(CParallelPR201& printer, const Arguments& arguments) {
  printer.m_nRepeat = arguments[0];
}

// Three dots make 18 HR. This blank is passed as scaled, unlike the one in MoveToDot, whose width
// is an exact distance.
template <int kDots>
void PrintBlank(CParallelPR201& printer, const Arguments&) {
  printer.OutputTextNull(kDots * kHRPerDot, true);
}

// The way there is printed as a blank, so that a score line runs on.
void MoveToDot(CParallelPR201& printer, const Arguments& arguments) {
  // The target counts dots from the left margin, not from the head. With the margin at 60 HR and
  // the head at 360, "0100" means 60 + 600 - 360 = 300 HR of blank.
  const int nDistance = printer.m_nLeftMarginHR + arguments[0] * kHRPerDot - printer.m_nHeadXHR;
  // A target at or left of the head does nothing, so this command cannot move backwards.
  if (nDistance > 0) printer.OutputTextNull(nDistance, false);
}

// Both margins are HR from the left end of the platen, which is 2176 dots or 13056 HR wide. A pair
// that is empty, crossed or too wide changes neither of them.
void SetMargins(CParallelPR201& printer, int nLeftHR, int nRightHR) {
  if (nLeftHR >= nRightHR || nRightHR > printer.m_nPlatenWidth * kHRPerDot) return;
  printer.m_nLeftMarginHR = nLeftHR;
  printer.m_nRightMarginHR = nRightHR;
  printer.HeadMove(0);
}

// The pitch of this moment turns columns into HR, so a later change of mode does not shift the
// margin. At a pitch of 96 HR, "010" puts it at 960 HR, one inch.
void SetLeftMargin(CParallelPR201& printer, const Arguments& arguments) {
  SetMargins(printer, arguments[0] * printer.GetCurrentCharPitchHR(), printer.m_nRightMarginHR);
}

// Columns count from the same origin as for the left margin, not from that margin, so the number
// must reach beyond it.
void SetRightMargin(CParallelPR201& printer, const Arguments& arguments) {
  SetMargins(printer, printer.m_nLeftMarginHR, arguments[0] * printer.GetCurrentCharPitchHR());
}

// Columns count from 1 at the left margin, and 0 ends the list.
template <auto kOperation>
void ForEachTabStop(CParallelPR201& printer, const Arguments& arguments) {
  // With the left margin at 0 and a pitch of 96 HR, column 9 lies at 768 HR. Stops before a 0 have
  // already been handled when the list ends there.
  for (const int nColumn : arguments.m_vectValues) {
    if (nColumn == 0) return;
    (printer.*kOperation)(printer.m_nLeftMarginHR +
                          (nColumn - 1) * printer.GetCurrentCharPitchHR());
  }
}

// The new list replaces the old stops instead of adding to them, so "000." leaves none at all.
void SetTabStops(CParallelPR201& printer, const Arguments& arguments) {
  printer.RemoveAllHorzTab();
  ForEachTabStop<&CParallelPR201::RegisterHorzTabHR>(printer, arguments);
}

// Fits a member function without parameters to the signature of pAction; its result is dropped.
template <auto kOperation>
void Call(CParallelPR201& printer, const Arguments&) {
  (printer.*kOperation)();
}

void SetLineSpacing(CParallelPR201& printer, const Arguments& arguments) {
  // A unit is 9 fine units in dot mode and 1440 / 120 = 12 otherwise, so "20" gives 180 or 240.
  // The product is stored, so the mode that counts is the one in force now.
  printer.m_nLineFeed = arguments[0] * (printer.m_bDotMode ? kFinePerDot : kFinePerInch / 120);
}

// Cut sheets refuse to feed backwards, so with them the direction stays as it is.
template <bool kReverse>
void SetFeedDirection(CParallelPR201& printer, const Arguments&) {
  if (!printer.m_bCutSheet) printer.m_bReverseFeed = kReverse;
}

// Both forms eject a loaded sheet; they differ in whether another is then in place. On continuous
// paper they do nothing.
template <bool kLoadNext>
void EjectSheet(CParallelPR201& printer, const Arguments&) {
  if (!printer.m_bCutSheet) return;
  // The feed must come before the flag changes, as the flag still tells of the old sheet here.
  // With none loaded, only the flag is set.
  if (printer.m_bSheetLoaded) printer.PageFeed();
  printer.m_bSheetLoaded = kLoadNext;
}

// The numbers are the lines of a form, the lines to skip at its foot, and vertical tab stops.
void SetVerticalFormat(CParallelPR201& printer, const Arguments& arguments) {
  constexpr int kMaxLines = 99;
  const int nLines = arguments[0];
  if (nLines < 1 || nLines > kMaxLines) return;
  std::vector<uint8_t> vectTable;
  // The loop runs one entry past the form: for 66 lines, entries 0 and 66 are both a top of form,
  // and the second closes the table. At most 100 entries arise, which the VFU limit allows.
  for (int nLine = 0; nLine <= nLines; ++nLine) {
    vectTable.insert(vectTable.end(), {nLine % nLines == 0 ? kVFUTopOfForm : kVFUValid, 0});
  }
  if (arguments.m_vectValues.size() > 1) {
    // Of 66 lines with 6 to skip, entry 59 gets the page end, which is the 60th and last line to
    // print on. Entries 0 and 1 are refused.
    const int nPageEnd = nLines - arguments[1] - 1;
    if (nPageEnd <= 1) return;
    vectTable[nPageEnd * kVFUBytesPerLine] |= kVFUChannel1 | kVFUChannel2;
  }
  for (size_t nIndex = 2; nIndex < arguments.m_vectValues.size(); ++nIndex) {
    const int nStop = arguments[nIndex];
    // Stops count from 1 and entries from 0, so stop 10 marks entry 9. A bad stop gives up the
    // whole command; the printer keeps its old format, because SetVFU comes only after the last
    // check.
    if (nStop < 1 || nStop >= nLines) return;
    vectTable[(nStop - 1) * kVFUBytesPerLine] |= kVFUChannel2;
  }
  printer.SetVFU(vectTable);
}

template <char kCommand>
void BeginImage(CParallelPR201& printer, const Arguments& arguments) {
  auto& state = CPR201ImageCommandState::m_cstateImage;
  // The letter and count are stored before Enter, whose Initialize clears only the data buffer.
  // "S0000" expects no data, so the state is not entered and the next byte is text.
  if (state.SetImageInfo(kCommand, arguments[0])) state.Enter(printer);
}

// Used by all the definitions below. If no columns are to be sent, nothing is entered and no
// character is registered.
void BeginGaiji(CParallelPR201& printer, uint16_t wCode, int nColumns, int nDotsPerColumn,
                int nBlankBefore, int nBlankAfter) {
  auto& state = CPR201GaijiCommandState::m_cstateGaiji;
  if (state.SetGaijiInfo(wCode, nColumns, nDotsPerColumn, nBlankBefore, nBlankAfter)) {
    state.Enter(printer);
  }
}

// A smaller square lies in the top left corner of the cell.
template <int kSize>
void DefineKanji(CParallelPR201& printer, const Arguments& arguments) {
  const uint16_t wCode = arguments[0] << 8 | arguments[1];
  // The code must lie in the user-defined range. For size 16, the 16 columns sent are followed by
  // 8 blank ones, which fills the 24 of the cell.
  if (IsDBGaijiCode(wCode)) BeginGaiji(printer, wCode, kSize, kSize, 0, kHeadHeight - kSize);
}

template <Settings::ECharMode kMode, bool kHiragana, int kColumnsSent, int kColumnsKept>
void DefineFixed(CParallelPR201& printer, const Arguments& arguments) {
  // Modes that send 18 columns and keep 16 pass -2 as the blank after, which cuts off the last
  // two.
  const uint16_t wCode = CParallelPR201::GetSBGaijiCode(kMode, kHiragana, arguments[0]);
  BeginGaiji(printer, wCode, kColumnsSent, kHeadHeight, 0, kColumnsKept - kColumnsSent);
}

// The arguments are the blank columns before, the columns sent, the blank ones after, and the code.
template <bool kHiragana>
void DefineProportional(CParallelPR201& printer, const Arguments& arguments) {
  // "0182A" reads as 0 blank, 18 columns, 2 blank and the code of A, which makes a cell 20 wide.
  const uint16_t wCode = CParallelPR201::GetSBGaijiCode(kProportional, kHiragana, arguments[3]);
  BeginGaiji(printer, wCode, arguments[1], kHeadHeight, arguments[0], arguments[2]);
}

// Row order does not matter as long as no command begins another: a bare "l" would clash with "l0"
// and the rest. Octal "\10" is the byte 08h, so the bytes 01h to 08h print blanks of as many dots.
// A byte that matches no row is dropped with its ESC.
constexpr Row kSequences[] = {
    // Character modes
    {"H", SelectMode<kHighSpeedPica>},
    {"N", SelectMode<kHighDensityPica>},
    {"E", SelectMode<kElite>},
    {"Q", SelectMode<kCondensed>},
    {"P", SelectMode<kProportional>},
    {"K", SelectMode<kKanji>},
    {"t", SelectMode<kVerticalKanji>},

    // The look of the characters
    {"!", Row::Set<&Settings::m_bBold, true>},
    {"\"", Row::Set<&Settings::m_bBold, false>},
    {"&", Row::Set<&Settings::m_bHiragana, true>},
    {"$", Row::Set<&Settings::m_bHiragana, false>},
    {"X", Row::Set<&Settings::m_bLine, true>},
    {"Y", Row::Set<&Settings::m_bLine, false>},
    {"_1", Row::Set<&Settings::m_bUnderline, true>},
    {"_2", Row::Set<&Settings::m_bUnderline, false>},
    {"s0", Row::Set<&Settings::m_nScript, Settings::EScript::kNormal>},
    {"s1", Row::Set<&Settings::m_nScript, Settings::EScript::kSuper>},
    {"s2", Row::Set<&Settings::m_nScript, Settings::EScript::kSub>},
    {"h0", Row::Set<&Settings::m_bVerticalHalf, false>},
    {"h1", Row::Set<&Settings::m_bVerticalHalf, true>},
    {"q", Row::BeginPair<&Settings::m_bHalfPair, &Settings::m_bHalfPairSecond>},
    {"e", SetEnlargement, {"ee"}},
    {"R", SetRepeat, {"3"}},

    // Across the paper
    {"\1", PrintBlank<1>},
    {"\2", PrintBlank<2>},
    {"\3", PrintBlank<3>},
    {"\4", PrintBlank<4>},
    {"\5", PrintBlank<5>},
    {"\6", PrintBlank<6>},
    {"\7", PrintBlank<7>},
    {"\10", PrintBlank<8>},
    {"F", MoveToDot, {"4"}},
    {"L", SetLeftMargin, {"3"}},
    {"/", SetRightMargin, {"3"}},
    {"(", SetTabStops, {"3", ","}},
    {")", ForEachTabStop<&CParallelPR201::RemoveHorzTabHR>, {"3", ","}},
    {"2", Call<&CParallelPR201::RemoveAllHorzTab>},

    // Along the paper
    {"A", Row::Set<&Settings::m_nLineFeed, kFinePerInch / 6>},
    {"B", Row::Set<&Settings::m_nLineFeed, kFinePerInch / 8>},
    {"T", SetLineSpacing, {"2"}},
    {"f", SetFeedDirection<false>},
    {"r", SetFeedDirection<true>},
    {"a", EjectSheet<true>},
    {"b", EjectSheet<false>},
    {"v", SetVerticalFormat, {"", ","}},

    // Bit images
    {"D", Row::Set<&Settings::m_bDotMode, true>},
    {"M", Row::Set<&Settings::m_bDotMode, false>},
    {"S", BeginImage<'S'>, {"4"}},
    {"I", BeginImage<'I'>, {"4"}},
    {"J", BeginImage<'J'>, {"4"}},
    {"V", BeginImage<'V'>, {"4"}},
    {"W", BeginImage<'W'>, {"4"}},
    {"U", BeginImage<'U'>, {"4"}},

    // User-defined characters
    {"*", DefineKanji<16>, {"bb"}},
    {"+", DefineKanji<24>, {"bb"}},
    {"l+", Row::Set<&Settings::m_bUserANK, true>},
    {"l-", Row::Set<&Settings::m_bUserANK, false>},
    {"l0", Call<&CParallelPR201::RemoveAllSBGaiji>},
    {"l1", DefineFixed<kHighSpeedPica, false, 18, 16>, {"c"}},
    {"l2", DefineFixed<kHighDensityPica, false, 18, 16>, {"c"}},
    {"l3", DefineFixed<kElite, false, 15, 15>, {"c"}},
    {"l4", DefineFixed<kCondensed, false, 14, 14>, {"c"}},
    {"l5", DefineProportional<false>, {"121c"}},
    {"lA", DefineFixed<kHighSpeedPica, true, 18, 16>, {"c"}},
    {"lB", DefineFixed<kHighDensityPica, true, 18, 16>, {"c"}},
    {"lC", DefineFixed<kElite, true, 15, 15>, {"c"}},
    {"lD", DefineFixed<kCondensed, true, 14, 14>, {"c"}},
    {"lE", DefineProportional<true>, {"121c"}},

    {"c1", Call<&CParallelPR201::ResetSettings>},

    // Not modelled, but their argument must not be printed
    {"C", Row::Ignore, {"b"}},
    {"O", Row::Ignore, {"b"}},
    {"d", Row::Ignore, {"b"}},
    {"k", Row::Ignore, {"b"}},
    {"m", Row::Ignore, {"b"}},
    {"n", Row::Ignore, {"b"}},
};

}  // namespace

// The parser keeps a pointer to a row between bytes, so the table must outlive the call; its
// static storage sees to that.
std::span<const SPR201Sequence> CPR201ESCCommandState::GetSequences() const { return kSequences; }
