// Runs a TZ80's instructions. Only the source files that instantiate a processor include this.
//
// There is a handler for each opcode of seven planes. Each is an instance of a template that picks
// the opcode's family while it is compiled, so nothing is decoded as the processor runs. A family
// is a function that does the work and returns its clocks, less those of any prefix. The number,
// table and order of its accesses matter, since the board's handlers add wait clocks and have side
// effects.

#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "cpu/Z80Alu.h"
#include "cpu/Z80OpCode.h"

namespace NZ80 {

template <typename TCpu>
class TZ80ExecutorBase2 {
 public:
  using Handler = void (*)();

  static constexpr int kPlaneSize = 0x100;
  enum EPlane {
    kPlaneUnprefixed = 0x000,
    kPlaneCB = 0x100,
    kPlaneED = 0x200,
    kPlaneDD = 0x300,
    kPlaneDDCB = 0x400,
    kPlaneFD = 0x500,
    kPlaneFDCB = 0x600,
  };
  static constexpr int kNoOpCode = -1;
  static constexpr int kPrefixRunCut = -2;  // the chain goes on at PC in the next step

  static inline std::array<Handler, kPlaneFDCB + kPlaneSize> m_aepExecuteTable;
  static inline int m_nOpCode = kNoOpCode;  // the slot that a prefix has chained to
  static inline uint8_t m_btD;              // the last displacement
  static inline uint16_t m_wNN;             // the last 16-bit operand

  static void Initialize() {
    constexpr auto kOpCodes = std::make_integer_sequence<int, kPlaneSize>();
    Initialize_X(kOpCodes);
    Initialize_CB_X(kOpCodes);
    Initialize_ED_X(kOpCodes);
    Initialize_DD_X(kOpCodes);
    Initialize_DD_CB_X(kOpCodes);
    Initialize_FD_X(kOpCodes);
    Initialize_FD_CB_X(kOpCodes);
  }

  static bool IsInterruptDue() {
    return TCpu::m_nIntVect >= 0 && TCpu::m_bEnableInterrupt && m_nOpCode != kPrefixRunCut;
  }

  static void ExecuteInstruction() {
    // Coming after the test for an interrupt, this is what delays EI by one instruction.
    TCpu::m_bEnableInterrupt = TCpu::m_bEnableInterruptReserve;
    m_aepExecuteTable[FetchOpCode()]();
    if (m_nOpCode < 0) return;  // a cut run's mark too, should PC have been moved off the run
    TakeChainedHandler()();
    if (m_nOpCode != kNoOpCode) [[unlikely]]
      FollowFurtherPrefixes();
  }

  static int DoInterrupt(uint8_t btVector) {
    constexpr int kRestart00 = 0xC7;
    TCpu::m_bEnableInterrupt2 = false;
    return Accept([btVector] {
      if (TCpu::m_nInterruptMode == 1) {
        CallTo(kMode1Address);
        return 12;
      }
      if (TCpu::m_nInterruptMode == 2) {
        Push(PC());
        PC() = ReadWord(I() << 8 | btVector);
        return 18;
      }
      // The vector is the instruction that the device puts on the bus: NOP, or else taken for RST.
      if (btVector != 0) CallTo(btVector - kRestart00);
      return 12;
    });
  }

  static int DoNMInterrupt() {
    TCpu::m_bEnableInterrupt2 = TCpu::m_bEnableInterrupt;
    return Accept([] {
      CallTo(kNMInterruptAddress);
      return 10;
    });
  }

  static uint8_t& I() { return High(TCpu::m_regpIR); }
  static uint8_t& RefreshCounter() { return Low(TCpu::m_regpIR); }
  static uint8_t GetR() { return (RefreshCounter() & ~kRBit7) | TCpu::m_btR2; }
  static void SetR(uint8_t btValue) {
    RefreshCounter() = btValue;
    TCpu::m_btR2 = btValue & kRBit7;
  }

