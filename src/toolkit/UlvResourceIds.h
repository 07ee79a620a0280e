// The numbers of the menu commands, the dialogs and the dialogs' controls.

#pragma once

#include <gtk/gtk.h>

// System menu
constexpr unsigned kMenuReset = 40002;
// The six modes are not numbered in one run, and other commands lie between them: kMenuBasicV1S is
// 40004, kMenuBasicV1H 40018. Test for a mode by its constants, not by a range.
constexpr unsigned kMenuBasicN = 40003;
constexpr unsigned kMenuBasicV1S = 40004;
constexpr unsigned kMenuBasicV1H = 40018;
constexpr unsigned kMenuBasicV2 = 40016;
constexpr unsigned kMenuBasicN80V1 = 40043;
constexpr unsigned kMenuBasicN80V2 = 40044;
constexpr unsigned kMenuClock4MHz = 40023;
constexpr unsigned kMenuClock8MHz = 40024;
constexpr unsigned kMenuBoost = 40007;
constexpr unsigned kMenuScreenshot = 40025;
constexpr unsigned kMenuCopyText = 40026;
constexpr unsigned kMenuPasteText = 40027;
constexpr unsigned kMenuEnvSet = 40029;
constexpr unsigned kMenuParallelSettings = 40031;
constexpr unsigned kMenuParallelFirst = 40032;  // plus the device's index
// This is the first id plus 9, so the indexes 0 to 9 have a command, as many as the menu has
// device rows. The ids between the two ends are taken, although they have no names here. Beyond
// the last, 40042 is free but 40043 is kMenuBasicN80V1.
constexpr unsigned kMenuParallelLast = 40041;
constexpr unsigned kMenuExit = 40001;

// Image menu
constexpr unsigned kMenuDiskImage = 40009;
constexpr unsigned kMenuTapeImage = 40005;
constexpr unsigned kMenuMemoryImage = 40008;

// Debug menu
constexpr unsigned kMenuDebugMain = 40010;
constexpr unsigned kMenuDebugSub = 40011;
constexpr unsigned kMenuDebugExecute = 40012;
constexpr unsigned kMenuDebugStep = 40013;
constexpr unsigned kMenuDebugTrace = 40014;
constexpr unsigned kMenuDebugStep2 = 40021;
constexpr unsigned kMenuDebugLog = 40022;
constexpr unsigned kMenuDebugWriteRam = 40045;
constexpr unsigned kMenuDebugDisAssemble = 40019;
constexpr unsigned kMenuDebugDump = 40020;
constexpr unsigned kMenuDebugBreakPoint = 40015;

// Help menu
constexpr unsigned kMenuAbout = 40006;

// A control's id is unique only within its layout table. The id of a button that ends its dialog
// is also the dialog's result.
constexpr int kIdOk = GTK_RESPONSE_OK;
// GTK's response codes are negative, OK being -5 and Cancel -6, while the other control ids here
// are positive. A button such as kIdBreakPointAdd, 3, therefore cannot be mistaken for one of
// these four.
constexpr int kIdCancel = GTK_RESPONSE_CANCEL;
constexpr int kIdYes = GTK_RESPONSE_YES;
constexpr int kIdNo = GTK_RESPONSE_NO;

// For a window that has no layout table.
constexpr int kDialogNone = 0;

constexpr int kDialogMessageBox = 1;
constexpr int kIdMessageText = 1000;
// The message box's buttons, which are its build mask.
constexpr int kButtonOk = 0x1;
constexpr int kButtonCancel = 0x2;
constexpr int kButtonYes = 0x4;
constexpr int kButtonNo = 0x8;
// 0x1 | 0x2 = 0x3; Yes and No likewise give 0x4 | 0x8 = 0xC. The buttons need one bit each for
// this to work.
constexpr int kButtonsOkCancel = kButtonOk | kButtonCancel;
constexpr int kButtonsYesNo = kButtonYes | kButtonNo;

constexpr int kDialogVersion = 105;
constexpr int kIdVersionText = 1015;

constexpr int kDialogEnvSet = 2;
constexpr int kIdEnvPageGeneral = 1000;
constexpr int kIdEnvPageDisplay = 1001;
constexpr int kIdEnvPageInput = 1002;

constexpr int kDialogEnvGeneral = 112;
constexpr int kIdEnvLanguage = 1089;
constexpr int kIdEnvBoostLimiter = 1030;
// The four numbers run in order, so the button for n drives is kIdEnvDrives1 + n - 1; three drives
// give 1022.
constexpr int kIdEnvDrives1 = 1020;
constexpr int kIdEnvDrives2 = 1021;
constexpr int kIdEnvDrives3 = 1022;
constexpr int kIdEnvDrives4 = 1023;
constexpr int kIdEnvCrt24KHz = 1043;
constexpr int kIdEnvCrt15KHz = 1044;
constexpr int kIdEnvWaitEmulation = 1080;
constexpr int kIdEnvOldCompatible = 1081;
constexpr int kIdEnvPcg = 1082;
constexpr int kIdEnvOptionFont = 1083;

constexpr int kDialogEnvDisplay = 113;
constexpr int kIdEnvFrameRate = 1040;
constexpr int kIdEnvInterlaceOn = 1041;
constexpr int kIdEnvInterlaceOff = 1042;

