// The PC-PR201: a 24-pin kanji printer with 160 dots to the inch and a platen of 13.6 inches.
// It measures across the paper in HR units of 1/960 inch and along it in fine units of 1/1440 inch.
// The command language is in PR201CommandState.h. Its parser states exist once in the program, so
// only one printer can be in use at a time; Initialize and Reset come before its first byte.
// Not modelled: printing speed and direction, colour, and running out of paper.

#pragma once

#include <array>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "printer/ParallelPrinter.h"

class CPR201CommandState;

namespace NPR201 {

constexpr int kDPI = 160;
constexpr int kHRPerDot = 6;
constexpr int kFinePerDot = 9;
constexpr int kHRPerInch = kDPI * kHRPerDot;
constexpr int kFinePerInch = kDPI * kFinePerDot;

constexpr int kPlatenWidth = kDPI * 136 / 10;
constexpr int kHeadHeight = 24;
// The line spacing at power-on, and the length of a line in the vertical format unit (VFU).
constexpr int kStandardLine = kFinePerInch / 6;
constexpr int kStandardForm = 11 * kFinePerInch;
constexpr int kNoPageEnd = -1;

// A VFU table has two bytes for each line. The first holds these bits, the second means nothing.
constexpr int kVFUBytesPerLine = 2;
constexpr uint8_t kVFUValid = 0x40;
constexpr uint8_t kVFUChannel1 = 0x01;  // the top of the form
constexpr uint8_t kVFUChannel2 = 0x02;  // a vertical tab; together with channel 1, the page end
constexpr uint8_t kVFUTopOfForm = kVFUValid | kVFUChannel1;
constexpr int kVFUMaxLines = 127;  // after the top of the form

constexpr int kVFUChannels = 6;
constexpr int kTopOfFormChannel = 0;
constexpr int kVertTabChannel = 1;

// A table begins at its first top of form, and from there on only valid lines count.
constexpr bool IsVFULineCounted(uint8_t btChannels, int nLinesSoFar) {
  const uint8_t btNeeded = nLinesSoFar == 0 ? kVFUTopOfForm : kVFUValid;
  return (btChannels & btNeeded) == btNeeded;
}

// Stands in place of an enlargement factor.
constexpr int kHalfSize = -2;
constexpr bool IsEnlargement(int nFactor) {
  return (nFactor >= 1 && nFactor <= 4) || nFactor == 6 || nFactor == 8;
}

// The two-byte codes that are set aside for user-defined characters.
constexpr bool IsDBGaijiCode(uint16_t wCode) {
  const uint8_t btLow = wCode & 0xFF;
  return wCode >= 0x7620 && wCode <= 0x785F && btLow >= 0x20 && btLow <= 0x7F;
}

struct SImageFormat {
  int nBytesPerColumn = 0;
  bool bRepeated = false;  // one column is sent, to be printed many times
};

// From the letter of the escape sequence.
constexpr SImageFormat GetImageFormat(uint8_t btCommand) {
  constexpr std::string_view kWhole = "SIJ";
  constexpr std::string_view kRepeated = "VWU";
  for (int nBytes = 1; nBytes <= CDotPattern::BytesPerColumn(kHeadHeight); ++nBytes) {
    if (btCommand == kWhole[nBytes - 1]) return {nBytes, false};
    if (btCommand == kRepeated[nBytes - 1]) return {nBytes, true};
  }
  return {};
}

}  // namespace NPR201

// What the commands set, with the values that a reset puts back.
struct SPR201Settings {
  enum class ECharMode {
    kHighSpeedPica = 1,
    kHighDensityPica,
    kElite,
    kCondensed,
    kProportional,
    kKanji,
    kVerticalKanji,
  };
  enum class ETypeface { kStandard, kItalic, kRoman, kGothic };
  enum class EScript { kNormal, kSuper, kSub };

  int m_nHeadXHR = 0;
  int m_nLeftMarginHR = 0;
  int m_nRightMarginHR = NPR201::kPlatenWidth * NPR201::kHRPerDot;
  std::set<int> m_setHorzTabHR;
  bool m_bAtTabStop = false;  // an HT has been spent on the stop under the head

  // Fine units. The form is the program's idea of a page, and need not agree with the paper's.
  bool m_bReverseFeed = false;
  int m_nLineFeed = NPR201::kStandardLine;
  int m_nPendingFeed = 0;  // owed to the tall characters of this line
  int m_nFormLength = NPR201::kStandardForm;
  int m_nPageEnd = NPR201::kNoPageEnd;  // past it, the paper skips to the next form
  std::array<std::set<int>, NPR201::kVFUChannels> m_asetVFU;

  ECharMode m_nCharMode = ECharMode::kHighSpeedPica;
  int m_nKanjiWidthHR = NPR201::kHeadHeight * NPR201::kHRPerDot;
  int m_nKanjiPitchHR = NPR201::kHeadHeight * NPR201::kHRPerDot;
  // Dots; one-byte characters get them too.
  int m_nKanjiLeftSpace = 0;
  int m_nKanjiRightSpace = 0;
  int m_nHorzScale = 1;
  int m_nVertScale = 1;
  ETypeface m_nTypeface = ETypeface::kStandard;
  bool m_bBold = false;
  bool m_bHiragana = false;
  EScript m_nScript = EScript::kNormal;
  bool m_bDotMode = false;