  static uint8_t Read(uint16_t wAddress) { return TCpu::m_arpMemRTable[Page(wAddress)](wAddress); }
  static uint8_t ReadM1(uint16_t wAddress) {
    return TCpu::m_arpMemRM1Table[Page(wAddress)](wAddress);
  }
  static void Write(uint16_t wAddress, uint8_t btData) {
    TCpu::m_awpMemWTable[Page(wAddress)](wAddress, btData);
  }
  static uint8_t In(uint8_t btPort) { return TCpu::m_arpIORTable[btPort](btPort); }
  static void Out(uint8_t btPort, uint8_t btData) { TCpu::m_awpIOWTable[btPort](btPort, btData); }

 private:
  static constexpr uint8_t kRBit7 = 0x80;
  static constexpr uint16_t kMode1Address = 0x0038;
  static constexpr uint16_t kNMInterruptAddress = 0x0066;

  static void Charge(int nClocks) { TCpu::m_nExecClock += nClocks; }

  // Registers

  static uint8_t& A() { return High(TCpu::m_regpAF); }
  static uint8_t& F() { return Low(TCpu::m_regpAF); }
  static uint8_t& B() { return High(TCpu::m_regpBC); }
  static uint8_t& C() { return Low(TCpu::m_regpBC); }
  static uint16_t& SP() { return TCpu::m_regpSP; }
  static uint16_t& PC() { return TCpu::m_regpPC; }

  template <EIndex kIndex = kIndexHL>
  static uint16_t& HL() {
    if constexpr (kIndex == kIndexHL) return TCpu::m_regpHL;
    if constexpr (kIndex == kIndexIX) return TCpu::m_regpIX;
    if constexpr (kIndex == kIndexIY) return TCpu::m_regpIY;
  }

  template <int kPair, EIndex kIndex = kIndexHL>
  static uint16_t& Pair() {
    if constexpr (kPair == kPairBC) return TCpu::m_regpBC;
    if constexpr (kPair == kPairDE) return TCpu::m_regpDE;
    if constexpr (kPair == kPairHL) return HL<kIndex>();
    if constexpr (kPair == kPairSPOrAF) return SP();
  }

  template <int kPair, EIndex kIndex>
  static uint16_t& StackPair() {
    return kPair == kPairSPOrAF ? TCpu::m_regpAF : Pair<kPair, kIndex>();
  }

  template <int kRegister, EIndex kIndex = kIndexHL>
  static uint8_t& Register() {
    static_assert(kRegister != kRegMemory);
    if constexpr (kRegister == kRegA) return A();
    uint16_t& regp = Pair<kRegister / 2, kIndex>();
    return kRegister % 2 == 0 ? High(regp) : Low(regp);
  }

  // Accesses. A board's handler may change a register, so what is needed after one access for the
  // next is passed by reference.

  static unsigned Page(unsigned nAddress) { return nAddress / TCpu::kPageSize; }

  static uint16_t ReadWord(const uint16_t& wAddress) {
    const uint8_t btLow = Read(wAddress);
    return Read(wAddress + 1) << 8 | btLow;
  }

  static void WriteWord(const uint16_t& wAddress, uint16_t& regp) {
    Write(wAddress, Low(regp));
    Write(wAddress + 1, High(regp));
  }

  static uint8_t FetchOpCode() {
    const uint8_t btOpCode = ReadM1(PC());
    ++PC();
    ++RefreshCounter();
    return btOpCode;
  }

  static uint8_t FetchByte() {
    const uint8_t btData = Read(PC());
    ++PC();
    return btData;
  }

  static const uint16_t& FetchWord() {
    m_wNN = ReadWord(PC());
    PC() += 2;
    return m_wNN;
  }

  static void Push(uint16_t& regp) {
    Write(--SP(), High(regp));
    Write(--SP(), Low(regp));
  }

  static void Pop(uint16_t& regp) {
    Low(regp) = Read(SP());
    ++SP();
    High(regp) = Read(SP());
    ++SP();
  }

  static void CallTo(uint16_t wAddress) {
    Push(PC());
    PC() = wAddress;
  }

  // 8-bit operands: a register, (HL), or (IX+d) and (IY+d)

  template <EIndex kIndex>
  static uint16_t DisplacedAddress() {
    return HL<kIndex>() + (kIndex == kIndexHL ? 0 : static_cast<int8_t>(m_btD));
  }

