// The Z80. All of a processor's state is static, so the instruction handlers need no object, and
// each instantiation is a processor of its own: 1 is the main CPU, 2 the disk unit's.
//
// A board derives from its instantiation, fills the five handler tables, calls Initialize and
// Reset, and then runs it step by step. A step is a whole instruction or the acceptance of an
// interrupt.
//
// Not modelled: flag bits 5 and 3, the high byte of a port address, and where in an instruction's
// clocks an access falls.

#pragma once

#include <array>
#include <cstdarg>
#include <cstdint>
#include <memory>

#include "cpu/Z80Adapter.h"
#include "cpu/Z80Data.h"

class CZ80Super {};

template <int kInstance, int kBytesPerPage, int kVariant>
class TZ80 : public CZ80Super {
 public:
  // A handler gets the whole 16-bit address, or the 8-bit port number. Only the low byte of what a
  // read returns is used.
  using ReadHandler = int (*)(int);
  using WriteHandler = void (*)(int, uint8_t);

  static constexpr int kPageSize = kBytesPerPage;
  static constexpr int kPageCount = 0x10000 / kPageSize;
  static constexpr int kPortCount = 0x100;
  static constexpr int kNoInterrupt = -1;

  TZ80();
  virtual ~TZ80();

  virtual void Initialize();
  virtual void Reset();
  // These accept the interrupt whatever IFF1 holds and return its clocks. They leave m_nExecClock
  // as it was, so they may be called in the middle of an instruction.
  virtual int DoInterrupt(uint8_t btVector);
  virtual int DoNMInterrupt();
  // Hooks for RETI, RETN and HALT, called when the instruction has done all but count its clocks.
  virtual void FinishInterrupt() {}
  virtual void FinishNMInterrupt() {}
  virtual void ProcessHALT() {}
  // Text that does not fit m_szMnemonic is cut short.
  virtual void FormatMnemonicV(const char* szFormat, va_list args);

  // Both return the clocks taken, wait clocks included. A batch is at least one step.
  static int ExecuteOneOpCode();
  static int ExecuteMultiOpCode(int nSteps);

  static int DisAssemble() { return m_pAdapter->DisAssemble(); }
  [[gnu::format(printf, 1, 2)]] static void FormatMnemonic(const char* szFormat, ...);

  // The register named first is the high byte.
  static inline uint16_t m_regpAF, m_regpBC, m_regpDE, m_regpHL;
  static inline uint16_t m_regpAF2, m_regpBC2, m_regpDE2, m_regpHL2;
  static inline uint16_t m_regpIX, m_regpIY, m_regpSP, m_regpPC;
  // The low byte counts opcode fetches in all eight bits. What a program sees as bit 7 of R is the
  // bit that it last wrote, kept in m_btR2.
  static inline uint16_t m_regpIR;
  static inline uint8_t m_btR2;

  static inline bool m_bEnableInterrupt;         // IFF1
  static inline bool m_bEnableInterrupt2;        // IFF2
  static inline bool m_bEnableInterruptReserve;  // becomes IFF1 as the next instruction starts
  static inline bool m_bHalting;                 // PC stays on the HALT meanwhile
  static inline int m_nInterruptMode;            // 0, 1, 2, or -1 after ED 4E or ED 6E
  static inline int m_nIntVect;  // the pending vector; only the machine withdraws it

  // The clocks of the step or batch under way. Memory handlers add their wait clocks here.
  static inline int m_nExecClock;

  static inline std::array<ReadHandler, kPageCount> m_arpMemRTable;
  static inline std::array<ReadHandler, kPageCount> m_arpMemRM1Table;  // opcode fetches
  static inline std::array<WriteHandler, kPageCount> m_awpMemWTable;
  static inline std::array<ReadHandler, kPortCount> m_arpIORTable;
  static inline std::array<WriteHandler, kPortCount> m_awpIOWTable;

  static inline TZ80* m_pThis;
  static inline CZ80Adapter* m_pAdapter;  // null while there is no CPU object

  // What the disassembler last found.
  static inline char m_szMnemonic[256];
  static inline bool m_bStepExecuteOpCode;
  static inline bool m_bStepExecuteOpCode2;

 private:
  std::unique_ptr<CZ80Adapter> m_pOwnAdapter;
};

extern template class TZ80<1, 4096, 1>;
extern template class TZ80<2, 4096, 1>;
