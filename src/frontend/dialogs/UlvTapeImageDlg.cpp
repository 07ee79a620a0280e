/*
 * Runs the cassette deck's dialog on two images that the caller owns and that are reached through
 * static pointers. DlgProc builds the controls, fills them through SetChildren and connects the
 * five buttons to a single handler, which picks the operation by control id. The operations act on
 * the images at once, so there is nothing to apply or undo when the dialog closes. Those that can
 * alter an image call SetChildren again to bring labels and buttons into line.
 */
#include "frontend/dialogs/UlvTapeImageDlg.h"

#include <optional>
#include <utility>

#include "frontend/dialogs/ImageName.h"
#include "toolkit/UlvFileDlg.h"
#include "toolkit/UlvUtility.h"

using NUlvResource::GetResStr;

namespace {

constexpr char kCaption[] = "Tape Image";

// The size is cast because %d expects an int, not a size_t.
std::string DescribeContent(const CTapeImage& tape) {
  return NUlvResource::FormatResStr("%dByte/%dBlock", static_cast<int>(tape.m_vectData.size()),
                                    tape.GetRealDataBlockCount());
}

// Minutes and seconds with hundredths: 90 seconds' worth of ticks is one whole minute with 30
// seconds left over, shown as "01:30.00".
std::string DescribeTime(int nTicks) {
  constexpr int kTicksPerMinute = 60 * CTapeImage::kTicksPerSecond;
  return NUlvUtility::FormatStr(
      "%02d:%05.2lf", nTicks / kTicksPerMinute,
      static_cast<double>(nTicks % kTicksPerMinute) / CTapeImage::kTicksPerSecond);
}

// No value means that the user backed out, which callers treat as nothing to do, not as an error.
std::optional<std::string> AskForFile(GtkWidget* hwndParent, bool bOpen, const char* pszTitle) {
  CUlvFileDlg dlg(hwndParent, bOpen, GetResStr(pszTitle),
                  GetResStr("Tape Image(t88, cmt)|*.t88;*.cmt||"), "t88");
  if (dlg.DoModal() != kIdOk) return std::nullopt;
  return dlg.GetFileName();
}

}  // namespace

int CUlvTapeImageDlg::DoModal() {
  // Recording does not keep the count of blocks up to date.
  m_ptimageSave->MakeBlockInfo();
  return ExecuteDialog(kDialogTapeImage, m_hwndParent, DlgProc);
}

bool CUlvTapeImageDlg::DlgProc(GtkWidget* hwndDialog, bool bInit, int nDialogID) {
  if (!bInit) return true;
  // The controls must exist before SetChildren and the loop below look them up by id.
  if (!BuildDialog(hwndDialog, nDialogID)) return false;
  SetChildren(hwndDialog);
  // A further button needs its id here and a case in OnClickedSignalImageOperate.
  for (const int nID : {kIdTapeOpen, kIdTapeRewind, kIdTapeForward, kIdTapeSave, kIdTapeErase}) {
    ConnectDlgItem(hwndDialog, nID, "clicked", OnClickedSignalImageOperate);
  }
  return true;
}

// Rebuilds every label and button state from the images, so callers need not know what their
// operation changed.
void CUlvTapeImageDlg::SetChildren(GtkWidget* hwndDialog) {
  const std::string& fstrPath = m_ptimageLoad->m_strFileName;
  const std::pair<int, std::string> aLabels[] = {
      {kIdTapeLoadPath, fstrPath.empty() ? GetResStr("<none>") : NImageName::ToGUI(fstrPath)},
      {kIdTapeLoadSize, DescribeContent(*m_ptimageLoad)},
      {kIdTapeLoadCounter, DescribeTime(m_ptimageLoad->GetCounterTick())},
      {kIdTapeSaveSize, DescribeContent(*m_ptimageSave)},
      {kIdTapeSaveLength, DescribeTime(m_ptimageSave->GetTotalTick())},
  };
  for (const auto& [nID, gstrText] : aLabels) {
    SetStaticText(GetDlgItem(hwndDialog, nID), gstrText);
  }
  // A tape without data cannot be wound, and below, one without data can be neither saved nor
  // erased.
  for (const int nID : {kIdTapeRewind, kIdTapeForward}) {
    EnableControl(GetDlgItem(hwndDialog, nID), !m_ptimageLoad->m_vectData.empty());
  }
  for (const int nID : {kIdTapeSave, kIdTapeErase}) {
    EnableControl(GetDlgItem(hwndDialog, nID), !m_ptimageSave->m_vectData.empty());
  }
}

