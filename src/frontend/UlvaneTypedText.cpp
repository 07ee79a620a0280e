// Types text into the machine, one key stroke after another, as a slow and careful typist would.

#include <string_view>

#include "frontend/KeyMatrix.h"
#include "frontend/Ulvane.h"
#include "toolkit/UlvUtility.h"

namespace {

// A stroke is a key of the machine in the low byte, and these.
constexpr uint16_t kStrokeShift = 0x0100;
constexpr uint16_t kStrokeKana = 0x1000;
// Stands in the queue for as long as the Escape that emptied it is held.
constexpr uint16_t kStrokeCancel = 0xFFFF;

// Each stroke begins with only SHIFT and KANA down, which also parts two equal characters.
constexpr int kKeyDownMs = 150;
constexpr int kStrokeMs = 200;

// JIS X 0201.
constexpr unsigned kFirstAscii = 0x20;
constexpr unsigned kLastAscii = 0x7E;
constexpr unsigned kFirstKana = 0xA1;
constexpr unsigned kLastShiftedKana = 0xAF;  // punctuation and the small kana come first
constexpr unsigned kVoicedMark = 0xDE;
constexpr unsigned kSemiVoicedMark = 0xDF;
constexpr unsigned kLastKana = 0xDF;
constexpr std::string_view kShiftedSigns = "!\"#$%&'()*+<=>?_`{|}~";

// The character table holds ASCII, then the kana, then two control characters.
constexpr unsigned kKanaEntryOffset = 0x40;
constexpr int kEntryNewLine = 160;
constexpr int kEntryTab = 161;
constexpr int kNoEntry = -1;

int GetEntry(unsigned nCode) {
  if (nCode >= kFirstAscii && nCode <= kLastAscii) return nCode - kFirstAscii;
  if (nCode >= kFirstKana && nCode <= kLastKana) return nCode - kKanaEntryOffset;
  if (nCode == '\n') return kEntryNewLine;
  return nCode == '\t' ? kEntryTab : kNoEntry;
}

// One character's half-width code followed by that of its mark, if it has one.
std::vector<unsigned> ToHalfWidth(const std::string& strChar) {
  const std::string strSjis = NUlvUtility::ConvUTF8toSJIS(strChar);
  const uint8_t btFirst = strSjis[0];
  if (strSjis.size() == 1) return {btFirst};
  if (strSjis.size() != 2 || !NUlvUtility::IsSJISLeadByte(btFirst)) return {};

  bool bVoiced = false;
  bool bSemiVoiced = false;
  const unsigned nJis = NUlvUtility::SJIS2JIS(btFirst << 8 | static_cast<uint8_t>(strSjis[1]));
  std::vector<unsigned> vectCode = {NUlvUtility::JISZen2Han(nJis, &bVoiced, &bSemiVoiced)};
  if (bVoiced) vectCode.push_back(kVoicedMark);
  if (bSemiVoiced) vectCode.push_back(kSemiVoicedMark);
  return vectCode;
}

}  // namespace

const CUlvane::CharTable CUlvane::m_awIMECharTable = [] {
  CharTable awTable{};
  for (char cCode = kFirstAscii; cCode <= static_cast<char>(kLastAscii); ++cCode) {
    const bool bShift = g_ascii_isupper(cCode) || kShiftedSigns.find(cCode) != std::string::npos;
    awTable[GetEntry(cCode)] = NKeyMatrix::FindKey(cCode) | (bShift ? kStrokeShift : 0);
  }
  for (unsigned nCode = kFirstKana; nCode <= kLastKana; ++nCode) {
    awTable[GetEntry(nCode)] = NKeyMatrix::FindKey(NKeyMatrix::kKanaSymbolBase + nCode) |
                               kStrokeKana | (nCode <= kLastShiftedKana ? kStrokeShift : 0);
  }
  awTable[kEntryNewLine] = NKeyMatrix::kKeyReturn;
  awTable[kEntryTab] = NKeyMatrix::kKeyTab;
  return awTable;
}();

void CUlvane::AddIMEChar(const std::string& gstrText) {
  // Converted one by one, so that a character which Shift_JIS lacks costs only itself.
  const std::string strText = NUlvUtility::ConvGUItoUTF8(gstrText);
  for (const char* pszChar = strText.c_str(); *pszChar != '\0';) {
    const char* pszNext = g_utf8_find_next_char(pszChar, nullptr);
    for (const unsigned nCode : ToHalfWidth({pszChar, pszNext})) {
      const int nEntry = GetEntry(nCode);
      if (nEntry != kNoEntry) m_queueIMEChar.push_back(m_awIMECharTable[nEntry]);
    }
    pszChar = pszNext;
  }
}

void CUlvane::StepTypedText() {
  if (m_queueIMEChar.empty()) return CUlvFrame::UpdateAllKeyMatrics();

  NKeyMatrix::Matrix& abtMatrix = CPC88Z80Main::m_abtKeyMatrics;
  abtMatrix = NKeyMatrix::MakeReleased();
  const uint16_t wStroke = m_queueIMEChar.front();
  if (CUlvFrame::IsPressedESC()) {
    if (wStroke != kStrokeCancel) m_queueIMEChar = {kStrokeCancel};
    return;
  }

  if (wStroke != kStrokeCancel) {
    if (wStroke & kStrokeShift) NKeyMatrix::Press(abtMatrix, NKeyMatrix::kKeyShift);
    if (wStroke & kStrokeKana) NKeyMatrix::Press(abtMatrix, NKeyMatrix::kKeyKana);
    if (m_nIMECharWait >= kKeyDownMs) {
      NKeyMatrix::Press(abtMatrix, static_cast<NKeyMatrix::Key>(wStroke));
    }
    m_nIMECharWait += kSliceMs;
    if (m_nIMECharWait < kStrokeMs) return;
  }
  m_nIMECharWait = 0;
  m_queueIMEChar.pop_front();
}

bool CUlvane::DoClipboardPasteText() {
  gtk_clipboard_request_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), OnReceivedClipboardText,
                             nullptr);
  return true;
}

void CUlvane::OnReceivedClipboardText(GtkClipboard*, const gchar* pgszText, gpointer) {
  if (pgszText) AddIMEChar(pgszText);
}
