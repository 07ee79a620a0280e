/*
 * Turns the printer's byte stream into calls on CParallelPR201. The current state gets each byte;
 * the text states print characters and pass control codes to the base class, which may enter a
 * sequence state. That state gathers its bytes, acts on the printer and leaves for the state that
 * was current before. Image and gaiji data follow a finished ESC sequence, so their states are
 * entered from its action. All states are single static objects, and Initialize clears what an
 * earlier use left in them.
 */
#include "printer/PR201CommandState.h"

#include <algorithm>
#include <utility>

using namespace NPR201;
using EProgress = CPR201Arguments::EProgress;

CPR201ANKCommandState CPR201ANKCommandState::m_cstateANK;
CPR201KanjiCommandState CPR201KanjiCommandState::m_cstateKanji;
CPR201ESCCommandState CPR201ESCCommandState::m_cstateESC;
CPR201FSCommandState CPR201FSCommandState::m_cstateFS;
CPR201USCommandState CPR201USCommandState::m_cstateUS;
CPR201VFUCommandState CPR201VFUCommandState::m_cstateVFU;
CPR201ImageCommandState CPR201ImageCommandState::m_cstateImage;
CPR201GaijiCommandState CPR201GaijiCommandState::m_cstateGaiji;

namespace {

enum EControlCode : uint8_t {
  kNUL = 0x00,
  kHT = 0x09,
  kLF,
  kVT,
  kFF,
  kCR,
  kSO,
  kSI,
  kESC = 0x1B,
  kFS,
  kGS,
  kRS,
  kUS,
  kSpace,
  kDEL = 0x7F,
};

// After US, this and a count feed that many lines.
constexpr int kUSFeedLines = 0x10;
constexpr int kUSMaxLines = 72;

}  // namespace

// The current state must be saved before ChangeComandState replaces it, or Leave would come back
// to this same state.
void CPR201CommandState::Enter(CParallelPR201& printer) {
  m_pReturnState = printer.m_pCommandState;
  printer.ChangeComandState(this);
}

void CPR201CommandState::ProcessData(uint8_t btData) {
  CParallelPR201& printer = *m_pPrinter;
  switch (btData) {
    case kHT:
      printer.HorzTab();
      break;
    case kLF:
      printer.LineFeed();
      break;
    case kVT:
      printer.VertTab();
      break;
    case kFF:
      printer.PageFeed();
      break;
    case kCR:
      printer.CarriageReturn();
      break;
    case kSO:
    case kSI:
      // SO doubles the width and SI ends that; both put the height back to 1.
      printer.m_nHorzScale = btData == kSO ? 2 : 1;
      printer.m_nVertScale = 1;
      break;
    case kESC:
      return CPR201ESCCommandState::m_cstateESC.Enter(printer);
    case kFS:
      return CPR201FSCommandState::m_cstateFS.Enter(printer);
    case kGS:
      return CPR201VFUCommandState::m_cstateVFU.Enter(printer);
    case kUS:
      return CPR201USCommandState::m_cstateUS.Enter(printer);
  }
}

void CPR201ANKCommandState::ProcessData(uint8_t btData) {
  if (btData < kSpace) return CPR201CommandState::ProcessData(btData);
  // The count is spent on one character and falls back to 1. A count of 0 prints nothing and
  // swallows the character.
  for (int nCount = std::exchange(m_pPrinter->m_nRepeat, 1); nCount > 0; --nCount) {
    m_pPrinter->OutputTextSB(btData);
  }
}

void CPR201KanjiCommandState::ProcessData(uint8_t btData) {
  if (!m_btFirst) {
    // A space, DEL or a byte above it cannot begin a pair; the base class has no case for them, so
    // they do nothing.
    if (btData == kNUL || (btData > kSpace && btData < kDEL)) {
      m_btFirst = btData;
    } else {
      CPR201CommandState::ProcessData(btData);
    }
    return;
  }
  const uint8_t btFirst = *std::exchange(m_btFirst, std::nullopt);
  // A bad second byte drops the whole pair, and a control code in this place is not carried out.
  // After 00h, codes above 7Fh are allowed.
  if (btData < kSpace || (btFirst != kNUL && btData > kDEL)) return;
  for (int nCount = std::exchange(m_pPrinter->m_nRepeat, 1); nCount > 0; --nCount) {
    m_pPrinter->OutputTextDB(btFirst << 8 | btData);
  }
}

void CPR201SequenceCommandState::Initialize() {
  m_strCommand.clear();
  m_pSequence = nullptr;
}

void CPR201SequenceCommandState::ProcessData(uint8_t btData) {
  const EProgress eProgress = m_pSequence ? m_arguments.Add(btData) : AddToCommand(btData);
  if (eProgress == EProgress::kMore) return;
  // Leaving comes before the action: a state that the action enters then saves the text state as
  // its way back, and a mode change is not undone. m_pSequence stays valid, as Leave initializes
  // only the state it returns to.
  Leave();
  if (eProgress == EProgress::kComplete) m_pSequence->pAction(*m_pPrinter, m_arguments);
}

