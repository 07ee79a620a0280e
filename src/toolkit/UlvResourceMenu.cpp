/*
 * Describes the menu bar as one constant table in the form that GTK's item factory reads. Small
 * constexpr helpers fill the records, and GetMenuEntries hands out the array with its length. The
 * records carry command ids but no callback, so whoever creates the menu has to supply one, and
 * has to deal with the "%s" names and the "<RadioItem2>" type before GTK sees them. The order of
 * the rows is the order of the menu.
 */
#include <iterator>

#include "toolkit/UlvResource.h"

namespace NUlvResource {
namespace {

constexpr char kCheck[] = "<CheckItem>";
constexpr char kFirstRadio[] = "<RadioItem>";
constexpr char kNextRadio[] = "<RadioItem2>";

// GTK's record is not declared const, but GTK only reads the strings.
constexpr GtkItemFactoryEntry Item(const char* pszPath, unsigned nCommand,
                                   const char* pszType = nullptr,
                                   const char* pszAccelerator = nullptr) {
  // The record takes the accelerator before the type, the reverse of the parameters. A null type
  // means a plain item to GTK, so a row such as Disk Image passes nullptr for it to reach the
  // accelerator.
  return {const_cast<char*>(pszPath),
          const_cast<char*>(pszAccelerator),
          nullptr,
          nCommand,
          const_cast<char*>(pszType),
          nullptr};
}

// A branch opens a submenu and starts nothing itself, so its command is 0, which is not the id of
// a menu command.
constexpr GtkItemFactoryEntry Branch(const char* pszPath) { return Item(pszPath, 0, "<Branch>"); }

constexpr GtkItemFactoryEntry Separator(const char* pszPath) {
  return Item(pszPath, 0, "<Separator>");
}

// An underscore marks the letter that selects the item by keyboard and is not part of the path:
// the row "/System/B_ASIC Mode" opens the branch whose items begin with "/System/BASIC Mode/", so
// both must be renamed together. Radio groups depend on the order and run on across a separator:
// the N80 modes still belong to the N-BASIC row, and the 4MHz row starts the next group. In the
// device rows the digit matches the id, so "%s(_3)" goes with kMenuParallelFirst + 3.
constexpr GtkItemFactoryEntry aifeMenu[] = {
    Branch("/_System"),
    Item("/System/_Reset", kMenuReset),
    Separator("/System/---"),
    Branch("/System/B_ASIC Mode"),
    Item("/System/BASIC Mode/_N-BASIC Mode", kMenuBasicN, kFirstRadio),
    Item("/System/BASIC Mode/N88-BASIC V_1-S Mode", kMenuBasicV1S, kNextRadio),
    Item("/System/BASIC Mode/N88-BASIC V1-_H Mode", kMenuBasicV1H, kNextRadio),
    Item("/System/BASIC Mode/N88-BASIC V_2 Mode", kMenuBasicV2, kNextRadio),
    Separator("/System/BASIC Mode/---"),
    Item("/System/BASIC Mode/N_80-BASIC V1 Mode", kMenuBasicN80V1, kNextRadio),
    Item("/System/BASIC Mode/N8_0-BASIC V2 Mode", kMenuBasicN80V2, kNextRadio),
    Branch("/System/_Clock"),
    Item("/System/Clock/_4MHz Mode", kMenuClock4MHz, kFirstRadio),
    Item("/System/Clock/_8MHz Mode", kMenuClock8MHz, kNextRadio),
    Item("/System/_Boost Mode", kMenuBoost, kCheck, "<Alt>B"),
    Separator("/System/---"),
    Branch("/System/C_lipboard"),
    Item("/System/Clipboard/Export Screenshot : XWD(_C)", kMenuScreenshot),
    Item("/System/Clipboard/Copy : _Text", kMenuCopyText),
    Item("/System/Clipboard/_Paste : Text", kMenuPasteText),
    Separator("/System/---"),
    Item("/System/_Environment Settings...", kMenuEnvSet),
    Branch("/System/_Parallel Port"),
    Item("/System/Parallel Port/_Device Settings...", kMenuParallelSettings),
    Separator("/System/Parallel Port/---"),
    Item("/System/Parallel Port/%s(_0)", kMenuParallelFirst, kFirstRadio),
    Item("/System/Parallel Port/%s(_1)", kMenuParallelFirst + 1, kNextRadio),
    Item("/System/Parallel Port/%s(_2)", kMenuParallelFirst + 2, kNextRadio),
    Item("/System/Parallel Port/%s(_3)", kMenuParallelFirst + 3, kNextRadio),
    Item("/System/Parallel Port/%s(_4)", kMenuParallelFirst + 4, kNextRadio),
    Item("/System/Parallel Port/%s(_5)", kMenuParallelFirst + 5, kNextRadio),
    Item("/System/Parallel Port/%s(_6)", kMenuParallelFirst + 6, kNextRadio),
    Item("/System/Parallel Port/%s(_7)", kMenuParallelFirst + 7, kNextRadio),
    Item("/System/Parallel Port/%s(_8)", kMenuParallelFirst + 8, kNextRadio),
    Item("/System/Parallel Port/%s(_9)", kMenuParallelFirst + 9, kNextRadio),
    Separator("/System/---"),
    Item("/System/E_xit Ulvane", kMenuExit),

    Branch("/_Image"),
    Item("/Image/_Disk Image...", kMenuDiskImage, nullptr, "<Alt>D"),
    Item("/Image/_Tape Image...", kMenuTapeImage, nullptr, "<Alt>T"),
    Item("/Image/_Memory Image...", kMenuMemoryImage, nullptr, "<Alt>M"),

    Branch("/Debu_g"),
    Item("/Debug/Main CPU Debug(_1)", kMenuDebugMain, kCheck),
    Item("/Debug/Sub CPU Debug(_2)", kMenuDebugSub, kCheck),
    Separator("/Debug/---"),
    Item("/Debug/Execute Debu_g", kMenuDebugExecute, kCheck, "<Alt>F5"),
    Separator("/Debug/---"),
    Item("/Debug/Execute _Step", kMenuDebugStep, nullptr, "<Alt>F10"),
    Item("/Debug/Execute _Trace", kMenuDebugTrace, nullptr, "<Alt>F11"),
    Item("/Debug/Execute Ste_p2", kMenuDebugStep2, nullptr, "<Alt>F12"),
    Separator("/Debug/---"),
    Item("/Debug/Record Execution L_og", kMenuDebugLog, kCheck),
    Item("/Debug/Export RAM(_W)...", kMenuDebugWriteRam),
    Separator("/Debug/---"),
    Item("/Debug/Disassemb_le...", kMenuDebugDisAssemble),
    Item("/Debug/_Dump...", kMenuDebugDump),
    Item("/Debug/_Breakpoint Settings...", kMenuDebugBreakPoint),

    Branch("/_Help"),
    Item("/Help/_About...", kMenuAbout),
};

}  // namespace

const GtkItemFactoryEntry* GetMenuEntries(int& nCount) {
  // Branches and separators count as rows too. The array is static, so the pointer stays good and
  // is not the caller's to free.
  nCount = std::ssize(aifeMenu);
  return aifeMenu;
}

}  // namespace NUlvResource
