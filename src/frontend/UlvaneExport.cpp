#include <algorithm>
#include <span>
#include <utility>

#include "frontend/UlvXwd.h"
#include "frontend/Ulvane.h"
#include "toolkit/UlvUtility.h"

namespace {

// A cell's character in Shift_JIS; empty for a blank and for whatever is not text.
std::string ReadCell(int nCell) {
  constexpr uint8_t kFirstKatakana = 0xA1;
  constexpr uint8_t kLastKatakana = 0xDF;
  const int nPane = CUlvScreenDrawer::m_nCurPane;
  if (CUlvScreenDrawer::m_abtTextAttr[nPane][nCell] & CUlvScreenDrawer::kAttrSemigraphic) return "";

  const uint8_t btCode = CUlvScreenDrawer::m_abtTextChar[nPane][nCell];
  if (btCode >= '!' && btCode <= '~') return {static_cast<char>(btCode)};
  if (btCode < kFirstKatakana || btCode > kLastKatakana) return "";
  const unsigned nWide = NUlvUtility::JIS2SJIS(NUlvUtility::JISHan2Zen(btCode));
  return {static_cast<char>(nWide >> 8), static_cast<char>(nWide)};
}

std::string ReadScreenText() {
  const int nRows = CUlvScreenDrawer::GetVisibleRows();
  const int nStep = CPC88Crtc::m_bWidth80 ? 1 : 2;
  std::string strText;
  for (int nRow = 0; nRow < nRows; ++nRow) {
    int nBlanks = 0;
    for (int nColumn = 0; nColumn < CUlvScreenDrawer::kTextColumns; nColumn += nStep) {
      const std::string strChar = ReadCell(nRow * CUlvScreenDrawer::kTextColumns + nColumn);
      if (strChar.empty()) {
        ++nBlanks;
      } else {
        strText.append(std::exchange(nBlanks, 0), ' ').append(strChar);
      }
    }
    // A full row is taken for a long line that goes on in the next.
    if (nBlanks > 0 || nRow == nRows - 1) strText += '\n';
  }
  return strText;
}

std::vector<uint8_t> EncodeScreen() {
  constexpr int kWidth = CUlvScreenDrawer::kWidth;
  constexpr int kHeight = CUlvScreenDrawer::kHeight;
  if (!CUlvScreenDrawer::IsVABShown()) {
    return NUlvXwd::EncodeIndexed(
        kWidth, kHeight, {CUlvScreenDrawer::m_pbtScreenDataBits.get(), CUlvScreenDrawer::kPixels},
        CUlvScreenDrawer::m_aColorTable);
  }
  // The board may have been switched on since the last frame.
  if (!CUlvScreenDrawer::m_pbtScreenDataBits2 && !CUlvScreenDrawer::DrawScreenVAB()) return {};
  return NUlvXwd::EncodeRgb(
      kWidth, kHeight,
      {CUlvScreenDrawer::m_pbtScreenDataBits2.get(), CUlvScreenDrawer::kRgbBitmapSize});
}

// The nIndex-th piece of nSize bytes.
std::span<const uint8_t> Slice(std::span<const uint8_t> abtMemory, size_t nIndex, size_t nSize) {
  return abtMemory.subspan(nIndex * nSize, nSize);
}

}  // namespace

bool CUlvane::DoClipboardCopyBitmap() {
  const std::vector<uint8_t> vectFile = EncodeScreen();
  return !vectFile.empty() && NFile::Replace(m_fstrWriteFileName, vectFile) == NFile::EResult::kOk;
}

bool CUlvane::DoClipboardCopyText() {
  const std::string strText = NUlvUtility::ConvSJIStoUTF8(ReadScreenText());
  GtkClipboard* pClipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
  gtk_clipboard_set_text(pClipboard, strText.c_str(), strText.size());
  gtk_clipboard_store(pClipboard);
  return true;
}

bool CUlvane::WriteRam(bool bMainRam0, bool bMainRam1, bool bFastTVRam, bool bSlowTVRam,
                       bool bGVRam0, bool bGVRam1, bool bGVRam2, bool bSubRam, bool bExRam0,
                       bool bExRam1) {
  using CMain = CPC88Z80Main;
  constexpr size_t kHalfSize = CMain::m_abtMainRam.size() / 2;
  constexpr size_t kTVRamSize = CMain::m_abtFastTVRam.size();

  // The upper half is written as the CPU sees it, so of the two text VRAMs only the one that is
  // missing from it has a file of its own.
  const bool bFastInUse = CMain::m_bFastTVRamUse;
  std::vector<uint8_t> vectUpper(CMain::m_abtMainRam.begin() + kHalfSize,
                                 CMain::m_abtMainRam.end());
  if (bFastInUse) std::ranges::copy(CMain::m_abtFastTVRam, vectUpper.end() - kTVRamSize);

  const struct SRamFile {
    bool bWanted;
    const char* pszName;
    std::span<const uint8_t> abtData;
  } aFiles[] = {
      {bMainRam0, "main0.ram", Slice(CMain::m_abtMainRam, 0, kHalfSize)},
      {bMainRam1, "main1.ram", vectUpper},
      {bFastTVRam && !bFastInUse, "fast_tv.ram", CMain::m_abtFastTVRam},
      {bSlowTVRam && bFastInUse, "slow_tv.ram", std::span(CMain::m_abtMainRam).last(kTVRamSize)},
      {bGVRam0, "gv0.ram", Slice(CMain::m_abtGVRam, 0, CMain::kPlaneSize)},
      {bGVRam1, "gv1.ram", Slice(CMain::m_abtGVRam, 1, CMain::kPlaneSize)},
      {bGVRam2, "gv2.ram", Slice(CMain::m_abtGVRam, 2, CMain::kPlaneSize)},
      {bSubRam && !CMain::m_bSubSystemDisable, "sub.ram", CPC88Z80Sub::m_abtSubRam},
      {bExRam0, "ex0.ram", Slice(CMain::m_abtExRam, 0, CMain::kExRamCardSize)},
      {bExRam1, "ex1.ram", Slice(CMain::m_abtExRam, 1, CMain::kExRamCardSize)},
  };
  bool bAllWritten = true;
  for (const SRamFile& file : aFiles) {
    if (!file.bWanted) continue;
    bAllWritten &=
        NFile::Replace(m_fstrModuleDir + file.pszName, file.abtData) == NFile::EResult::kOk;
  }
  return bAllWritten;
}
