/*
 * Checks what the I/O ports of the main CPU do with the bytes a program writes and what they give
 * back. The tests choose a BASIC mode where it matters, send bytes with Out, and then look at In,
 * at the static registers of Main and CPC88Crtc, or at a device hooked up for the purpose.
 * Register contents carry over from one Out to the next until a reset, so the order of the steps
 * is part of what is tested.
 */
#include "machine/MachineFixture.h"

namespace {

using PortsTest = MachineTest;
using testing::ElementsAre;

TEST_F(PortsTest, EveryPortReadsItsResetValue) {
  const std::map<int, int> mapCommon{{0x20, 0x00}, {0x21, 0x85}, {0x40, 0xEC}, {0x44, 0x00},
                                     {0x50, 0x00}, {0x51, 0x00}, {0x5C, 0xF8}, {0x6E, 0x80},
                                     {0xE3, 0xF0}, {0xFC, 0x00}, {0xFD, 0x00}, {0xFE, 0x00}};
  const struct {
    EBasicMode eMode;
    // Shows in bit 40h of port 31h: B9h without high speed becomes F9h with it.
    bool bHighSpeed;
    std::map<int, int> mapPorts;
  } aCases[] = {{kBasicN, false, {{0x30, 0xC2}, {0x31, 0xB9}, {0x32, 0x88}, {0x70, 0}}},
                {kBasicN88V1, true, {{0x30, 0xC3}, {0x31, 0xF9}, {0x32, 0x88}, {0x70, 0}}},
                {kBasicN88V2, true, {{0x30, 0xC3}, {0x31, 0x79}, {0x32, 0xA8}, {0x70, 0}}},
                {kBasicN80V1, false, {{0x30, 0xC3}, {0x31, 0xB9}, {0x33, 0x02}}},
                {kBasicN80V2, true, {{0x30, 0xC1}, {0x31, 0xF9}, {0x33, 0x82}}}};
  // Taken by value, as the common ports are merged into the case's own map.
  for (auto test : aCases) {
    // Whatever a program has done before.
    for (int nPort = 0; nPort < 0x100; ++nPort) {
      Out(nPort, 0x56);
    }
    ResetTo(test.eMode, test.bHighSpeed);
    test.mapPorts.insert(mapCommon.begin(), mapCommon.end());
    for (int nPort = 0; nPort < 0x100; ++nPort) {
      // A port named in neither map must read FFh.
      const int nExpected = test.mapPorts.contains(nPort) ? test.mapPorts[nPort] : 0xFF;
      EXPECT_EQ(In(nPort), nExpected) << "mode " << test.eMode << ", port " << std::hex << nPort;
    }
  }
}

TEST_F(PortsTest, RegistersReadBack) {
  Main::m_abtKeyMatrics[14] = 0x7F;
  // Code 1234h at ports E8h and E9h picks two bytes of the ROM at 2 * 1234h = 2468h.
  std::ranges::copy(Bytes{1, 2}, &Main::m_abtKanjiRom[0x2468]);
  // Code FFFFh at ports ECh and EDh looks in the second half: 20000h + 2 * FFFFh = 3FFFEh.
  std::ranges::copy(Bytes{3, 4}, &Main::m_abtKanjiRom[0x3FFFE]);
  const struct {
    // Each step builds on those before it. Choosing bank 8 or 9 at E3h makes E2h and E3h read FFh,
    // yet E2h keeps its value and reads EEh again once bank 5 is chosen. Of the two kanji bytes,
    // the even port gives the second and the odd port the first.
    uint8_t btOutPort, btData, btInPort, btExpected;
  } aSteps[] = {{0x0E, 0x00, 0x0E, 0x7F}, {0x32, 0x57, 0x32, 0x57}, {0x5E, 0x00, 0x5C, 0xFC},
                {0x71, 0x00, 0x71, 0xFE}, {0xB4, 0x41, 0xB4, 0xFF}, {0xE3, 0x06, 0xB4, 0x41},
                {0xB5, 0x12, 0xB5, 0x12}, {0xE2, 0xFF, 0xE2, 0xEE}, {0xE3, 0x08, 0xE2, 0xFF},
                {0xE3, 0x09, 0xE3, 0xFF}, {0xE3, 0x05, 0xE2, 0xEE}, {0xE3, 0x05, 0xE3, 0xF5},
                {0xE8, 0x34, 0xE8, 0xFF}, {0xE9, 0x12, 0xE8, 0x02}, {0xEC, 0xFF, 0xE9, 0x01},
                {0xED, 0xFF, 0xEC, 0x04}, {0xEA, 0x00, 0xED, 0x03}};
  for (const auto& step : aSteps) {
    Out(step.btOutPort, step.btData);
    EXPECT_EQ(In(step.btInPort), step.btExpected) << "step " << &step - aSteps;
  }
  CPC88::m_bHiresolution = false;
  ResetTo(kBasicN80V1, false, 8);
  Out(0x33, 0xFF);
  EXPECT_EQ((Bytes{In(0x33), In(0x40), In(0x6E)}), (Bytes{0xDE, 0xEE, 0x00}));
}

TEST_F(PortsTest, OldModelsLackTheNewerPorts) {
  const auto FindLacking = [](EBasicMode eMode) {
    CPC88::m_bOldCompatible = false;
    ResetTo(eMode);
    // This must be a copy, since the second ResetTo changes the table itself.
    const auto awpAll = Main::m_awpIOWTable;
    CPC88::m_bOldCompatible = true;
    ResetTo(eMode);
    Bytes vectPorts;
    for (int nPort = 0; nPort < 0x100; ++nPort) {
      if (Main::m_awpIOWTable[nPort] != awpAll[nPort]) vectPorts.push_back(nPort);
    }
    return vectPorts;
  };
  EXPECT_EQ(FindLacking(kBasicN88V2), Bytes{});
  EXPECT_EQ(FindLacking(kBasicN80V2), Bytes{});
  EXPECT_EQ(FindLacking(kBasicN88V1), (Bytes{0x34, 0x35, 0x44, 0x45}));
  EXPECT_EQ(FindLacking(kBasicN80V1),
            (Bytes{0x33, 0x34, 0x35, 0x44, 0x45, 0x52, 0x53, 0x5D, 0x5E}));
  EXPECT_EQ(FindLacking(kBasicN), (Bytes{0x31, 0x32, 0x34, 0x35, 0x44, 0x45, 0x52, 0x53, 0x5C, 0x5D,
                                         0x5E, 0x5F, 0x70, 0x78}));
  // The machine is still the old N model that the last FindLacking call left behind. Ports 31h and
  // 32h can be read on it, although their write handlers are among those that differ.
  EXPECT_EQ((Bytes{In(0x31), In(0x32), In(0x44), In(0x70)}), (Bytes{0xB9, 0x88, 0xFF, 0xFF}));
  EXPECT_FALSE(Main::m_bGraphicDisplayEnable);
}

TEST_F(PortsTest, PaletteIsAnalogOrDigital) {
  // Bit 40h tells the halves of a colour apart: 2Bh carries red 5 and blue 3, and 46h carries
  // green 6. Written as octal digits for green, red and blue, colour 1 becomes 0653.
  Out(0x55, {0x2B, 0x46});
  // Bit 80h sends the value to the background, entry 8: red 2 and blue 1, then green 3, make 0321.
  Out(0x54, {0x91, 0xC3});
  Out(0x5B, 0x80);  // the background answers at 54h only
  EXPECT_THAT(Main::m_anColorPalette,
              ElementsAre(0, 0653, 0070, 0077, 0700, 0707, 0770, 0777, 0321));
  // Clears bit 20h, which switches the palette from analog to digital.
  Out(0x32, 0x00);
  Main::m_bPaletteUpdate = false;
  // Three bits are now the whole colour: FEh ends in 6, green and red at full level, or 0770.
  Out(0x55, 0xFE);
  // The digital background sits in bits 4 to 6: 50h gives 5, green and blue, or 0707.
  Out(0x52, 0x50);
  EXPECT_EQ(Main::m_anColorPalette[1], 0770);
  EXPECT_EQ(Main::m_anColorPalette[8], 0707);
  EXPECT_TRUE(Main::m_bPaletteUpdate);
}

TEST_F(PortsTest, N80ModeBitsProgramThePalette) {
  const struct {
    EBasicMode eMode;
    uint8_t btPort31;
    std::array<int, 9> anPalette;
    bool b320Dots, bColor;
  } aCases[] = {
      {kBasicN80V1, 0xF8, {0, 070, 0700, 0777, 0, 070, 0700, 0777, 0}, true, true},
      {kBasicN80V1, 0x5C, {07, 077, 0707, 070, 07, 077, 0707, 070, 0}, true, true},
      {kBasicN80V1, 0x8C, {0, 0700, 0, 0700, 0, 0700, 0, 0700, 0}, false, true},
      {kBasicN80V1, 0x28, {0, 07, 070, 077, 0700, 0707, 0770, 0777, 07}, false, false},
      {kBasicN80V2, 0x4C, {0, 07, 070, 077, 0700, 0707, 0770, 0777, 070}, true, false},
      {kBasicN80V2, 0x58, {0, 07, 070, 077, 0700, 0707, 0770, 0777, 0}, false, true},
  };
  for (const auto& test : aCases) {
    SCOPED_TRACE(&test - aCases);
    ResetTo(test.eMode);
    Out(0x31, test.btPort31);
    // Entry 8 is the background. In the monochrome cases it comes from the top three bits of port
    // 31h: 28h gives 1, which is blue 07, and 4Ch gives 2, which is red 070. In the colour cases
    // it stays 0.
    EXPECT_EQ(Main::m_anColorPalette, test.anPalette);
    // Bit 10h selects 320 dots in V1 mode but colour in V2 mode, where bit 04h selects 320 dots.
    // So in V2 mode 4Ch means 320 dots without colour, and 58h means colour without 320 dots.
    EXPECT_EQ(Main::m_bGraphicDisplay320Line, test.b320Dots);
    EXPECT_EQ(Main::m_bGraphicDisplayColor, test.bColor);
  }
}

TEST_F(PortsTest, OnlyAVisibleChangeAsksForARedraw) {
  const struct {
    EBasicMode eMode;
    uint8_t btPort, btData;
    bool& bFlag;
  } aCases[] = {{kBasicN88V2, 0x30, 0x00, CPC88Crtc::m_bCrtcUpdate},
                {kBasicN88V2, 0x31, 0x18, Main::m_bGVRamUpdate},
                {kBasicN88V2, 0x31, 0x11, Main::m_bGVRamUpdate},
                {kBasicN88V2, 0x31, 0x09, Main::m_bGVRamUpdate},
                {kBasicN88V2, 0x53, 0x01, Main::m_bTVRamUpdate},
                {kBasicN88V2, 0x53, 0x08, Main::m_bGVRamUpdate},
                {kBasicN88V2, 0xB4, 0x40, Main::m_bVABUpdate},
                {kBasicN80V2, 0x31, 0x00, Main::m_bGVRamUpdate},
                {kBasicN80V2, 0x53, 0x40, Main::m_bGVRamUpdate},
                {kBasicN80V2, 0x33, 0x04, Main::m_bGVRamUpdate},
                {kBasicN80V2, 0x33, 0x08, Main::m_bTVRamUpdate},
                {kBasicN80V2, 0x33, 0x10, Main::m_bTVRamUpdate}};
  for (const auto& test : aCases) {
    ResetTo(test.eMode);
    // The same byte goes out twice after one reset. The first write changes something and must
    // raise the flag, and the second must leave it down.
    for (const bool bChanged : {true, false}) {
      test.bFlag = false;
      Out(test.btPort, test.btData);
      EXPECT_EQ(test.bFlag, bChanged) << "case " << &test - aCases;
    }
  }
}

TEST_F(PortsTest, CrtControllerAndDmaTakeTheirParametersInOrder) {
  using Crtc = CPC88Crtc;
  Out(0x51, 0x00);
  // Command 00h takes five parameters, so the sixth byte must have no effect. The low five bits of
  // 69h are 9, for 10 lines to a character, and the top three bits of 53h give attribute mode 2.
  Out(0x50, {0xCE, 0x98, 0x69, 0x58, 0x53, 0xFF});
  EXPECT_EQ(std::tuple(Crtc::m_nCursorBlinkTime, Crtc::m_nAttrBlinkTime, Crtc::m_nVDotPerChar,
                       Crtc::m_nAttrMode),
            std::tuple(48, 96, 10, 2));
  Out(0x51, 0x80);
  // The cursor command takes a column and a row. The 99 is one byte too many and must be ignored.
  Out(0x50, {12, 7, 99});
  EXPECT_EQ(std::tuple(Crtc::m_bCursorEnable, Crtc::m_nCursorX, Crtc::m_nCursorY),
            std::tuple(false, 12, 7));

  Out(0x51, {0x20, 0x40});
  // Longer than one frame at about 60 Hz, so the end of a frame shows in the status.
  RunMilliseconds(18);
  EXPECT_EQ(In(0x51), 0x14);
  // Takes back bit 04h of the status but leaves the display on, which is bit 10h.
  Out(0x51, 0xA0);
  EXPECT_EQ(In(0x51), 0x10);
  Out(0x51, 0x41);
  EXPECT_EQ(In(0x51), 0x00);

  EXPECT_EQ(Main::m_wTVRamOfs, 0xF3C8);
  // The address goes in as low byte, high byte, then low again: 11h and 22h make 2211h, and 33h
  // makes it 2233h.
  Out(0x64, {0x11, 0x22, 0x33});
  // Writing the mode also returns to the low byte. Without that, 44h would become the high byte
  // and give 4433h.
  Out(0x68, 0x80);
  Out(0x64, 0x44);
  EXPECT_EQ(Main::m_wTVRamOfs, 0x2244);
  EXPECT_FALSE(Crtc::m_bDMAStarted);
}

TEST_F(PortsTest, SharedPortsReachPrinterBeeperCalendarAndPcg) {
  struct SRecorder : CParallelNull {
    void SetData(uint8_t btData) override { strCalls += btData; }
    void SetStrobe(bool bLevel) override { strCalls += bLevel ? '1' : '0'; }
    std::string strCalls;
  } recorder;
  Main::m_pParallelDevice = &recorder;
  Out(0x10, 'P');
  Out(0x40, {0x00, 0x01, 0x21});
  // The data byte comes first, then the strobe as bit 0 of port 40h, which goes 0, 1, 1.
  EXPECT_EQ(recorder.strCalls, "P011");
  // Bit 20h of the last byte turned the beeper on.
  EXPECT_TRUE(m_bBeep && !m_bSing);
  recorder.SetPause(true);
  EXPECT_TRUE(In(0x40) & 0x01);

  // A second after the start, the first bit of the time is set.
  LoadProgram(kCountingLoop);
  RunMilliseconds(1002);
  for (const uint8_t btCommand : {0x03, 0x01}) {
    EXPECT_FALSE(In(0x40) & 0x10);
    Out(0x10, btCommand);
    // A command takes effect when bit 02h rises. Command 3 takes over the time and command 1 lets
    // it be shifted out, so the data bit at 10h must stay 0 until both are done.
    Out(0x40, {0x80, 0x82});
  }
  EXPECT_TRUE(In(0x40) & 0x10);

  for (const bool bPcg : {false, true}) {
    CPC88::m_bPcgEnable = bPcg;
    CPC88::Reset();
    EXPECT_FALSE(m_bSing);
    // Control word 50h selects counter 1 and its low byte alone, so the single write of 99 is a
    // full count.
    Out(0x0F, 0x50);
    Out(0x0D, 99);
    Out(0x02, 0x40);
    // Without the PCG the same writes must reach no tone counter, and the entry stays at -1.
    EXPECT_EQ(m_anToneCount[1], bPcg ? 99 : -1);
  }
}

}  // namespace