  template <EIndex kIndex>
  static uint16_t FetchOperandAddress() {
    if constexpr (kIndex != kIndexHL) m_btD = FetchByte();
    return DisplacedAddress<kIndex>();
  }

  template <int kRegister, EIndex kIndex>
  static uint8_t ReadOperand() {
    if constexpr (kRegister == kRegMemory) {
      return Read(FetchOperandAddress<kIndex>());
    } else {
      return Register<kRegister, kIndex>();
    }
  }

  // Of an instruction that uses the operand once.
  static constexpr int OperandClocks(int nRegister, EIndex index) {
    if (nRegister != kRegMemory) return 4;
    return index == kIndexHL ? 7 : 15;
  }

  // Prefixes and interrupts

  static int Prefix(EPlane plane) {
    m_nOpCode = plane + FetchOpCode();
    return kPrefixClocks;
  }

  template <EIndex kIndex>
  static int BitPrefix() {
    if constexpr (kIndex == kIndexHL) return Prefix(kPlaneCB);
    m_btD = FetchByte();
    Prefix(kIndex == kIndexIX ? kPlaneDDCB : kPlaneFDCB);
    return kIndexedBitPrefixClocks;
  }

  static Handler TakeChainedHandler() {
    return m_aepExecuteTable[std::exchange(m_nOpCode, kNoOpCode)];
  }

  // Few instructions have a second prefix, so counting them is kept out of the step itself.
  [[gnu::noinline]] static void FollowFurtherPrefixes() {
    int nClockBeforeFetch = 0;
    for (int nPrefixes = 2; m_nOpCode != kNoOpCode; ++nPrefixes) {
      const Handler handler = TakeChainedHandler();
      if (nPrefixes == kMaxPrefixes &&
          (handler == m_aepExecuteTable[kPrefixDD] || handler == m_aepExecuteTable[kPrefixFD])) {
        return BreakPrefixRun(nClockBeforeFetch);
      }
      nClockBeforeFetch = TCpu::m_nExecClock;
      handler();
    }
  }

  // Ends a step in an endless run of prefixes by taking back the last fetch, which the next step
  // makes again. The mark keeps interrupts out until that fetch chains on and so replaces it.
  static void BreakPrefixRun(int nClockBeforeFetch) {
    --PC();
    --RefreshCounter();
    TCpu::m_nExecClock = nClockBeforeFetch + kPrefixClocks;
    m_nOpCode = kPrefixRunCut;
  }

  // Returns the clocks of entering the routine with their wait clocks, and keeps both out of the
  // counter.
  static int Accept(auto enterRoutine) {
    TCpu::m_bEnableInterrupt = TCpu::m_bEnableInterruptReserve = false;
    m_nOpCode = kNoOpCode;  // a cut run of prefixes is left, to be taken up afresh on return
    if (std::exchange(TCpu::m_bHalting, false)) ++PC();
    const int nClockBefore = std::exchange(TCpu::m_nExecClock, 0);
    const int nClocks = enterRoutine();
    return nClocks + std::exchange(TCpu::m_nExecClock, nClockBefore);
  }

  // The families of the unprefixed, DD and FD planes

  static int Exchange(uint16_t& regpOne, uint16_t& regpOther) {
    std::swap(regpOne, regpOther);
    return 4;
  }

  static int ExchangeSets() {
    Exchange(TCpu::m_regpBC, TCpu::m_regpBC2);
    Exchange(TCpu::m_regpDE, TCpu::m_regpDE2);
    return Exchange(TCpu::m_regpHL, TCpu::m_regpHL2);
  }

  static int ExchangeWithStack(uint16_t& regp) {
    const uint16_t wData = ReadWord(SP());
    WriteWord(SP(), regp);
    regp = wData;
    return 19;
  }

  static int CopyPair(uint16_t& regp, uint16_t wValue, int nClocks) {
    regp = wValue;
    return nClocks;
  }

  static int AddPair(uint16_t& regp, uint16_t wOperand) {
    AddWord(regp, wOperand, F());
    return 11;
  }

