// The disk unit's CPU board, which always runs at 4 MHz.
//   0000h-1FFFh     ROM
//   4000h-7FFFh     RAM
//   port F8h in     the disk controller's terminal count
//   port FAh in     its status
//   port FBh        its data
//   ports FCh-FFh   the 8255 that faces the main board
// The unit spends most of its life polling the 8255. When it has seen no change for a while it is
// frozen, and costs nothing until the main CPU touches its own 8255.
// Not modelled: the drives' motors and the write precompensation.

#pragma once

#include <array>
#include <cstdint>

#include "machine/PC88Board.h"

class CPC88Z80Sub : public TPC88Board<2> {
 public:
  void Initialize() override;
  void Reset() override;
  int DoInterrupt(uint8_t btVector) override;
  void ProcessHALT() override;

  // Takes effect at once, without a reset, and unfreezes the CPU.
  static void SetFastROMEmulation(bool bEnable);
  static void Unfreeze();

  static inline std::array<uint8_t, 0x2000> m_abtSubRom{};
  static inline std::array<uint8_t, 0x4000> m_abtSubRam{};

  static inline bool m_bFreezeCPU = false;

 private:
  static void ResetMemoryMap();
  static int ReadMemorySubRom(int nAddress);
  static int ReadMemorySubRam(int nAddress);
  static void WriteMemorySubRam(int nAddress, uint8_t btData);

  static int ReadIO_F8(int nPort);
  static int ReadIO_FA(int nPort);
  static int ReadIO_FB(int nPort);
  static void WriteIO_FB(int nPort, uint8_t btData);
  static int ReadIO_FE_FastEmu(int nPort);

  // PC88Ppi.cpp
  static int ReadIO_FC(int nPort);
  static void WriteIO_FC(int nPort, uint8_t btData);
  static int ReadIO_FD(int nPort);
  static void WriteIO_FD(int nPort, uint8_t btData);
  static int ReadIO_FE(int nPort);
  static void WriteIO_FE(int nPort, uint8_t btData);
  static void WriteIO_FF(int nPort, uint8_t btData);

  static inline ReadHandler ReadNONE_M1 = nullptr;
  static inline ReadHandler ReadMemorySubRom_M1 = nullptr;
  static inline ReadHandler ReadMemorySubRam_M1 = nullptr;

  // Polls of port C since the 8255 last changed.
  static inline int m_nFreezeCounter = 0;
};
