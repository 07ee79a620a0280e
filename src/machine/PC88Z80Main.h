// The main CPU board: ROM, RAM and VRAM, the bank switching that shows them to the CPU, and the
// handler of every port. A bank switch replaces handlers in the CPU's page tables; nothing is
// copied. The port map is the table in PC88Z80MainPortMap.cpp.
//   0000h-7FFFh   BASIC ROM (6000h-7FFFh: or an extension ROM), main RAM or extended RAM
//   8000h-83FFh   the text window, while the N88-BASIC ROM is selected
//   8000h-BFFFh   graphic VRAM, when selected in the N80 modes
//   C000h-FFFFh   graphic VRAM, when selected in the other modes
//   F000h-FFFFh   fast text VRAM, in the modes that have it
// Not modelled: the dictionary ROM, the mouse and joystick port, RS-232C.

#pragma once

#include <array>
#include <cstdint>

#include "machine/PC88Board.h"
#include "machine/ParallelDevice.h"

enum EBasicMode : int { kBasicN, kBasicN88V1, kBasicN88V2, kBasicN80V1, kBasicN80V2 };

class CPC88Z80Main : public TPC88Board<1> {
 public:
  // The main CPU's interrupt vectors, most urgent first. Half the vector is the source's level.
  enum EVector : int {
    kVectorUsart = 0,
    kVectorVSync = 2,
    kVectorTimer = 4,
    kVectorOpna = 8,
  };

  static constexpr int kBasicRomSize = 0x8000;
  static constexpr int kIERomBankSize = 0x2000;
  static constexpr int kIERomBankCount = 4;
  static constexpr int kKanjiLevelSize = 0x20000;
  static constexpr int kGlyphSize = 8;
  static constexpr int kTextFontOffset = 0x1000;  // within the kanji ROM
  static constexpr int kTextFontSize = 256 * kGlyphSize;

  static constexpr int kExRamBankSize = 0x8000;
  static constexpr int kExRamCardSize = 4 * kExRamBankSize;
  static constexpr int kExRamCardCount = 2;
  static constexpr int kVABCard = 1;  // the card that is the video art board's frame memory too

  static constexpr int kPlaneSize = 0x4000;
  static constexpr int kPlaneCount = 3;
  static constexpr int kBackgroundEntry = 8;
  static constexpr int kKeyRowCount = 15;

  void Initialize() override;
  void Reset() override;
  int DoInterrupt(uint8_t btVector) override;

  // Takes effect at once, without a reset.
  static void SetFastROMEmulation(bool bEnable);

  // Memory as the CPU sees it now.
  static uint8_t Peek(uint16_t wAddress);
  static uint16_t PeekWord(uint16_t wAddress);
  static void Poke(uint16_t wAddress, uint8_t btData);

  // ROM.
  static inline std::array<uint8_t, kBasicRomSize> m_abtN88BasicRom{};
  static inline std::array<uint8_t, kBasicRomSize> m_abtNBasicRom{};
  static inline std::array<uint8_t, kIERomBankCount * kIERomBankSize> m_abtIERom{};
  static inline std::array<uint8_t, kBasicRomSize> m_abtN80BasicRom{};
  static inline std::array<uint8_t, kBasicRomSize> m_abtN80V2BasicRom{};
  static inline std::array<uint8_t, kIERomBankSize> m_abtN80V2IERom{};
  static inline std::array<uint8_t, 2 * kKanjiLevelSize> m_abtKanjiRom{};
  static inline std::array<uint8_t, 64 * kGlyphSize> m_abtHiraRom{};
  static inline std::array<uint8_t, kTextFontSize> m_abtOptionFontRom{};

  // RAM. A reset keeps it.
  static inline std::array<uint8_t, 0x10000> m_abtMainRam{};
  static inline std::array<uint8_t, kExRamCardCount * kExRamCardSize> m_abtExRam{};
  static inline std::array<uint8_t, 0x1000> m_abtFastTVRam{};
  // Blue, red and green, one after another; bit 7 is the leftmost pixel.
  static inline std::array<uint8_t, kPlaneCount * kPlaneSize> m_abtGVRam{};
  // The same picture as one colour number a pixel, kept up to date for the renderer.
  static inline std::array<uint8_t, 8 * kPlaneSize> m_abtGVRamX{};

  // A pressed key is a cleared bit.
  static inline std::array<uint8_t, kKeyRowCount> m_abtKeyMatrics{};

  static inline CParallelDevice* m_pParallelDevice = nullptr;
  static inline void (*m_pBeepOutputCallback)(bool bBeep, bool bSing) = nullptr;