  template <bool kLoad>
  static int TransferPair(uint16_t& regp) {
    if constexpr (kLoad) {
      regp = ReadWord(FetchWord());
    } else {
      WriteWord(FetchWord(), regp);
    }
    return 16;
  }

  template <bool kLoad>
  static int TransferA(uint16_t wAddress, int nClocks) {
    if constexpr (kLoad) {
      A() = Read(wAddress);
    } else {
      Write(wAddress, A());
    }
    return nClocks;
  }

  template <int kRegister, int kStep, EIndex kIndex>
  static int CountOperand() {
    if constexpr (kRegister == kRegMemory) {
      const uint16_t wAddress = FetchOperandAddress<kIndex>();
      Write(wAddress, Count<kStep>(Read(wAddress), F()));
      return kIndex == kIndexHL ? 11 : 19;
    } else {
      uint8_t& btRegister = Register<kRegister, kIndex>();
      btRegister = Count<kStep>(btRegister, F());
      return 4;
    }
  }

  template <int kRegister, EIndex kIndex>
  static int LoadImmediate() {
    if constexpr (kRegister == kRegMemory) {
      const uint16_t wAddress = FetchOperandAddress<kIndex>();
      Write(wAddress, FetchByte());
      return kIndex == kIndexHL ? 10 : 15;
    } else {
      Register<kRegister, kIndex>() = FetchByte();
      return 7;
    }
  }

  // Beside (IX+d) or (IY+d), H and L are themselves.
  template <int kTo, int kFrom, EIndex kIndex>
  static int Move() {
    if constexpr (kTo == kRegMemory) {
      const uint16_t wAddress = FetchOperandAddress<kIndex>();
      Write(wAddress, Register<kFrom>());
      return OperandClocks(kTo, kIndex);
    } else {
      Register<kTo, kFrom == kRegMemory ? kIndexHL : kIndex>() = ReadOperand<kFrom, kIndex>();
      return OperandClocks(kFrom, kIndex);
    }
  }

  template <int kOperation>
  static int OperateOnA() {
    AccumulatorOperation<kOperation>(A(), F());
    return 4;
  }

  template <int kOperation>
  static int Calculate(uint8_t btOperand, int nClocks) {
    Arithmetic<kOperation>(A(), F(), btOperand);
    return nClocks;
  }

  // The conditional families test after reading their operand, which they do in either case.
  static bool Always(uint8_t) { return true; }
  static bool CountDownB(uint8_t) { return --B() != 0; }

  template <auto Test>
  static int JumpRelative(int nClocksNotTaken) {
    const auto nOffset = static_cast<int8_t>(FetchByte());
    if (!Test(F())) return nClocksNotTaken;
    PC() += nOffset;
    return nClocksNotTaken + 5;
  }

  template <auto Test>
  static int Jump() {
    FetchWord();
    if (Test(F())) PC() = m_wNN;
    return 10;
  }

  // These two count their clocks before they reach the stack, and so have none left to return.
  template <auto Test>
  static int Call() {
    FetchWord();
    const bool bTaken = Test(F());
    Charge(bTaken ? 17 : 10);
    if (bTaken) CallTo(m_wNN);
    return 0;
  }

  template <auto Test>
  static int Return() {
    const bool bTaken = Test(F());
    Charge(bTaken ? 11 : 5);
    if (bTaken) Pop(PC());
    return 0;
  }

  static int Restart(uint16_t wAddress) {
    CallTo(wAddress);
    return 11;
  }

  static int PushPair(uint16_t& regp) {
    Push(regp);
    return 11;
  }

  static int PopPair(uint16_t& regp) {
    Pop(regp);
    return 10;
  }

  template <bool kInput>
  static int TransferPortA() {
    const uint8_t btPort = FetchByte();
    if constexpr (kInput) {
      A() = In(btPort);
    } else {
      Out(btPort, A());
    }
    return 11;
  }

  static int EnableInterrupts(bool bEnable) {
    if (!bEnable) TCpu::m_bEnableInterrupt = false;
    TCpu::m_bEnableInterrupt2 = TCpu::m_bEnableInterruptReserve = bEnable;
    return 4;
  }

