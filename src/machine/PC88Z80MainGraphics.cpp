// The CPU's two ways into graphic VRAM: one plane at a time, or all three at once.
//   ports 5Ch-5Fh out   plane 0, 1, 2, or main RAM
//   port 5Ch in         bits 0-2 the plane selected
//   port 34h out        bits p and 4 + p: what an extended write does to plane p
//   port 35h out        bits 0-2 compare colour, bits 4-5 write mode, bit 7 VRAM or main RAM

#include <bit>
#include <cstring>

#include "machine/PC88Crtc.h"
#include "machine/PC88Z80Main.h"

namespace {

enum EAluOperation { kAluReset, kAluSet, kAluInvert, kAluKeep };

constexpr int kFirstBankPort = 0x5C;
constexpr uint8_t kBankFixedBits = 0xF8;
constexpr int kAluHighBitsShift = 4;
constexpr uint8_t kShowGVRam = 0x80;

int GetWriteMode(uint8_t btPort35) { return btPort35 >> 4 & 3; }

// For each byte of a plane, its eight pixels as bytes of 0 or 1 in memory order.
constexpr auto kPixelsOfByte = [] {
  std::array<uint64_t, 256> aqwPixels{};
  for (int nByte = 0; nByte < 256; ++nByte) {
    std::array<uint8_t, 8> abtPixels{};
    for (int nPixel = 0; nPixel < 8; ++nPixel) {
      abtPixels[nPixel] = nByte >> (7 - nPixel) & 1;
    }
    aqwPixels[nByte] = std::bit_cast<uint64_t>(abtPixels);
  }
  return aqwPixels;
}();

}  // namespace

uint8_t& CPC88Z80Main::PlaneByte(int nPlane, int nAddress) {
  return m_abtGVRam[nPlane * kPlaneSize + (nAddress & (kPlaneSize - 1))];
}

void CPC88Z80Main::ExpandPixels(int nAddress) {
  uint64_t qwPixels = 0;
  for (int nPlane = 0; nPlane < kPlaneCount; ++nPlane) {
    qwPixels |= kPixelsOfByte[PlaneByte(nPlane, nAddress)] << nPlane;
  }
  std::memcpy(&m_abtGVRamX[8 * (nAddress & (kPlaneSize - 1))], &qwPixels, sizeof qwPixels);
  m_bGVRamUpdate = true;
}

template <int kPlane>
int CPC88Z80Main::ReadMemoryGVRam(int nAddress) {
  return PlaneByte(kPlane, nAddress);
}

template <int kPlane>
void CPC88Z80Main::WriteMemoryGVRam(int nAddress, uint8_t btData) {
  PlaneByte(kPlane, nAddress) = btData;
  ExpandPixels(nAddress);
}

// Gives a 1 for each pixel of the compare colour, and latches the planes for a later write.
int CPC88Z80Main::ReadMemoryGVRamEx(int nAddress) {
  int nMatches = 0xFF;
  for (int nPlane = 0; nPlane < kPlaneCount; ++nPlane) {
    m_abtGraphicExPreFetch[nPlane] = PlaneByte(nPlane, nAddress);
    nMatches &= m_abtGraphicExPreFetch[nPlane] ^ m_abtGraphicExPlaneCompare[nPlane];
  }
  return nMatches;
}

void CPC88Z80Main::WriteMemoryGVRamExALU(int nAddress, uint8_t btData) {
  for (int nPlane = 0; nPlane < kPlaneCount; ++nPlane) {
    uint8_t& btPlane = PlaneByte(nPlane, nAddress);
    switch (m_anGraphicExALU[nPlane]) {
      case kAluReset:
        btPlane &= ~btData;
        break;
      case kAluSet:
        btPlane |= btData;
        break;
      case kAluInvert:
        btPlane ^= btData;
        break;
      case kAluKeep:
        break;
    }
  }
  ExpandPixels(nAddress);
}

void CPC88Z80Main::WriteMemoryGVRamExAll(int nAddress, uint8_t) {
  for (int nPlane = 0; nPlane < kPlaneCount; ++nPlane) {
    PlaneByte(nPlane, nAddress) = m_abtGraphicExPreFetch[nPlane];
  }
  ExpandPixels(nAddress);
}

void CPC88Z80Main::WriteMemoryGVRamEx1to0(int nAddress, uint8_t) {
  WriteMemoryGVRam<0>(nAddress, m_abtGraphicExPreFetch[1]);
}

void CPC88Z80Main::WriteMemoryGVRamEx0to1(int nAddress, uint8_t) {
  WriteMemoryGVRam<1>(nAddress, m_abtGraphicExPreFetch[0]);
}