  // Latched from the machine before every reset.
  static inline int m_nBasicMode = kBasicN88V1;
  static inline bool m_bHighSpeedMode = false;
  static inline int m_nBaseClock = 4;
  static inline bool m_bOldCompatible = false;
  static inline bool m_bPcgEnable = false;
  static inline bool m_bOptionFont = false;
  static inline bool m_bSubSystemDisable = false;
  static inline bool m_bBootWidth40 = false;
  static inline bool m_bBootHeight20 = false;

  // What the reset derives from them.
  static inline bool m_bN80BasicMode = false;
  static inline bool m_bFastTVRamUse = false;
  static inline bool m_bFastGVRamUse = false;
  static inline bool m_bAlwaysMemWait = false;
  static inline bool m_bTVRamWait = false;
  static inline bool m_bGVRamWait = false;

  // The interrupt controller.
  static inline int m_nInterruptLevel = 0;
  static inline bool m_bPriorityInterrupt = false;
  static inline bool m_bTimerInterruptMask = true;
  static inline bool m_bVSyncInterruptMask = true;
  static inline bool m_bUsartInterruptMask = true;
  static inline bool m_bPsgInterruptMask = true;
  // Changes at every acceptance; it wraps, so compare it for equality only.
  static inline int m_nInterruptCounter = 0;

  // The display.
  static inline uint16_t m_wTVRamOfs = 0;
  static inline bool m_bTVRamOverlayDisable = false;
  static inline bool m_bHiraMode = false;
  static inline bool m_bTextPriority = false;
  static inline bool m_bGraphicPriority = false;
  static inline bool m_bGraphicDisplayEnable = true;
  static inline bool m_bGraphicDisplay200Line = false;
  static inline bool m_bGraphicDisplay320Line = false;
  static inline bool m_bGraphicDisplayColor = true;
  static inline bool m_bGraphicDisplayAnalog = false;
  static inline bool m_bN80V2BasicRomMode = false;
  static inline std::array<bool, 6> m_abGVRamOverlayDisable{};
  // Blue in bits 0-2, red in bits 3-5, green in bits 6-8.
  static inline std::array<int, kBackgroundEntry + 1> m_anColorPalette{};
  static inline uint8_t m_btVABMode1 = 0;
  static inline uint8_t m_btVABMode2 = 0;

  // Which parts of the picture are out of date. The renderer resets them as it redraws.
  static inline bool m_bTVRamUpdate = true;
  static inline bool m_bGVRamUpdate = true;
  static inline bool m_bPaletteUpdate = true;
  static inline bool m_bVABUpdate = true;

 private:
  static constexpr SPages kRomPages{0x0, 0x7};
  static constexpr SPages kFixedRomPages{0x0, 0x5};
  static constexpr SPages kIERomPages{0x6, 0x7};
  static constexpr SPages kTextWindowPage{0x8, 0x8};
  static constexpr SPages kGraphicPages{0xC, 0xF};
  static constexpr SPages kGraphicPages_N80{0x8, 0xB};
  static constexpr SPages kFastTVRamPage{0xF, 0xF};

  // The graphic bank number that shows main RAM instead of a plane.
  static constexpr int kMainRamBank = 3;
  static constexpr uint8_t kExRamReadable = 0x01;
  static constexpr uint8_t kExRamWritable = 0x10;

  static void SetByteOfWord(uint16_t& wWord, bool bHigh, uint8_t btData) {
    wWord = bHigh ? (wWord & 0x00FF) | btData << 8 : (wWord & 0xFF00) | btData;
  }

  // PC88Z80Main.cpp
  static void ResetWaitPolicy();
  static void ResetInterrupts();
  static void WriteIO_E4(int nPort, uint8_t btData);
  static void WriteIO_E6(int nPort, uint8_t btData);

  // PC88Z80MainMemory.cpp
  static int ReadMemoryNBasicRom(int nAddress);
  static int ReadMemoryN80BasicRom(int nAddress);
  static int ReadMemoryN80V2BasicRom(int nAddress);
  static int ReadMemoryN88BasicRom(int nAddress);
  template <int kBank>
  static int ReadMemoryIERom(int nAddress);
  static int ReadMemoryN80V2IERom(int nAddress);
  static int ReadMemoryMainRam(int nAddress);
  static void WriteMemoryMainRam(int nAddress, uint8_t btData);
  static int ReadMemoryMainRamTW(int nAddress);
  static void WriteMemoryMainRamTW(int nAddress, uint8_t btData);
  static int ReadMemoryExRam(int nAddress);
  static void WriteMemoryExRam(int nAddress, uint8_t btData);
  static int ReadMemoryExRamVAB(int nAddress);
  static void WriteMemoryExRamVAB(int nAddress, uint8_t btData);
  static int ReadMemoryFastTVRam(int nAddress);
  static void WriteMemoryFastTVRam(int nAddress, uint8_t btData);
  static uint8_t& TextWindowByte(int nAddress);
  static uint8_t& ExRamByte(int nAddress);

