// What the two CPU boards have in common: the handlers for an empty socket, wait states, and the
// filling of the CPU's page and port tables.

#pragma once

#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>

#include "cpu/Z80.h"

template <int kInstance>
class TPC88Board : public TZ80<kInstance, 4096, 1> {
  using Cpu = TZ80<kInstance, 4096, 1>;

 public:
  using ReadHandler = typename Cpu::ReadHandler;
  using WriteHandler = typename Cpu::WriteHandler;

  // Latched from the machine before every reset.
  static inline bool m_bFastROMEmulation = true;
  static inline bool m_bWaitEmulation = false;

  // Every opcode fetch costs a clock more.
  static inline bool m_bM1Wait = false;

  static inline void (*m_pIntVectChangeCallback)() = nullptr;

 protected:
  // Pages of 4 KB, both ends included.
  struct SPages {
    int nFirst;
    int nLast;
  };
  static constexpr SPages kAllPages{0x0, 0xF};

  // Ports, both ends included. A null handler leaves that direction as it is.
  struct SPorts {
    int nFirst;
    int nLast;
    ReadHandler pRead;
    WriteHandler pWrite;
  };

  // What the data bus reads as when nothing drives it.
  static constexpr int kOpenBus = 0xFF;

  static int ReadNONE(int) { return kOpenBus; }
  static void WriteNONE(int, uint8_t) {}

  template <ReadHandler Read>
  static int Read_Wait(int nAddress) {
    ++Cpu::m_nExecClock;
    return Read(nAddress);
  }

  template <WriteHandler Write>
  static void Write_Wait(int nAddress, uint8_t btData) {
    ++Cpu::m_nExecClock;
    Write(nAddress, btData);
  }

  // Stores a value and tells whether that made a difference.
  template <typename TValue>
  static bool Change(TValue& member, std::type_identity_t<TValue> value) {
    return std::exchange(member, value) != value;
  }

  static void SetReadPages(SPages pages, ReadHandler pRead, ReadHandler pFetch) {
    for (int nPage = pages.nFirst; nPage <= pages.nLast; ++nPage) {
      Cpu::m_arpMemRTable[nPage] = pRead;
      Cpu::m_arpMemRM1Table[nPage] = pFetch;
    }
  }

  static void SetWritePages(SPages pages, WriteHandler pWrite) {
    for (int nPage = pages.nFirst; nPage <= pages.nLast; ++nPage) {
      Cpu::m_awpMemWTable[nPage] = pWrite;
    }
  }

  static void SetPorts(std::span<const SPorts> aPorts) {
    for (const SPorts& ports : aPorts) {
      for (int nPort = ports.nFirst; nPort <= ports.nLast; ++nPort) {
        if (ports.pRead) Cpu::m_arpIORTable[nPort] = ports.pRead;
        if (ports.pWrite) Cpu::m_awpIOWTable[nPort] = ports.pWrite;
      }
    }
  }
};
