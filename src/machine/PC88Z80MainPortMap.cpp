// Which handler answers at which port of the main CPU. Later rows override earlier ones.

#include "machine/PC88Z80Main.h"

void CPC88Z80Main::ResetPorts() {
  InstallCommonPorts();
  InstallModePorts();
  if (m_bOldCompatible) RemoveNewerPorts();
}

void CPC88Z80Main::InstallCommonPorts() {
  static constexpr SPorts kPorts[] = {
      {0x00, 0xFF, ReadNONE, WriteNONE},
      {0x00, 0x0E, ReadIO_00_0E, nullptr},   // keyboard
      {0x00, 0x00, nullptr, WriteIO_00_Ex},  // tape shortcut
      {0x10, 0x10, nullptr, WriteIO_10},     // printer and calendar data
      {0x20, 0x20, ReadIO_20, WriteIO_20},   // USART
      {0x21, 0x21, ReadIO_21, WriteIO_21},
      {0x30, 0x30, ReadIO_30, WriteIO_30},  // switches; text width and cassette
      {0x31, 0x31, ReadIO_31, nullptr},
      {0x34, 0x34, nullptr, WriteIO_34},    // graphic ALU
      {0x40, 0x40, ReadIO_40, WriteIO_40},  // status lines; strobes and beep
      {0x44, 0x44, ReadIO_44, WriteIO_44},  // sound chip
      {0x45, 0x45, ReadIO_45, WriteIO_45},
      {0x50, 0x50, ReadIO_50, WriteIO_50},  // CRT controller
      {0x51, 0x51, ReadIO_51, WriteIO_51},
      {0x52, 0x52, nullptr, WriteIO_52},  // background and palette
      {0x54, 0x5B, nullptr, WriteIO_54_5B},
      {0x5C, 0x5C, ReadIO_5C, nullptr},   // graphic bank
      {0x64, 0x64, nullptr, WriteIO_64},  // DMA
      {0x68, 0x68, nullptr, WriteIO_68},
      {0x6E, 0x6E, ReadIO_6E, nullptr},     // clock switch
      {0x71, 0x71, ReadIO_71, nullptr},     // extension ROM
      {0xB4, 0xB4, ReadIO_B4, WriteIO_B4},  // video art board
      {0xB5, 0xB5, ReadIO_B5, WriteIO_B5},
      {0xE2, 0xE2, ReadIO_E2, nullptr},  // extended RAM
      {0xE3, 0xE3, ReadIO_E3, nullptr},
      {0xE4, 0xE4, nullptr, WriteIO_E4},  // interrupt level and masks
      {0xE6, 0xE6, nullptr, WriteIO_E6},
      {0xE8, 0xE9, ReadIO_E8_ED, WriteIO_E8_ED},  // kanji ROM
      {0xEC, 0xED, ReadIO_E8_ED, WriteIO_E8_ED},
      {0xFC, 0xFC, ReadIO_FC, WriteIO_FC},  // 8255
      {0xFD, 0xFD, ReadIO_FD, WriteIO_FD},
      {0xFE, 0xFE, ReadIO_FE, WriteIO_FE},
      {0xFF, 0xFF, nullptr, WriteIO_FF},
  };
  SetPorts(kPorts);
}

void CPC88Z80Main::InstallModePorts() {
  static constexpr SPorts kN88Ports[] = {
      {0x31, 0x31, nullptr, WriteIO_31},     // ROM or RAM; graphic mode
      {0x32, 0x32, ReadIO_32, WriteIO_32},   // further banks and modes
      {0x35, 0x35, nullptr, WriteIO_35},     // extended graphic access
      {0x53, 0x53, nullptr, WriteIO_53},     // layers
      {0x5C, 0x5F, nullptr, WriteIO_5C_5F},  // graphic bank
      {0x70, 0x70, ReadIO_70, WriteIO_70},   // text window
      {0x71, 0x71, nullptr, WriteIO_71},     // extension ROM
      {0x78, 0x78, nullptr, WriteIO_78},     // text window, one step on
      {0xE2, 0xE2, nullptr, WriteIO_E2},     // extended RAM access
      {0xE3, 0xE3, nullptr, WriteIO_E3},     // extended RAM bank
  };
  static constexpr SPorts kN80Ports[] = {
      {0x31, 0x31, nullptr, WriteIO_31_N80},        // ROM or RAM; graphic mode and colour
      {0x33, 0x33, ReadIO_33_N80, WriteIO_33_N80},  // further banks and modes
      {0x35, 0x35, nullptr, WriteIO_35_N80},        // extended graphic access
      {0x53, 0x53, nullptr, WriteIO_53_N80},        // layers
      {0x5C, 0x5F, nullptr, WriteIO_5C_5F_N80},     // graphic bank
      {0x71, 0x71, nullptr, WriteIO_71_N80},        // extension ROM
      {0xE2, 0xE2, nullptr, WriteIO_E2_N80},        // extended RAM
      {0xE3, 0xE3, nullptr, WriteIO_E3_N80},
  };
  static constexpr SPorts kPcgPorts[] = {
      {0x00, 0x03, nullptr, WriteIO_00_03_PCG},
      {0x0C, 0x0F, nullptr, WriteIO_0C_0F_PCG},
  };
  if (m_bN80BasicMode) {
    SetPorts(kN80Ports);
  } else {
    SetPorts(kN88Ports);
  }
  if (m_bPcgEnable) SetPorts(kPcgPorts);
}

// Programs for the first models write freely to ports that later ones gave a meaning.
void CPC88Z80Main::RemoveNewerPorts() {
  static constexpr SPorts kLackedByAll[] = {
      {0x34, 0x35, ReadNONE, WriteNONE},
      {0x44, 0x45, ReadNONE, WriteNONE},
  };
  static constexpr SPorts kLackedByN[] = {
      {0x31, 0x32, nullptr, WriteNONE},  {0x52, 0x53, ReadNONE, WriteNONE},
      {0x5C, 0x5F, nullptr, WriteNONE},  {0x70, 0x70, ReadNONE, WriteNONE},
      {0x78, 0x78, ReadNONE, WriteNONE},
  };
  static constexpr SPorts kLackedByN80V1[] = {
      {0x33, 0x33, nullptr, WriteNONE},
      {0x52, 0x53, ReadNONE, WriteNONE},
      {0x5D, 0x5E, nullptr, WriteNONE},
  };
  if (m_nBasicMode == kBasicN88V2 || m_nBasicMode == kBasicN80V2) return;
  SetPorts(kLackedByAll);
  if (m_nBasicMode == kBasicN80V1) SetPorts(kLackedByN80V1);
  if (m_nBasicMode == kBasicN) {
    SetPorts(kLackedByN);
    m_bGraphicDisplayEnable = false;
  }
}