  static void ResetMemoryMap();
  static void MapMainRam(SPages pages);
  static void MapIERom(int nBank);
  static void MapN80Rom(SPages pages);
  static void ChooseRomB7Fetch();
  static void MemBankRomRamMode(bool bAllRam, bool bNBasicRom);
  static void MemBankIERomMode(bool bDisable, int nBank);
  static void MemBankExRamWriteMode();
  static void MemBankFastTVRamMode(bool bDisable);
  static void MemBankRomRamMode_N80(bool bAllRam, bool bNBasicRom);
  static void MemBankIERomMode_N80(bool bDisable, int nBank);
  static void MemBankExRamWriteMode_N80();

  // A handler or its _Wait twin, as the wait policy has it for reads, fetches and writes.
  template <ReadHandler Read>
  static ReadHandler Read_N() {
    return m_bAlwaysMemWait ? Read_Wait<Read> : Read;
  }
  template <ReadHandler Read>
  static ReadHandler Read_M1() {
    return m_bM1Wait ? Read_Wait<Read> : Read_N<Read>();
  }
  template <WriteHandler Write>
  static WriteHandler Write_N() {
    return m_bAlwaysMemWait ? Write_Wait<Write> : Write;
  }
  template <ReadHandler Read>
  static void MapRead(SPages pages) {
    SetReadPages(pages, Read_N<Read>(), Read_M1<Read>());
  }
  template <WriteHandler Write>
  static void MapWrite(SPages pages) {
    SetWritePages(pages, Write_N<Write>());
  }

  // PC88Z80MainGraphics.cpp
  template <int kPlane>
  static int ReadMemoryGVRam(int nAddress);
  template <int kPlane>
  static void WriteMemoryGVRam(int nAddress, uint8_t btData);
  static int ReadMemoryGVRamEx(int nAddress);
  static void WriteMemoryGVRamExALU(int nAddress, uint8_t btData);
  static void WriteMemoryGVRamExAll(int nAddress, uint8_t btData);
  static void WriteMemoryGVRamEx1to0(int nAddress, uint8_t btData);
  static void WriteMemoryGVRamEx0to1(int nAddress, uint8_t btData);

  static void ResetGraphicAccess();
  static void ExpandPixels(int nAddress);
  static uint8_t& PlaneByte(int nPlane, int nAddress);
  template <int kPlane>
  static void MapPlane(SPages window);
  static void MapGraphicBank(SPages window, int nBank);
  static void HideGVRam(SPages window);
  static void MapAllPlanes(SPages window, bool bGAM, int nGDM);
  static void MemBankGVRamMode(int nBank);
  static void MemBankGVRamModeEx(bool bGAM, int nGDM);
  static void MemBankGVRamMode_N80(int nBank);
  static void MemBankGVRamModeEx_N80(bool bGAM, int nGDM);
  static void SetGraphicExGVAM(SPages window, bool bExtended);
  static void SetCompareColor(uint8_t btData);
  static void UpdateGVRamAccess();
  static void WriteIO_34(int nPort, uint8_t btData);
  static void WriteIO_35(int nPort, uint8_t btData);
  static void WriteIO_35_N80(int nPort, uint8_t btData);
  static int ReadIO_5C(int nPort);
  static void WriteIO_5C_5F(int nPort, uint8_t btData);
  static void WriteIO_5C_5F_N80(int nPort, uint8_t btData);

  // PC88Z80MainDisplay.cpp
  static void ResetDisplay();
  static void HideLayers(uint8_t btData, int nGraphicLayers);
  static void SetN80Palette();
  static void WriteIO_31(int nPort, uint8_t btData);
  static void WriteIO_31_N80(int nPort, uint8_t btData);
  static int ReadIO_50(int nPort);
  static void WriteIO_50(int nPort, uint8_t btData);
  static int ReadIO_51(int nPort);
  static void WriteIO_51(int nPort, uint8_t btData);
  static void WriteIO_52(int nPort, uint8_t btData);
  static void WriteIO_53(int nPort, uint8_t btData);
  static void WriteIO_53_N80(int nPort, uint8_t btData);
  static void WriteIO_54_5B(int nPort, uint8_t btData);
  static void WriteIO_64(int nPort, uint8_t btData);
  static void WriteIO_68(int nPort, uint8_t btData);
  static int ReadIO_B4(int nPort);
  static void WriteIO_B4(int nPort, uint8_t btData);
  static int ReadIO_B5(int nPort);
  static void WriteIO_B5(int nPort, uint8_t btData);

  // PC88Z80MainPortMap.cpp
  static void ResetPorts();
  static void InstallCommonPorts();
  static void InstallModePorts();
  static void RemoveNewerPorts();

