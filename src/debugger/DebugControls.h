// What the debugger's dialogs have in common: an address field, and in two of them a count and a
// listing of memory. Captions are given in English.

#pragma once

#include <gtk/gtk.h>

#include <cstdint>
#include <optional>
#include <string>

#include "cpu/Z80Adapter.h"

namespace NDebugControls {

constexpr char kFontFamily[] = "Monospace";

// How the disassembly and dump dialogs differ.
struct SListing {
  int nCountID;
  int nListingID;
  int nDefaultCount;
  int nMaxCount;
  const char* pszAddressCaption;
  const char* pszCountCaption;
  std::string (*pList)(CZ80Adapter& z80, uint16_t wAddress, int nCount);
};

void SetAddress(GtkWidget* hwndDialog, uint16_t wAddress);
// If the field holds no address, the user is told so in a message box with this caption.
std::optional<uint16_t> GetAddress(GtkWidget* hwndDialog, const char* pszCaption);

// Sets the listing's font and fills the two fields.
void PrepareListing(GtkWidget* hwndDialog, const SListing& listing, uint16_t wAddress);
// Lists what the fields ask for, or reports the first that is wrong and keeps the old listing.
void RefreshListing(GtkWidget* hwndDialog, const SListing& listing, CZ80Adapter& z80);

}  // namespace NDebugControls