  static int Halt() {
    --PC();
    TCpu::m_bHalting = true;
    TCpu::m_pThis->ProcessHALT();
    return 4;
  }

  template <int kOp, EIndex kIndex>
  static int RunFirstQuarter() {
    constexpr int kRow = RowOf(kOp);
    constexpr bool kOddRow = kRow % 2 != 0;
    uint16_t& regp = Pair<PairOf(kOp), kIndex>();
    if constexpr (Is(kOp, "00000000")) return 4;  // NOP
    if constexpr (Is(kOp, "00001000")) return Exchange(TCpu::m_regpAF, TCpu::m_regpAF2);
    if constexpr (Is(kOp, "00010000")) return JumpRelative<CountDownB>(8);  // DJNZ
    if constexpr (Is(kOp, "00011000")) return JumpRelative<Always>(7);
    if constexpr (Is(kOp, "001cc000")) return JumpRelative<Holds<kRow % 4>>(7);
    if constexpr (Is(kOp, "00pp0001")) return CopyPair(regp, FetchWord(), 10);  // LD rr,nn
    if constexpr (Is(kOp, "00pp1001")) return AddPair(HL<kIndex>(), regp);
    if constexpr (Is(kOp, "000px010")) return TransferA<kOddRow>(regp, 7);          // (BC), (DE)
    if constexpr (Is(kOp, "0010x010")) return TransferPair<kOddRow>(regp);          // HL and (nn)
    if constexpr (Is(kOp, "0011x010")) return TransferA<kOddRow>(FetchWord(), 13);  // A and (nn)
    if constexpr (Is(kOp, "00pp0011")) return CopyPair(regp, regp + 1, 6);          // INC rr
    if constexpr (Is(kOp, "00pp1011")) return CopyPair(regp, regp - 1, 6);          // DEC rr
    if constexpr (Is(kOp, "00rrr100")) return CountOperand<kRow, +1, kIndex>();
    if constexpr (Is(kOp, "00rrr101")) return CountOperand<kRow, -1, kIndex>();
    if constexpr (Is(kOp, "00rrr110")) return LoadImmediate<kRow, kIndex>();
    if constexpr (Is(kOp, "00ooo111")) return OperateOnA<kRow>();
  }

  template <int kOp, EIndex kIndex>
  static int RunLastQuarter() {
    constexpr int kRow = RowOf(kOp);
    constexpr bool kOddRow = kRow % 2 != 0;
    if constexpr (Is(kOp, "11ccc000")) return Return<Holds<kRow>>();
    if constexpr (Is(kOp, "11pp0001")) return PopPair(StackPair<PairOf(kOp), kIndex>());
    if constexpr (Is(kOp, "11001001")) return PopPair(PC());                    // RET
    if constexpr (Is(kOp, "11011001")) return ExchangeSets();                   // EXX
    if constexpr (Is(kOp, "11101001")) return CopyPair(PC(), HL<kIndex>(), 4);  // JP (HL)
    if constexpr (Is(kOp, "11111001")) return CopyPair(SP(), HL<kIndex>(), 6);  // LD SP,HL
    if constexpr (Is(kOp, "11ccc010")) return Jump<Holds<kRow>>();
    if constexpr (Is(kOp, "11000011")) return Jump<Always>();
    if constexpr (Is(kOp, "1101x011")) return TransferPortA<kOddRow>();  // OUT (n),A and IN A,(n)
    if constexpr (Is(kOp, "11100011")) return ExchangeWithStack(HL<kIndex>());
    if constexpr (Is(kOp, "11101011")) return Exchange(TCpu::m_regpDE, HL());
    if constexpr (Is(kOp, "1111x011")) return EnableInterrupts(kOddRow);  // DI and EI
    if constexpr (Is(kOp, "11ccc100")) return Call<Holds<kRow>>();
    if constexpr (Is(kOp, "11pp0101")) return PushPair(StackPair<PairOf(kOp), kIndex>());
    if constexpr (Is(kOp, "11001101")) return Call<Always>();
    if constexpr (Is(kOp, "11ooo110")) return Calculate<kRow>(FetchByte(), 7);
    if constexpr (Is(kOp, "11aaa111")) return Restart(RestartAddressOf(kOp));
    if constexpr (kOp == kPrefixCB) return BitPrefix<kIndex>();
    if constexpr (kOp == kPrefixDD) return Prefix(kPlaneDD);
    if constexpr (kOp == kPrefixED) return Prefix(kPlaneED);
    if constexpr (kOp == kPrefixFD) return Prefix(kPlaneFD);
  }