void CPC88Z80Main::ResetGraphicAccess() {
  m_nGVRamBank = kMainRamBank;
  m_bGraphicExGVAM = false;
  m_bGraphicExGAM = false;
  m_nGraphicExGDM = 0;
  m_anGraphicExALU.fill(kAluReset);
  m_abtGraphicExPlaneCompare.fill(0);
  m_abtGraphicExPreFetch.fill(0);
  m_bAccessingGVRam = false;
  m_bGraphicFlashing = false;
}

template <int kPlane>
void CPC88Z80Main::MapPlane(SPages window) {
  MapRead<ReadMemoryGVRam<kPlane>>(window);
  MapWrite<WriteMemoryGVRam<kPlane>>(window);
  m_bAccessingGVRam = true;
}

void CPC88Z80Main::HideGVRam(SPages window) {
  MapMainRam(window);
  m_bAccessingGVRam = false;
  MemBankFastTVRamMode(m_bFastTVRamDisable);
}

void CPC88Z80Main::MapGraphicBank(SPages window, int nBank) {
  static constexpr std::array kMappers{MapPlane<0>, MapPlane<1>, MapPlane<2>, HideGVRam};
  m_nGVRamBank = nBank;
  if (!m_bGraphicExGVAM) kMappers[nBank](window);
}

void CPC88Z80Main::MapAllPlanes(SPages window, bool bGAM, int nGDM) {
  static constexpr std::array kWriteMappers{
      MapWrite<WriteMemoryGVRamExALU>, MapWrite<WriteMemoryGVRamExAll>,
      MapWrite<WriteMemoryGVRamEx1to0>, MapWrite<WriteMemoryGVRamEx0to1>};
  m_bGraphicExGAM = bGAM;
  m_nGraphicExGDM = nGDM;
  if (!m_bGraphicExGVAM) return;
  if (!bGAM) {
    HideGVRam(window);
    return;
  }
  MapRead<ReadMemoryGVRamEx>(window);
  kWriteMappers[nGDM](window);
  m_bAccessingGVRam = true;
}

void CPC88Z80Main::MemBankGVRamMode(int nBank) { MapGraphicBank(kGraphicPages, nBank); }
void CPC88Z80Main::MemBankGVRamMode_N80(int nBank) { MapGraphicBank(kGraphicPages_N80, nBank); }

void CPC88Z80Main::MemBankGVRamModeEx(bool bGAM, int nGDM) {
  MapAllPlanes(kGraphicPages, bGAM, nGDM);
}

void CPC88Z80Main::MemBankGVRamModeEx_N80(bool bGAM, int nGDM) {
  MapAllPlanes(kGraphicPages_N80, bGAM, nGDM);
}

// Each way in remembers its settings while the other is in use.
void CPC88Z80Main::SetGraphicExGVAM(SPages window, bool bExtended) {
  if (!Change(m_bGraphicExGVAM, bExtended)) return;
  if (bExtended) {
    MapAllPlanes(window, m_bGraphicExGAM, m_nGraphicExGDM);
  } else {
    MapGraphicBank(window, m_nGVRamBank);
  }
  UpdateGVRamAccess();
}

void CPC88Z80Main::SetCompareColor(uint8_t btData) {
  for (int nPlane = 0; nPlane < kPlaneCount; ++nPlane) {
    m_abtGraphicExPlaneCompare[nPlane] = btData >> nPlane & 1 ? 0x00 : 0xFF;
  }
}

// With "flashing" the CPU wins every clash with the display, at the price of snow on the screen.
void CPC88Z80Main::UpdateGVRamAccess() {
  CPC88Crtc::SetCPUAccessingGVRam(!m_bFastGVRamUse && m_bAccessingGVRam && !m_bGraphicFlashing);
}

void CPC88Z80Main::WriteIO_34(int, uint8_t btData) {
  for (int nPlane = 0; nPlane < kPlaneCount; ++nPlane) {
    const int nBits = btData >> nPlane;
    m_anGraphicExALU[nPlane] = (nBits >> kAluHighBitsShift & 1) << 1 | (nBits & 1);
  }
}

void CPC88Z80Main::WriteIO_35(int, uint8_t btData) {
  SetCompareColor(btData);
  MemBankGVRamModeEx(btData & kShowGVRam, GetWriteMode(btData));
  UpdateGVRamAccess();
}

void CPC88Z80Main::WriteIO_35_N80(int, uint8_t btData) {
  SetCompareColor(btData);
  MemBankGVRamModeEx_N80(btData & kShowGVRam, GetWriteMode(btData));
  UpdateGVRamAccess();
}

int CPC88Z80Main::ReadIO_5C(int) { return kBankFixedBits | 1 << m_nGVRamBank; }

void CPC88Z80Main::WriteIO_5C_5F(int nPort, uint8_t) {
  MemBankGVRamMode(nPort - kFirstBankPort);
  UpdateGVRamAccess();
}

void CPC88Z80Main::WriteIO_5C_5F_N80(int nPort, uint8_t) {
  MemBankGVRamMode_N80(nPort - kFirstBankPort);
  UpdateGVRamAccess();
}