constexpr int kDialogEnvInput = 114;
constexpr int kIdEnvDirectInputOn = 1042;
constexpr int kIdEnvDirectInputOff = 1043;
constexpr int kIdEnvIMEnable = 1044;
constexpr int kIdEnvIMDisable = 1045;

constexpr int kDialogDiskImage = 108;
constexpr int kIdDiskFileList = 1016;
constexpr int kIdDiskAdd = 1017;
constexpr int kIdDiskRemove = 1018;
constexpr int kIdDiskRemoveAll = 1038;
// The drives take 1020 to 1023 here and 1040 to 1043 below. Both runs must stay clear of the
// table's other ids, of which kIdDiskRemoveAll, 1038, is the closest to the second.
constexpr int kIdDiskDrive = 1020;    // plus the drive, 0 to 3
constexpr int kIdDiskProtect = 1040;  // likewise
// Drive 1 has no bit because its rows are unconditional. The bits are independent, and that of
// drive 4 does not bring drives 2 and 3 along, so the mask for n drives is (1 << (n - 1)) - 1: for
// three drives, 0x3.
constexpr unsigned kMaskDrive2 = 0x1;
constexpr unsigned kMaskDrive3 = 0x2;
constexpr unsigned kMaskDrive4 = 0x4;

constexpr int kDialogTapeImage = 102;
constexpr int kIdTapeLoadPath = 1011;
constexpr int kIdTapeLoadSize = 1012;
constexpr int kIdTapeLoadCounter = 1013;
constexpr int kIdTapeOpen = 1006;
constexpr int kIdTapeRewind = 1004;
constexpr int kIdTapeForward = 1005;
constexpr int kIdTapeSaveSize = 1014;
constexpr int kIdTapeSaveLength = 1015;
constexpr int kIdTapeSave = 1009;
constexpr int kIdTapeErase = 1010;

constexpr int kDialogPrinter = 115;
constexpr int kIdPrinterName = 1056;
constexpr int kIdPaperList = 1057;
constexpr int kIdPaperCentering = 1063;
constexpr int kIdPrinterPage = 1047;
constexpr int kIdPrinterPageCount = 1055;
constexpr int kIdPrinterWrite = 1059;
constexpr int kIdPrinterDelete = 1060;
constexpr int kIdPrinterFeed = 1061;
constexpr int kIdPrinterReset = 1062;
constexpr int kIdPrinterMemoryFull = 1058;
constexpr int kIdPreviewScroller = 1043;
constexpr int kIdPreviewContainer = 1000;

constexpr int kDialogPrinterPaperDel = 117;
constexpr int kIdDeleteOnePage = 1064;
constexpr int kIdDeleteAllPages = 1065;
constexpr int kIdDeletePageNo = 1067;

constexpr int kDialogPrinterPaperFeed = 118;
constexpr int kIdFeedByPage = 1071;
constexpr int kIdFeedByLine = 1068;
constexpr int kIdFeedLineCount = 1070;
constexpr int kIdFeedByPoint = 1072;
constexpr int kIdFeedPointCount = 1074;

constexpr int kDialogPrinterCopy = 119;
constexpr int kIdCopyPageNo = 1073;
// The same number as kIdFeedPointCount, but a radio button here and a spin button there, so an id
// looked up in the wrong dialog can find a control of another kind.
constexpr int kIdCopyPdf = 1074;
constexpr int kIdCopyText = 1075;
constexpr int kIdCopySprocketHole = 1076;
constexpr int kIdCopyBorder = 1077;
constexpr int kIdCopyZoom = 1078;

constexpr int kDialogBreakPoint = 109;
// The number has to stay unused by the other controls of all three dialogs: the breakpoint list
// has 1021, and the ids of the two listing dialogs start at 1024.
constexpr int kIdAddress = 1022;  // in the disassembly and dump dialogs too
constexpr int kIdBreakPointList = 1021;
constexpr int kIdBreakPointAdd = 3;
constexpr int kIdBreakPointRemove = 4;
constexpr int kIdBreakPointRemoveAll = 5;

constexpr int kDialogDisAssemble = 110;
constexpr int kIdDisAssembleCount = 1024;
constexpr int kIdDisAssembleRefresh = 1025;
constexpr int kIdDisAssembleListing = 1026;

constexpr int kDialogDump = 111;
constexpr int kIdDumpCount = 1027;
constexpr int kIdDumpRefresh = 1028;
constexpr int kIdDumpListing = 1029;

constexpr int kDialogDebugWriteRam = 120;
// The ten ids run from 1079 to 1088 in the order of the table's rows, including the two text VRAM
// buttons that the mask may leave out. Code that walks the range has to expect no control for
// those.
constexpr int kIdWriteMainRam0 = 1079;
constexpr int kIdWriteMainRam1 = 1080;
constexpr int kIdWriteFastTVRam = 1081;
constexpr int kIdWriteSlowTVRam = 1082;
constexpr int kIdWriteGVRam0 = 1083;
constexpr int kIdWriteGVRam1 = 1084;
constexpr int kIdWriteGVRam2 = 1085;
constexpr int kIdWriteSubRam = 1086;
constexpr int kIdWriteExRam0 = 1087;
constexpr int kIdWriteExRam1 = 1088;
constexpr unsigned kMaskFastTVRam = 0x1;
constexpr unsigned kMaskSlowTVRam = 0x2;