  template <int kOp, EIndex kIndex = kIndexHL>
  [[gnu::flatten]] static void Exec_X() {
    constexpr int kRow = RowOf(kOp);
    constexpr int kColumn = ColumnOf(kOp);
    if constexpr (Is(kOp, "00xxxxxx")) {
      Charge(RunFirstQuarter<kOp, kIndex>());
    } else if constexpr (Is(kOp, "01110110")) {
      Charge(Halt());
    } else if constexpr (Is(kOp, "01rrrsss")) {
      Charge(Move<kRow, kColumn, kIndex>());
    } else if constexpr (Is(kOp, "10ooosss")) {
      Charge(Calculate<kRow>(ReadOperand<kColumn, kIndex>(), OperandClocks(kColumn, kIndex)));
    } else {
      Charge(RunLastQuarter<kOp, kIndex>());
    }
  }

  // The CB, DD CB and FD CB planes

  // Returns what is to be stored, which for BIT is nothing new.
  template <int kOp>
  static uint8_t BitOperation(uint8_t btValue) {
    constexpr int kRow = RowOf(kOp);
    if constexpr (Is(kOp, "00ooorrr")) btValue = ShiftWithFlags<kRow>(btValue, F());
    if constexpr (Is(kOp, "01bbbrrr")) TestBit(kRow, btValue, F());
    if constexpr (Is(kOp, "10bbbrrr")) btValue &= ~(1 << kRow);
    if constexpr (Is(kOp, "11bbbrrr")) btValue |= 1 << kRow;
    return btValue;
  }

  // The indexed planes always work on memory, and copy the result to a register that the column
  // names.
  template <int kOp, EIndex kIndex = kIndexHL>
  [[gnu::flatten]] static void Exec_CB_X() {
    constexpr int kColumn = ColumnOf(kOp);
    constexpr bool kStore = !Is(kOp, "01bbbrrr");
    if constexpr (kIndex == kIndexHL && kColumn != kRegMemory) {
      Register<kColumn>() = BitOperation<kOp - kColumn>(Register<kColumn>());
      Charge(4);
    } else {
      const uint16_t wAddress = DisplacedAddress<kIndex>();
      const uint8_t btResult = BitOperation<kOp - kColumn>(Read(wAddress));
      if (kStore) Write(wAddress, btResult);
      if constexpr (kStore && kColumn != kRegMemory) Register<kColumn>() = btResult;
      Charge((kIndex == kIndexHL ? 8 : 9) + (kStore ? 3 : 0));
    }
  }

  // The families of the ED plane. Where the row would name (HL), IN has F and OUT has zero.

  template <int kRegister>
  static int InputRegister() {
    const uint8_t btData = In(C());
    if constexpr (kRegister == kRegMemory) {
      F() = btData;
    } else {
      Register<kRegister>() = btData;
    }
    SetFlags(F(), kFlagH | kFlagN | kFlagC, CZ80Data::m_abtFlags_LOGICAL_8[btData]);
    return 8;
  }

  template <int kRegister>
  static int OutputRegister() {
    if constexpr (kRegister == kRegMemory) {
      Out(C(), 0);
    } else {
      Out(C(), Register<kRegister>());
    }
    return 8;
  }

  template <int kSign>
  static int AddPairWithCarry(uint16_t wOperand) {
    AddWordWithCarry<kSign>(HL(), wOperand, F());
    return 11;
  }

  static int ReturnFromInterrupt() {
    Pop(PC());
    TCpu::m_pThis->FinishInterrupt();
    return 10;
  }

  static int ReturnFromNMInterrupt() {
    TCpu::m_bEnableInterrupt = TCpu::m_bEnableInterruptReserve = TCpu::m_bEnableInterrupt2;
    Pop(PC());
    TCpu::m_pThis->FinishNMInterrupt();
    return 10;
  }