EProgress CPR201SequenceCommandState::AddToCommand(uint8_t btData) {
  m_strCommand += static_cast<char>(btData);
  for (const SPR201Sequence& sequence : GetSequences()) {
    // The first letter alone rules out nearly every row.
    if (sequence.strCommand.front() != m_strCommand.front()) continue;
    if (!sequence.strCommand.starts_with(m_strCommand)) continue;
    // One longer match is enough to wait for more. After FS, "04" stops at "04S"; a following L
    // rules that row out and finds "04LS12".
    if (sequence.strCommand.size() > m_strCommand.size()) return EProgress::kMore;
    m_pSequence = &sequence;
    return m_arguments.Start(sequence.syntax);
  }
  return EProgress::kInvalid;
}

void CPR201USCommandState::ProcessData(uint8_t btData) {
  if (btData >= 1 && btData <= kVFUChannels) {
    m_pPrinter->ExecVFU(btData - 1);
  } else if (btData <= kUSFeedLines + kUSMaxLines) {
    // 12h feeds two lines. For 00h, 07h to 0Fh and 10h the count is not positive, so nothing
    // moves.
    for (int nLines = btData - kUSFeedLines; nLines > 0; --nLines) {
      if (!m_pPrinter->LineFeed()) break;
    }
  }
  Leave();
}

void CPR201VFUCommandState::Initialize() {
  m_vectLines.clear();
  m_bSecondByte = false;
}

void CPR201VFUCommandState::ProcessData(uint8_t btData) {
  // The flag flips with each byte, so every second one is skipped unread, and an RS counts only in
  // first place.
  if (std::exchange(m_bSecondByte, !m_bSecondByte)) return;
  if (btData == kRS) {
    m_pPrinter->SetVFU(m_vectLines);
    return Leave();
  }
  const int nLines = m_vectLines.size() / kVFUBytesPerLine;
  // The limit admits the top of form and 127 lines after it. Lines beyond that are dropped but
  // still read, up to the RS.
  if (nLines <= kVFUMaxLines && IsVFULineCounted(btData, nLines)) {
    m_vectLines.insert(m_vectLines.end(), {btData, 0});
  }
}

// On false the caller must not enter the state: ProcessData takes a byte before it compares sizes,
// so it would swallow one that belongs to the text.
bool CPR201DataCommandState::Expect(int nBytes) {
  m_nExpected = nBytes;
  return nBytes > 0;
}

void CPR201DataCommandState::ProcessData(uint8_t btData) {
  m_vectData.push_back(btData);
  if (m_vectData.size() < m_nExpected) return;
  UseData(m_vectData);
  Leave();
}

bool CPR201ImageCommandState::SetImageInfo(uint8_t btCommand, int nCount) {
  m_btCommand = btCommand;
  m_nCount = nCount;
  const SImageFormat format = GetImageFormat(btCommand);
  // S with 100 columns waits for 100 bytes, V with 100 for a single one. V with 0 still waits for
  // its column.
  return Expect(format.nBytesPerColumn * (format.bRepeated ? 1 : nCount));
}

void CPR201ImageCommandState::UseData(const std::vector<uint8_t>& vectData) {
  if (GetImageFormat(m_btCommand).bRepeated) {
    m_pPrinter->OutputDotRepeat(m_btCommand, m_nCount, vectData);
  } else {
    m_pPrinter->OutputDotImage(m_btCommand, m_nCount, vectData);
  }
}

bool CPR201GaijiCommandState::SetGaijiInfo(uint16_t wCode, int nColumns, int nDotsPerColumn,
                                           int nBlankBefore, int nBlankAfter) {
  m_wCode = wCode;
  m_nColumns = nColumns;
  m_nBytesPerColumn = CDotPattern::BytesPerColumn(nDotsPerColumn);
  m_nBlankBefore = nBlankBefore;
  m_nBlankAfter = nBlankAfter;
  // Counts every column sent, even those to be cut off, so that the parser stays in step with the
  // data.
  return Expect(nColumns * m_nBytesPerColumn);
}

void CPR201GaijiCommandState::UseData(const std::vector<uint8_t>& vectData) {
  CPrinterGaiji gaiji(m_wCode, m_nBlankBefore + m_nColumns + m_nBlankAfter, kHeadHeight);
  // With 18 columns sent and -2 blank after, the cell is 16 wide and the last two columns are not
  // stored.
  const int nKeptColumns = m_nColumns + std::min(m_nBlankAfter, 0);
  for (int nColumn = 0; nColumn < nKeptColumns; ++nColumn) {
    gaiji.SetColumn(m_nBlankBefore + nColumn,
                    std::span(vectData).subspan(nColumn * m_nBytesPerColumn, m_nBytesPerColumn));
  }
  m_pPrinter->RegisterGaiji(gaiji);
}