// The dot is part of the extension compared, and case is ignored, so "GAME.CMT" counts. Any other
// extension, or none, sends the file to Load or Save instead.
bool CUlvTapeImageDlg::IsFileExtCMT(const std::string& fstrPath) {
  return NUlvUtility::StrCaseCmp(NUlvUtility::ConvFStoUTF8(NUlvUtility::GetFileExt(fstrPath)),
                                 ".cmt") == 0;
}

void CUlvTapeImageDlg::OnClickedSignalImageOperate(GtkWidget* hbtnClicked, GtkWidget* hwndDialog) {
  switch (GetDlgItemID(hwndDialog, hbtnClicked)) {
    case kIdTapeOpen:
      return OnLoadImageOpen(hwndDialog);
    case kIdTapeRewind:
      return OnLoadImageRew(hwndDialog);
    case kIdTapeForward:
      return OnLoadImageFwd(hwndDialog);
    case kIdTapeSave:
      return OnSaveImageSave(hwndDialog);
    case kIdTapeErase:
      return OnSaveImageErase(hwndDialog);
  }
}

void CUlvTapeImageDlg::OnLoadImageOpen(GtkWidget* hwndDialog) {
  const std::optional<std::string> fstrPath = AskForFile(hwndDialog, true, "Open Tape Image");
  if (!fstrPath) return;
  const int nResult =
      IsFileExtCMT(*fstrPath) ? m_ptimageLoad->LoadCMT(*fstrPath) : m_ptimageLoad->Load(*fstrPath);
  // A failure does not return early: the labels are refreshed either way and show whatever the
  // image holds by then.
  if (nResult != CTapeImage::kOk) {
    ShowResMessageBox(hwndDialog, kCaption, "An error occurred while reading.");
  }
  SetChildren(hwndDialog);
}

void CUlvTapeImageDlg::OnLoadImageRew(GtkWidget* hwndDialog) {
  m_ptimageLoad->CounterREW();
  SetChildren(hwndDialog);
}

void CUlvTapeImageDlg::OnLoadImageFwd(GtkWidget* hwndDialog) {
  m_ptimageLoad->CounterFWD();
  SetChildren(hwndDialog);
}

void CUlvTapeImageDlg::OnSaveImageSave(GtkWidget* hwndDialog) {
  const std::optional<std::string> fstrPath = AskForFile(hwndDialog, false, "Save Tape Image");
  if (!fstrPath) return;
  const int nResult =
      IsFileExtCMT(*fstrPath) ? m_ptimageSave->SaveCMT(*fstrPath) : m_ptimageSave->Save(*fstrPath);
  // The warning about a full tape follows only a successful write; the file is then complete as
  // far as the recording goes.
  if (nResult != CTapeImage::kOk) {
    ShowResMessageBox(hwndDialog, kCaption, "An error occurred while writing.");
  } else if (m_ptimageSave->IsFull()) {
    ShowResMessageBox(hwndDialog, kCaption, "The tape is full. Later data was not recorded.");
  }
}

void CUlvTapeImageDlg::OnSaveImageErase(GtkWidget* hwndDialog) {
  // Any answer but Yes keeps the data.
  if (ShowResMessageBox(hwndDialog, "Saved Data", "Erase saved data?", kButtonsYesNo) != kIdYes) {
    return;
  }
  m_ptimageSave->Erase();
  SetChildren(hwndDialog);
  // With the tape empty, SetChildren has disabled the Erase button that was just clicked, so the
  // focus moves to a control that still works.
  SetControlFocus(GetDlgItem(hwndDialog, kIdOk));
}
