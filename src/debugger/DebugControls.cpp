/*
 * Carries addresses and counts between the fields of a debugger dialog and the parsers and
 * formatters of NDebugText. A field is read as text, parsed, and either returned as a number or
 * refused with a message box that states the range. PrepareListing fills the fields with valid
 * values; RefreshListing reads them back and hands them to the listing function that SListing
 * supplies. No state is kept here: it is all in the widgets.
 */
#include "debugger/DebugControls.h"

#include "debugger/DebugText.h"
#include "toolkit/UlvDialog.h"

namespace {

constexpr int kKeepFontSize = 0;

// An empty field is read as address 0000h by ParseAddress, but refused by ParseCount, since 0 is
// below kMinCount.
std::string GetField(GtkWidget* hwndDialog, int nID) {
  std::string gstrText;
  CUlvDialog::GetEditBoxText(CUlvDialog::GetDlgItem(hwndDialog, nID), gstrText);
  return gstrText;
}

void SetField(GtkWidget* hwndDialog, int nID, const std::string& gstrText) {
  CUlvDialog::SetEditBoxText(CUlvDialog::GetDlgItem(hwndDialog, nID), gstrText);
}

// The caption is looked up here; the text has to come looked up and formatted already.
void Refuse(GtkWidget* hwndDialog, const char* pszCaption, const std::string& gstrText) {
  CUlvDialog::ShowMessageBox(hwndDialog, 0, kButtonOk, NUlvResource::GetResStr(pszCaption),
                             gstrText);
}

std::optional<int> GetCount(GtkWidget* hwndDialog, const NDebugControls::SListing& listing) {
  const std::optional<int> nCount =
      NDebugText::ParseCount(GetField(hwndDialog, listing.nCountID), listing.nMaxCount);
  if (!nCount) {
    Refuse(hwndDialog, listing.pszCountCaption,
           NUlvResource::FormatResStr("Please enter a number between %d-%d", NDebugText::kMinCount,
                                      listing.nMaxCount));
  }
  return nCount;
}

}  // namespace

void NDebugControls::SetAddress(GtkWidget* hwndDialog, uint16_t wAddress) {
  SetField(hwndDialog, kIdAddress, NDebugText::FormatAddress(wAddress));
}

std::optional<uint16_t> NDebugControls::GetAddress(GtkWidget* hwndDialog, const char* pszCaption) {
  const std::optional<uint16_t> wAddress =
      NDebugText::ParseAddress(GetField(hwndDialog, kIdAddress));
  // Tests whether there is a value, not whether it is zero: 0000h is a valid address.
  if (!wAddress) {
    Refuse(hwndDialog, pszCaption,
           NUlvResource::FormatResStr("Please enter a hexadecimal number between %04XH-%04XH", 0,
                                      NDebugText::kMaxAddress));
  }
  return wAddress;
}

void NDebugControls::PrepareListing(GtkWidget* hwndDialog, const SListing& listing,
                                    uint16_t wAddress) {
  CUlvDialog::SetControlFont(CUlvDialog::GetDlgItem(hwndDialog, listing.nListingID), kFontFamily,
                             kKeepFontSize);
  SetAddress(hwndDialog, wAddress);
  SetField(hwndDialog, listing.nCountID, std::to_string(listing.nDefaultCount));
}

void NDebugControls::RefreshListing(GtkWidget* hwndDialog, const SListing& listing,
                                    CZ80Adapter& z80) {
  GtkWidget* hwndListing = CUlvDialog::GetDlgItem(hwndDialog, listing.nListingID);
  if (!hwndListing) return;
  const std::optional<uint16_t> wAddress = GetAddress(hwndDialog, listing.pszAddressCaption);
  if (!wAddress) return;
  // Read only once the address is accepted, so that two wrong fields bring up one message box and
  // not two.
  const std::optional<int> nCount = GetCount(hwndDialog, listing);
  if (!nCount) return;
  const std::string gstrText = listing.pList(z80, *wAddress, *nCount);
  // GTK takes the length in bytes, not in characters. The old text goes only now, when the new one
  // is complete.
  gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(hwndListing)), gstrText.data(),
                           std::ssize(gstrText));
}