  // PC88Z80MainPorts.cpp
  static int ReadIO_00_0E(int nPort);
  static void WriteIO_00_03_PCG(int nPort, uint8_t btData);
  static void WriteIO_0C_0F_PCG(int nPort, uint8_t btData);
  static void WriteIO_10(int nPort, uint8_t btData);
  static int ReadIO_30(int nPort);
  static void WriteIO_30(int nPort, uint8_t btData);
  static int ReadIO_31(int nPort);
  static int ReadIO_32(int nPort);
  static void WriteIO_32(int nPort, uint8_t btData);
  static int ReadIO_33_N80(int nPort);
  static void WriteIO_33_N80(int nPort, uint8_t btData);
  static int ReadIO_40(int nPort);
  static void WriteIO_40(int nPort, uint8_t btData);
  static int ReadIO_44(int nPort);
  static void WriteIO_44(int nPort, uint8_t btData);
  static int ReadIO_45(int nPort);
  static void WriteIO_45(int nPort, uint8_t btData);
  static int ReadIO_6E(int nPort);
  static int ReadIO_70(int nPort);
  static void WriteIO_70(int nPort, uint8_t btData);
  static int ReadIO_71(int nPort);
  static void WriteIO_71(int nPort, uint8_t btData);
  static void WriteIO_71_N80(int nPort, uint8_t btData);
  static void WriteIO_78(int nPort, uint8_t btData);
  static void SetExRamAccess(uint8_t btData);
  static void SelectExRamBank(uint8_t btData);
  static void RemapLowerHalf();
  static void RemapLowerHalf_N80();
  static int ReadIO_E2(int nPort);
  static void WriteIO_E2(int nPort, uint8_t btData);
  static void WriteIO_E2_N80(int nPort, uint8_t btData);
  static int ReadIO_E3(int nPort);
  static void WriteIO_E3(int nPort, uint8_t btData);
  static void WriteIO_E3_N80(int nPort, uint8_t btData);
  static int ReadIO_E8_ED(int nPort);
  static void WriteIO_E8_ED(int nPort, uint8_t btData);

  // PC88Z80MainTape.cpp
  static int ReadIO_20(int nPort);
  static void WriteIO_20(int nPort, uint8_t btData);
  static int ReadIO_21(int nPort);
  static void WriteIO_21(int nPort, uint8_t btData);
  static void WriteIO_00_Ex(int nPort, uint8_t btData);
  static int ReadMemoryN88BasicRomB7_FastEmu(int nAddress);

  // PC88Ppi.cpp
  static int ReadIO_FC(int nPort);
  static void WriteIO_FC(int nPort, uint8_t btData);
  static int ReadIO_FD(int nPort);
  static void WriteIO_FD(int nPort, uint8_t btData);
  static int ReadIO_FE(int nPort);
  static void WriteIO_FE(int nPort, uint8_t btData);
  static void WriteIO_FF(int nPort, uint8_t btData);

  // The fetch handler for 7000h-7FFFh of the N88-BASIC ROM, where its tape routine lies.
  static inline ReadHandler ReadMemoryN88BasicRomB7_M1 = nullptr;

  static inline bool m_bAllRamMode = false;
  static inline bool m_bNBasicRomMode = false;
  static inline bool m_bDisableIERom = true;
  static inline int m_nIERomBank = 0;
  static inline uint16_t m_wTextWindowOfs = 0;
  static inline bool m_bFastTVRamDisable = false;
  static inline int m_nExRamCardNo = 0;
  static inline int m_nExRamBankNo = 0;
  static inline uint8_t m_btExRamAccessMode = 0;
  // The mode last written to port E2h, which comes back when a card that exists is selected.
  static inline uint8_t m_abtExRamAccessModeBackup = 0;

  static inline int m_nGVRamBank = kMainRamBank;
  static inline bool m_bGraphicExGVAM = false;  // extended access rather than one plane at a time
  static inline bool m_bGraphicExGAM = false;   // extended access shows VRAM rather than main RAM
  static inline int m_nGraphicExGDM = 0;        // what an extended write does
  static inline std::array<int, kPlaneCount> m_anGraphicExALU{};
  static inline std::array<uint8_t, kPlaneCount> m_abtGraphicExPlaneCompare{};
  static inline std::array<uint8_t, kPlaneCount> m_abtGraphicExPreFetch{};
  static inline bool m_bAccessingGVRam = false;
  static inline bool m_bGraphicFlashing = false;

  // What the N80 port 31h last programmed the palette for. A reset keeps both.
  static inline bool m_bN80GraphicColorMode = false;
  static inline uint8_t m_btN80GraphicPalette = 0;

  static inline bool m_bDMAWriteFF_64 = false;  // the next byte is the address's high byte
  static inline int m_nAVC = 0;
  static inline std::array<uint16_t, 2> m_awKanjiAddress{};
};