  static int SelectInterruptMode(int nRow) {
    constexpr std::array kModes{0, -1, 1, 2};
    TCpu::m_nInterruptMode = kModes[nRow % kModes.size()];
    return 4;
  }

  template <bool kRefresh>
  static int StoreAInIOrR() {
    if constexpr (kRefresh) {
      SetR(A());
    } else {
      I() = A();
    }
    return 5;
  }

  static int LoadAFromIOrR(uint8_t btValue) {
    const bool bEnabled = TCpu::m_bEnableInterrupt || TCpu::m_bEnableInterrupt2;
    A() = btValue;
    SetFlags(F(), kFlagC, SignAndZero(btValue) | FlagIf(bEnabled, kFlagPV));
    return 5;
  }

  // RLD and RRD.
  template <bool kLeft>
  static int RotateDigits() {
    const uint8_t btData = Read(HL());
    const int nDigit = A() & 0x0F;
    A() = (A() & 0xF0) | (kLeft ? btData >> 4 : btData & 0x0F);
    SetFlags(F(), kFlagC, CZ80Data::m_abtFlags_LOGICAL_8[A()]);
    Write(HL(), kLeft ? btData << 4 | nDigit : nDigit << 4 | btData >> 4);
    return 14;
  }

  // Each of these does one round of a block instruction and says whether there is more to do.

  static bool BlockLoad(int nStep) {
    const uint8_t btData = Read(HL());
    Write(TCpu::m_regpDE, btData);
    TCpu::m_regpDE += nStep;
    const bool bMore = --TCpu::m_regpBC != 0;
    SetFlags(F(), kFlagS | kFlagZ | kFlagC, FlagIf(bMore, kFlagPV));
    return bMore;
  }

  static bool BlockCompare() {
    const uint8_t btData = Read(HL());
    const int nFlags = CZ80Data::m_abtFlags_SUB_8[CZ80Data::ArithmeticIndex(0, A(), btData)];
    const bool bMore = --TCpu::m_regpBC != 0;
    SetFlags(F(), kFlagC, (nFlags & ~(kFlagPV | kFlagC)) | FlagIf(bMore, kFlagPV));
    return bMore && btData != A();
  }

  template <bool kInput>
  static bool BlockPort() {
    const uint8_t btData = kInput ? In(C()) : Read(HL());
    if constexpr (kInput) {
      Write(HL(), btData);
    } else {
      Out(C(), btData);
    }
    const bool bMore = --B() != 0;
    SetFlags(F(), kFlagS | kFlagH | kFlagPV | kFlagC, FlagIf(!bMore, kFlagZ) | kFlagN);
    return bMore;
  }

  // A repeat is the same instruction fetched again, so devices and interrupts get their turn
  // between rounds.
  template <int kOp>
  static int RunBlock() {
    constexpr int kStep = Is(kOp, "101r1xxx") ? -1 : +1;
    bool bMore = false;
    if constexpr (Is(kOp, "101rd000")) bMore = BlockLoad(kStep);
    if constexpr (Is(kOp, "101rd001")) bMore = BlockCompare();
    if constexpr (Is(kOp, "101rd010")) bMore = BlockPort<true>();
    if constexpr (Is(kOp, "101rd011")) bMore = BlockPort<false>();
    HL() += kStep;
    if (Is(kOp, "1010dxxx") || !bMore) return 12;
    PC() -= 2;
    return 17;
  }