  // Two characters of half height can share a cell: one-byte ones in vertical writing, or kanji.
  bool m_bVerticalHalf = false;  // one-byte characters join in vertical writing
  bool m_bHalfPair = false;
  bool m_bHalfPairSecond = false;
  int m_nHalfPosition = 0;  // of a single half-height kanji: 0 high, 1 middle, 2 low
  bool m_bKanjiPair = false;
  bool m_bKanjiPairSecond = false;

  bool m_bLine = false;
  bool m_bUnderline = true;
  int m_nLineThickness = 1;
  int m_nRepeat = 1;

  bool m_bUserANK = false;
};

class CParallelPR201 final : public CParallelPrinter, public SPR201Settings {
 public:
  // ParallelPR201.cpp
  std::string GetDeviceID() const override { return "pr201"; }
  int GetDPI() const override { return NPR201::kDPI; }
  void Initialize() override;
  void Reset() override;
  // The reset that a program can ask for: the bytes that wait in the queue are its next job.
  void ResetSettings();
  void ProcessData(uint8_t btData) override;
  void ChangeComandState(CPR201CommandState* pState);

  // ParallelPR201Paper.cpp
  int GetSelectablePaperCount() const override;
  int GetSelectablePaper(int nIndex) const override;
  int GetSelectedPaper() const override { return m_nSelectedPaper; }
  bool SelectPaper(int nPaper) override;
  bool IsAblePaperCentering() const override;
  bool IsPaperCentering() const override { return m_bPaperCentering; }
  bool SetPaperCentering(bool bCentering) override;
  bool PaperFeed(bool bPage, int nCount) override;
  bool DeletePage(int nPage) override;

  // ParallelPR201Head.cpp. A move that meets a margin stops there and answers false.
  bool CarriageReturn() override;
  bool HeadMove(int nDots) override;
  bool HeadMoveHR(int nDistance);
  bool HorzTab() override;
  int GetCurrentCharPitchHR() const;
  bool RegisterHorzTabHR(int nPosition);
  bool RemoveHorzTabHR(int nPosition);
  bool RemoveAllHorzTab();

  // ParallelPR201Feed.cpp. Negative amounts feed backwards, which cut sheets refuse.
  bool LineFeed() override;
  bool PageFeed() override;
  bool VertTab() override;
  bool DoDotFeedHR(int nDistance);  // fine units
  bool DoPageFeed(int nCount);
  bool SetVFU(const std::vector<uint8_t>& vectLines);
  bool ExecVFU(int nChannel);  // counted from 0

  // ParallelPR201Text.cpp
  bool OutputTextSB(uint8_t btCode);
  bool OutputTextDB(uint16_t wCode);  // a high byte of 0 is a one-byte character in kanji mode
  bool OutputTextNull(int nWidthHR, bool bScaled);
  // Each one-byte mode has its own user-defined characters, and others for use with hiragana.
  static uint16_t GetSBGaijiCode(ECharMode eMode, bool bHiragana, uint8_t btCode);
  bool RegisterGaiji(const CPrinterGaiji& gaiji);
  bool RemoveAllSBGaiji();
  bool RemoveAllDBGaiji();

  // ParallelPR201Image.cpp. The command is the letter of the escape sequence.
  bool OutputDotImage(uint8_t btCommand, int nColumns, const std::vector<uint8_t>& vectData);
  bool OutputDotRepeat(uint8_t btCommand, int nCount, const std::vector<uint8_t>& vectColumn);

  CPR201CommandState* m_pCommandState = nullptr;

 private:
  struct SCell;

  void PlacePaper();
  void SetHeadXHR(int nPosition);

  bool FeedPending();
  bool FeedCutSheet(int nDistance);
  void FeedContinuous(int nDistance);
  void SetPaperPos(int nPosition);
  void TurnPages(int nCount);
  bool HasPageEnd() const { return m_nPageEnd != NPR201::kNoPageEnd; }
  bool SkipForwards(const std::set<int>& setStops);
  bool SkipBackwards(const std::set<int>& setStops);

  int GetCurrentFontType(bool bAscii) const;
  int GetCurrentLineType() const;
  SCell MakeCell(bool bAscii) const;
  SCell MakeANKCell(uint8_t btCode) const;
  SCell MakeKanjiCell(bool bVertical, bool bNarrow) const;
  bool OutputKanjiModeSB(uint8_t btCode);
  bool OutputKanji(uint16_t wCode);
  bool OutputHalfHeightText(SCell cell);
  bool OutputText(SCell cell);
  void MakeRoom(int nAdvanceHR, int nVertScale);

  bool OutputColumns(NPR201::SImageFormat format, int nColumns, std::span<const uint8_t> abtData,
                     int nPitch);

  int m_nSelectedPaper = kPaperContinuous15;
  bool m_bPaperCentering = true;
  // The head's place on the page and in the form, in fine units.
  int m_nPaperPos = 0;
  int m_nFormPos = 0;
  std::set<CPrinterGaiji> m_setSBGaiji;
  std::set<CPrinterGaiji> m_setDBGaiji;
};
