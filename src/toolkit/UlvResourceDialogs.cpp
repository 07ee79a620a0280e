// The layout of every dialog. A row is: kind, text, mask, id, layout, options; UlvDialogBuild.cpp
// explains them. Labels without a text are spacers.

#include <array>
#include <span>
#include <utility>

#include "toolkit/UlvResource.h"

namespace NUlvResource {
namespace {

// The tables below copy these two rows, so a change here reaches the dialogs that use them, but
// not the message box, whose buttons carry masks of their own.
constexpr SDialogEntry kOkButton = {" Button", "OK", 0, kIdOk, {}, "fd"};
constexpr SDialogEntry kCancelButton = {" Button", "Cancel", 0, kIdCancel, {}, "f"};

// The choice of buttons is the build mask. With kButtonsYesNo, 0xC, the rows of Yes (0x4) and No
// (0x8) are built and those of OK (0x1) and Cancel (0x2) are left out; the rows with mask 0 come
// every time. There is no caption row, so a title has to come from elsewhere.
constexpr SDialogEntry adeMessageBox[] = {
    {" Button", "OK", kButtonOk, kIdOk, {}, "fd"},
    {" Button", "Yes", kButtonYes, kIdYes, {}, "f"},
    {" Button", "No", kButtonNo, kIdNo, {}, "f"},
    {" Button", "Cancel", kButtonCancel, kIdCancel, {}, "f"},
    {"VBox", {}, 0, 0, "b1"},
    {" Label", {}, 0, 0, "s50,1"},
    {" Label", "", 0, kIdMessageText},
    {" Label", {}, 0, 0, "s50,1"},
};

// The text of kIdVersionText stops before the number, which this table does not supply, so whoever
// shows the dialog has to complete the label, found by its id.
constexpr SDialogEntry adeVersion[] = {
    {"Caption", "Version Information"},
    kOkButton,
    {"+*VBox", {}, 0, 0, "b1"},
    {" Label", {}, 0, 0, "s50,1"},
    {" Label", "Ulvane Ver. ", 0, kIdVersionText},
    {" Label", "© The Ulvane developers"},
    {" Label", {}, 0, 0, "s50,1"},
};

// This is just the frame. The three boxes with ids are empty here and stand for the pages, whose
// controls have tables of their own under kDialogEnvGeneral, kDialogEnvDisplay and
// kDialogEnvInput. OK and Cancel serve the whole notebook, so the pages do not repeat them.
constexpr SDialogEntry adeEnvSet[] = {
    {"Caption", "Environment Settings"},
    kOkButton,
    kCancelButton,
    {"+*NoteBook", {}, 0, 0, "b1"},
    {"NoteTag", "General"},
    {" HBox", {}, 0, kIdEnvPageGeneral, "b1"},
    {"NoteTag", "Display"},
    {" HBox", {}, 0, kIdEnvPageDisplay, "b1"},
    {"NoteTag", "Input"},
    {" HBox", {}, 0, kIdEnvPageInput, "b1"},
};

// A page begins at its HBox, without a caption or a closing button, since it is part of the
// notebook and not a window. The two VBox rows one level down are its columns: language, limiter
// and drives in the first, CRT and the remaining switches in the second.
constexpr SDialogEntry adeEnvGeneral[] = {
    {"HBox"},
    {" VBox"},
    {"  HBox"},
    {"   Label", "UI Language"},
    {"  Combo", {}, 0, kIdEnvLanguage, {}, "e0"},
    {"  HBox"},
    {"   Label", "Boost Limiter"},
    {"  Combo", {}, 0, kIdEnvBoostLimiter, {}, "e0"},
    {"  Frame", "Disk Drives"},
    {"   VBox", {}, 0, 0, "b1"},
    {"    RadioButton", "1 Drive", 0, kIdEnvDrives1},
    {"    RadioButton", "2 Drives", 0, kIdEnvDrives2},
    {"    RadioButton", "3 Drives", 0, kIdEnvDrives3},
    {"    RadioButton", "4 Drives", 0, kIdEnvDrives4},
    {" VBox"},
    {"  Frame", "CRT"},
    {"   VBox", {}, 0, 0, "b1"},
    {"    RadioButton", "24KHz", 0, kIdEnvCrt24KHz},
    {"    RadioButton", "15KHz", 0, kIdEnvCrt15KHz},
    {"  Frame", "Other"},
    {"   VBox", {}, 0, 0, "b1"},
    {"    CheckButton", "Wait", 0, kIdEnvWaitEmulation},
    {"    CheckButton", "Older Compatibility", 0, kIdEnvOldCompatible},
    {"    CheckButton", "PCG-8800", 0, kIdEnvPcg},
    {"    CheckButton", "International Mode", 0, kIdEnvOptionFont},
};

// The Combo is indented one blank less than the Label before it: the Label is inside the HBox,
// while the Combo is that box's sibling and so comes after it in the VBox. One blank more would
// put it into the box with its label.
constexpr SDialogEntry adeEnvDisplay[] = {
    {"HBox"},
    {" VBox"},
    {"  HBox"},
    {"   Label", "Frame Rate"},
    {"  Combo", {}, 0, kIdEnvFrameRate, {}, "e0"},
    {"  Frame", "Interlace"},
    {"   VBox", {}, 0, 0, "b1"},
    {"    RadioButton", "ON", 0, kIdEnvInterlaceOn},
    {"    RadioButton", "OFF", 0, kIdEnvInterlaceOff},
};

// This page must stay a table apart from the other two. kIdEnvDirectInputOn has the number of
// kIdEnvInterlaceOff, 1042, and the next two ids repeat those of the CRT buttons, 1043 and 1044.
// In one common table a search by id could not tell them apart.
constexpr SDialogEntry adeEnvInput[] = {
    {"HBox"},
    {" VBox"},
    {"  Frame", "XQueryKeymap"},
    {"   VBox", {}, 0, 0, "b1"},
    {"    RadioButton", "Use", 0, kIdEnvDirectInputOn},
    {"    RadioButton", "Don't Use", 0, kIdEnvDirectInputOff},
    {"  Frame", "IM"},
    {"   VBox", {}, 0, 0, "b1"},
    {"    RadioButton", "Enable", 0, kIdEnvIMEnable},
    {"    RadioButton", "Disable", 0, kIdEnvIMDisable},
};

// The controls of drive 1 are built every time, while those of drives 2 to 4 depend on one bit for
// each drive. For two drives the build mask is 0x1, for four it is 0x1 | 0x2 | 0x4 = 0x7. The HBox
// around a drive's label carries the same mask as its contents, so that box and contents come and
// go together. The VBox cells have no mask, so the grid of two by two is built even when some
// cells stay empty.
constexpr SDialogEntry adeDiskImage[] = {
    {"Caption", "Disk Image"},
    kOkButton,
    {"+*VBox", {}, 0, 0, "b1"},
    {" +*Frame", "Disk Image File"},
    {"  VBox", {}, 0, 0, "b1"},
    {"   HBox"},
    {"    Label", "File"},
    {"   +*HBox"},
    {"    +*ScrolledWindow", {}, 0, 0, "s64,1", "p0,1"},
    {"     List", {}, 0, kIdDiskFileList, {}, "m"},
    {"    VBox"},
    {"     Button", "Add", 0, kIdDiskAdd},
    {"     Button", "Remove", 0, kIdDiskRemove},
    {"     Button", "Remove All", 0, kIdDiskRemoveAll},
    {" Frame", "Disk Drive"},
    {"   VBox", {}, 0, 0, "b1"},
    {"    +*HBox", {}, 0, 0, {}, "h1"},
    {"     +*VBox"},
    {"      HBox"},
    {"       Label", "Drive 1"},
    {"       -CheckButton", "P", 0, kIdDiskProtect},
    {"      +*Combo", {}, 0, kIdDiskDrive, {}, "e0"},
    {"     +*VBox"},
    {"      HBox", {}, kMaskDrive2},
    {"       Label", "Drive 2", kMaskDrive2},
    {"       -CheckButton", "P", kMaskDrive2, kIdDiskProtect + 1},
    {"      +*Combo", {}, kMaskDrive2, kIdDiskDrive + 1, {}, "e0"},
    {"    +*HBox", {}, 0, 0, {}, "h1"},
    {"     +*VBox"},
    {"      HBox", {}, kMaskDrive3},
    {"       Label", "Drive 3", kMaskDrive3},
    {"       -CheckButton", "P", kMaskDrive3, kIdDiskProtect + 2},
    {"      +*Combo", {}, kMaskDrive3, kIdDiskDrive + 2, {}, "e0"},
    {"     +*VBox"},
    {"      HBox", {}, kMaskDrive4},
    {"       Label", "Drive 4", kMaskDrive4},
    {"       -CheckButton", "P", kMaskDrive4, kIdDiskProtect + 3},
    {"      +*Combo", {}, kMaskDrive4, kIdDiskDrive + 3, {}, "e0"},
};

// Loading and saving have a frame each, with their own buttons and their own size label,
// kIdTapeLoadSize and kIdTapeSaveSize, so code that refreshes the dialog has to fill both. The <<
// and >> buttons are children of an HBox that follows Open, and thus share one line.
constexpr SDialogEntry adeTapeImage[] = {
    {"Caption", "Tape Image"},
    kOkButton,
    {"VBox", {}, 0, 0, "b1"},
    {" +*Frame", "Image for Loading"},
    {"  VBox", {}, 0, 0, "b1"},
    {"   +*Frame"},
    {"    Label", "", 0, kIdTapeLoadPath},
    {"   Label", {}, 0, 0, "s60,0"},
    {"   +*HBox"},
    {"    +*VBox"},
    {"     +*Label", "", 0, kIdTapeLoadSize},
    {"     +*Label", "", 0, kIdTapeLoadCounter},
    {"    -VBox"},
    {"     Button", "Open", 0, kIdTapeOpen},
    {"     HBox"},
    {"      +*Button", "<<", 0, kIdTapeRewind},
    {"      +*Button", ">>", 0, kIdTapeForward},
    {"     Label", {}, 0, 0, "s15,0"},
    {" +*Frame", "Image for Saving"},
    {"  HBox", {}, 0, 0, "b1"},
    {"   +*VBox"},
    {"    +*Label", "", 0, kIdTapeSaveSize},
    {"    +*Label", "", 0, kIdTapeSaveLength},
    {"   -VBox"},
    {"    Button", "Save", 0, kIdTapeSave},
    {"    Button", "Erase", 0, kIdTapeErase},
    {"    Label", {}, 0, 0, "s15,0"},
};

// The memory warning has mask 0 and is built with the dialog every time, so showing it just when
// it applies is up to the code that finds kIdPrinterMemoryFull. The page count includes its slash,
// "/1", so an update has to write the slash as well, for example "/12". The scroller and the
// container inside it both have ids because the preview is not described by this table.
constexpr SDialogEntry adePrinter[] = {
    {"Caption", "Printer Settings"},
    kOkButton,
    {"+*HBox", {}, 0, 0, "b1"},
    {" VBox", {}, 0, 0, "b1"},
    {"  HBox"},
    {"   Label", "Printer Name"},
    {"  HBox"},
    {"   Label", "", 0, kIdPrinterName},
    {"  HBox"},
    {"   Label", "Paper Size"},
    {"  Combo", {}, 0, kIdPaperList, {}, "e0"},
    {"  HBox"},
    {"   CheckButton", "Centering", 0, kIdPaperCentering},
    {"  HBox"},
    {"   Label", "Page Number"},
    {"  HBox"},
    {"   +*SpinButton", {}, 0, kIdPrinterPage},
    {"   +*HBox"},
    {"    Label", "/1", 0, kIdPrinterPageCount},
    {"  HBox"},
    {"   VBox"},
    {"    Button", "Write", 0, kIdPrinterWrite},
    {"    Button", "Delete Paper", 0, kIdPrinterDelete},
    {"    Button", "Feed Paper", 0, kIdPrinterFeed},
    {"    Button", "Reset", 0, kIdPrinterReset},
    {" +*VBox", {}, 0, 0, "b1"},
    {"  HBox"},
    {"   Label", "Preview"},
    {"  Label", "The printer's memory is full. Later output was not printed.", 0,
     kIdPrinterMemoryFull},
    {"  +*ScrolledWindow", {}, 0, kIdPreviewScroller, "s64,64"},
    {"   Alignment", {}, 0, kIdPreviewContainer},
};

// The radio buttons of this choice lie in separate HBox rows. The first has the option "l" and the
// later one "t", a pattern that the feed table repeats with three buttons, so a further choice
// here would take "t" too.
constexpr SDialogEntry adePrinterPaperDel[] = {
    {"Caption", "Printer Settings : Delete Paper"},
    kOkButton,
    kCancelButton,
    {"+*VBox", {}, 0, 0, "b1"},
    {" Frame", "Target"},
    {"  VBox"},
    {"   HBox", {}, 0, 0, {}, "h1"},
    {"    +*RadioButton", "Specified Page", 0, kIdDeleteOnePage, {}, "l"},
    {"    -+*SpinButton", {}, 0, kIdDeletePageNo},
    {"   HBox"},
    {"    +*RadioButton", "All Pages", 0, kIdDeleteAllPages, {}, "t"},
};

// Lines and points have a count each, in separate spin buttons, while Page has none: that choice
// carries no number.
constexpr SDialogEntry adePrinterPaperFeed[] = {
    {"Caption", "Printer Settings : Feed Paper"},
    kOkButton,
    kCancelButton,
    {"+*VBox", {}, 0, 0, "b1"},
    {" Frame", "Unit"},
    {"  VBox"},
    {"   HBox"},
    {"    +*RadioButton", "Page", 0, kIdFeedByPage, {}, "l"},
    {"   HBox", {}, 0, 0, {}, "h1"},
    {"    +*RadioButton", "Line", 0, kIdFeedByLine, {}, "t"},
    {"    -+*SpinButton", {}, 0, kIdFeedLineCount},
    {"   HBox", {}, 0, 0, {}, "h1"},
    {"    +*RadioButton", "Point", 0, kIdFeedByPoint, {}, "t"},
    {"    -+*SpinButton", {}, 0, kIdFeedPointCount},
};

// The rows between the two radio buttons belong to the first choice, PDF: they sit in an HBox
// whose leading Label of two blanks indents them. Text Extraction has no settings of its own. A
// new PDF setting goes into the inner VBox, before the second radio button.
constexpr SDialogEntry adePrinterCopy[] = {
    {"Caption", "Printer Settings : Write"},
    kOkButton,
    kCancelButton,
    {"+*VBox", {}, 0, 0, "b1"},
    {" Frame", "Page Number"},
    {"  VBox", {}, 0, 0, "b1"},
    {"   HBox", {}, 0, 0, {}, "h1"},
    {"    +*SpinButton", {}, 0, kIdCopyPageNo},
    {"    +*Label", "  "},
    {" Frame", "Content"},
    {"  VBox", {}, 0, 0, "b1"},
    {"   RadioButton", "PDF", 0, kIdCopyPdf, {}, "l"},
    {"   HBox", {}, 0, 0, "b1"},
    {"    Label", "  "},
    {"    VBox"},
    {"     HBox"},
    {"      Label", "Zoom Rate"},
    {"     HBox"},
    {"      Combo", {}, 0, kIdCopyZoom, {}, "e0"},
    {"     CheckButton", "Border", 0, kIdCopyBorder},
    {"     CheckButton", "Sprocket Hole", 0, kIdCopySprocketHole},
    {"   RadioButton", "Text Extraction", 0, kIdCopyText, {}, "t"},
};

// There is no Cancel row. Changes are made with Add, Remove and Remove All, and OK is the one
// standard response in the table.
constexpr SDialogEntry adeBreakPoint[] = {
    {"Caption", "Breakpoint Settings"},
    kOkButton,
    {"+*VBox", {}, 0, 0, "b1"},
    {" Frame", "Position"},
    {"  HBox", {}, 0, 0, "b1"},
    {"   VBox"},
    {"    HBox"},
    {"     Label", "Address"},
    {"    Entry", {}, 0, kIdAddress},
    {"   VBox"},
    {"    -Button", "Add", 0, kIdBreakPointAdd},
    {" HBox"},
    {"  Label", "Breakpoint"},
    {" +*HBox"},
    {"  +*ScrolledWindow", {}, 0, 0, "s1,20", "p0,1"},
    {"   List", {}, 0, kIdBreakPointList, {}, "m"},
    {"  VBox"},
    {"   Button", "Remove", 0, kIdBreakPointRemove},
    {"   Button", "Remove All", 0, kIdBreakPointRemoveAll},
};

// An address and a count above a listing of memory.
constexpr auto ListingDialog(const char* pszCaption, const char* pszCount, int nCountID,
                             int nRefreshID, const char* pszListing, int nListingID) {
  // to_array counts the 21 rows itself and gives a std::array, which a function can return by
  // value, unlike a plain array. The rows copy pointers and not characters, so the three texts
  // passed in must outlast the table, as string literals do.
  return std::to_array<SDialogEntry>({
      {"Caption", pszCaption},
      kOkButton,
      {"+*VBox", {}, 0, 0, "b1"},
      {" Frame", "Range"},
      {"  HBox", {}, 0, 0, "b1"},
      {"   VBox"},
      {"    HBox"},
      {"     Label", "Address"},
      {"    Entry", {}, 0, kIdAddress},
      {"   VBox"},
      {"    HBox"},
      {"     Label", pszCount},
      {"    Entry", {}, 0, nCountID},
      {"   VBox"},
      {"    -Button", "Refresh", 0, nRefreshID},
      {"   Label", {}, 0, 0, "s10,1"},
      {" HBox"},
      {"  Label", pszListing},
      {" +*HBox", {}, 0, 0, {}, "s0"},
      {"  +*Text", {}, 0, nListingID, "s40,40", "ve1"},
      {"  VScrollBar", {}, 0, 0, {}, "a"},
  });
}

// kDialogs keeps spans into this table and the next, so both must be objects that last as long as
// the program; a span into a temporary result of ListingDialog would dangle.
constexpr auto adeDisAssemble =
    ListingDialog("Disassemble", "Lines", kIdDisAssembleCount, kIdDisAssembleRefresh,
                  "Disassembled List", kIdDisAssembleListing);

// The count and the listing have other ids than in the disassembly, 1027 and 1029 against 1024 and
// 1026, but the address is kIdAddress in both. Code for the address can be shared, while the rest
// has to know its dialog.
constexpr auto adeDump =
    ListingDialog("Dump", "Byte Count", kIdDumpCount, kIdDumpRefresh, "Dump List", kIdDumpListing);

// The two text VRAM rows depend on the build mask: 0x1 gives the fast one, 0x2 the slow one, 0x3
// both and 0 neither. The other check buttons are built every time.
constexpr SDialogEntry adeDebugWriteRam[] = {
    {"Caption", "Export RAM"},
    kOkButton,
    kCancelButton,
    {"VBox", {}, 0, 0, "b1"},
    {" Frame", "RAM"},
    {"  VBox", {}, 0, 0, "b1"},
    {"   CheckButton", "Main RAM0 : 0000H-7FFFH", 0, kIdWriteMainRam0},
    {"   CheckButton", "Main RAM1 : 8000H-FFFFH", 0, kIdWriteMainRam1},
    {"   CheckButton", "Fast Text VRAM", kMaskFastTVRam, kIdWriteFastTVRam},
    {"   CheckButton", "Slow Text VRAM", kMaskSlowTVRam, kIdWriteSlowTVRam},
    {"   CheckButton", "Graphic VRAM0", 0, kIdWriteGVRam0},
    {"   CheckButton", "Graphic VRAM1", 0, kIdWriteGVRam1},
    {"   CheckButton", "Graphic VRAM2", 0, kIdWriteGVRam2},
    {"   CheckButton", "Subsystem RAM", 0, kIdWriteSubRam},
    {"   CheckButton", "Expansion RAM0", 0, kIdWriteExRam0},
    {"   CheckButton", "Expansion RAM1[VAB]", 0, kIdWriteExRam1},
};

// A layout can be reached just through its row here. The ids must differ, since the search stops
// at the first match. The spans carry the lengths, so plain arrays and std::array tables of
// different sizes can stand in one list.
constexpr std::pair<int, std::span<const SDialogEntry>> kDialogs[] = {
    {kDialogMessageBox, adeMessageBox},
    {kDialogVersion, adeVersion},
    {kDialogEnvSet, adeEnvSet},
    {kDialogEnvGeneral, adeEnvGeneral},
    {kDialogEnvDisplay, adeEnvDisplay},
    {kDialogEnvInput, adeEnvInput},
    {kDialogDiskImage, adeDiskImage},
    {kDialogTapeImage, adeTapeImage},
    {kDialogPrinter, adePrinter},
    {kDialogPrinterPaperDel, adePrinterPaperDel},
    {kDialogPrinterPaperFeed, adePrinterPaperFeed},
    {kDialogPrinterCopy, adePrinterCopy},
    {kDialogBreakPoint, adeBreakPoint},
    {kDialogDisAssemble, adeDisAssemble},
    {kDialogDump, adeDump},
    {kDialogDebugWriteRam, adeDebugWriteRam},
};

}  // namespace

// kDialogNone, 0, has no row in kDialogs, so a window without a layout table ends in the null
// result with a count of 0.
const SDialogEntry* GetDialogEntries(int nDialogID, int& nCount) {
  for (const auto& [nID, adeRows] : kDialogs) {
    if (nID != nDialogID) continue;
    // This counts the rows before a mask is applied: the message box gives 8 even when one button
    // is wanted, and the reader of the table has to drop the rows that do not fit.
    nCount = std::ssize(adeRows);
    return adeRows.data();
  }
  nCount = 0;
  return nullptr;
}

}  // namespace NUlvResource