  template <int kOp>
  static int RunExtended() {
    constexpr int kRow = RowOf(kOp);
    constexpr int kPair = PairOf(kOp);
    constexpr bool kOddRow = kRow % 2 != 0;
    if constexpr (Is(kOp, "01rrr000")) return InputRegister<kRow>();
    if constexpr (Is(kOp, "01rrr001")) return OutputRegister<kRow>();
    if constexpr (Is(kOp, "01pp0010")) return AddPairWithCarry<-1>(Pair<kPair>());
    if constexpr (Is(kOp, "01pp1010")) return AddPairWithCarry<+1>(Pair<kPair>());
    if constexpr (Is(kOp, "01ppx011")) return TransferPair<kOddRow>(Pair<kPair>());
    if constexpr (Is(kOp, "01xxx100")) return Calculate<kSub>(std::exchange(A(), 0), 4);  // NEG
    if constexpr (Is(kOp, "01xx0101")) return ReturnFromNMInterrupt();
    if constexpr (Is(kOp, "01xx1101")) return ReturnFromInterrupt();
    if constexpr (Is(kOp, "01xmm110")) return SelectInterruptMode(kRow);
    if constexpr (Is(kOp, "0100x111")) return StoreAInIOrR<kOddRow>();
    if constexpr (Is(kOp, "0101x111")) return LoadAFromIOrR(kOddRow ? GetR() : I());
    if constexpr (Is(kOp, "0110x111")) return RotateDigits<kOddRow>();
    if constexpr (Is(kOp, "0111x111")) return 4;  // NOP
    if constexpr (Is(kOp, "101rd0oo")) return RunBlock<kOp>();
  }

  template <int kOp>
  [[gnu::flatten]] static void Exec_ED_X() {
    Charge(RunExtended<kOp>());
  }

  // An undefined code costs no more than its prefix.
  static void Exec_ED_X_default() {}

  // The dispatch table

  template <int kOp>
  static constexpr Handler ExtendedHandler() {
    if constexpr (Is(kOp, "01xxxxxx") || Is(kOp, "101xx0xx")) {
      return Exec_ED_X<kOp>;
    } else {
      return Exec_ED_X_default;
    }
  }

  // An indexed BIT has no result to copy, so one handler serves its row.
  static constexpr int IndexedBitOpCode(int nOpCode) {
    return Is(nOpCode, "01bbbrrr") ? nOpCode - ColumnOf(nOpCode) + kRegMemory : nOpCode;
  }

  template <int kOp>
  static constexpr Handler Exec_DD_X = Exec_X<kOp, HasIndexForm(kOp) ? kIndexIX : kIndexHL>;
  template <int kOp>
  static constexpr Handler Exec_FD_X = Exec_X<kOp, HasIndexForm(kOp) ? kIndexIY : kIndexHL>;
  template <int kOp>
  static constexpr Handler Exec_DD_CB_X = Exec_CB_X<IndexedBitOpCode(kOp), kIndexIX>;
  template <int kOp>
  static constexpr Handler Exec_FD_CB_X = Exec_CB_X<IndexedBitOpCode(kOp), kIndexIY>;

  static void Fill(EPlane plane, const std::array<Handler, kPlaneSize>& aepHandlers) {
    std::ranges::copy(aepHandlers, m_aepExecuteTable.begin() + plane);
  }

  template <int... kOps>
  using OpCodes = std::integer_sequence<int, kOps...>;

  template <int... kOps>
  static void Initialize_X(OpCodes<kOps...>) {
    Fill(kPlaneUnprefixed, {Exec_X<kOps>...});
  }
  template <int... kOps>
  static void Initialize_CB_X(OpCodes<kOps...>) {
    Fill(kPlaneCB, {Exec_CB_X<kOps>...});
  }
  template <int... kOps>
  static void Initialize_ED_X(OpCodes<kOps...>) {
    Fill(kPlaneED, {ExtendedHandler<kOps>()...});
  }
  template <int... kOps>
  static void Initialize_DD_X(OpCodes<kOps...>) {
    Fill(kPlaneDD, {Exec_DD_X<kOps>...});
  }
  template <int... kOps>
  static void Initialize_DD_CB_X(OpCodes<kOps...>) {
    Fill(kPlaneDDCB, {Exec_DD_CB_X<kOps>...});
  }
  template <int... kOps>
  static void Initialize_FD_X(OpCodes<kOps...>) {
    Fill(kPlaneFD, {Exec_FD_X<kOps>...});
  }
  template <int... kOps>
  static void Initialize_FD_CB_X(OpCodes<kOps...>) {
    Fill(kPlaneFDCB, {Exec_FD_CB_X<kOps>...});
  }
};

}  // namespace NZ80

using NZ80::TZ80ExecutorBase2;
