// Decodes one instruction through an adapter, making the same reads of it as the processor would.
// The five types after the adapter's are those of the names that operands are given.

#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "cpu/Z80InstructionForms.h"

namespace NZ80 {

// Turns an opcode into mnemonic text and clocks, by looking it up in tables of forms instead of
// running it. The caller passes the first opcode to Exec_X, which follows any prefixes to the
// table that applies; Show then builds the operands, fetching those that lie in memory, and hands
// text, clocks and step flags to the adapter. PC and the clock live in the adapter, so each fetch
// moves on the state that the next one uses.
template <typename TAdapter, typename TRegister, typename TPair, typename TCondition,
          typename TArithmetic, typename TShift>
class TZ80ExecutorBase {
 public:
  explicit TZ80ExecutorBase(TAdapter* pAdapter) : m_pAdapter(pAdapter) {}

  uint8_t FetchOpCode() {
    const uint8_t btOpCode = m_pAdapter->ReadMemoryM1(PC());
    ++PC();
    return btOpCode;
  }

  void Exec_X(uint8_t btOpCode) {
    if (btOpCode == kPrefixCB) return Exec_CB_X(FetchOpCode());
    if (btOpCode == kPrefixED) return Exec_ED_X(FetchOpCode());
    if (IsIndexPrefix(btOpCode)) return FollowIndexPrefixes(btOpCode);
    Show(kUnprefixedForms, {btOpCode});
  }

  void Exec_CB_X(uint8_t btOpCode) {
    m_pAdapter->AddExecClock(kPrefixClocks);
    Show(kBitForms, {btOpCode});
  }

  void Exec_ED_X(uint8_t btOpCode) {
    m_pAdapter->AddExecClock(kPrefixClocks);
    Show(kExtendedForms, {btOpCode});
  }

  void Exec_DD_X(uint8_t btOpCode) { DecodeIndexed(kIndexIX, btOpCode); }
  void Exec_FD_X(uint8_t btOpCode) { DecodeIndexed(kIndexIY, btOpCode); }
  void Exec_DD_CB_X(uint8_t btD, uint8_t btOpCode) { DecodeIndexedBit(kIndexIX, btD, btOpCode); }
  void Exec_FD_CB_X(uint8_t btD, uint8_t btOpCode) { DecodeIndexedBit(kIndexIY, btD, btOpCode); }

 private:
  struct SInstruction {
    uint8_t btOpCode;
    EIndex index = kIndexHL;  // what HL, H and L stand for
    std::string strMemory{};  // (IX+d) or (IY+d)
  };

  // By EIndex, then by the opcode's field.
  static constexpr TRegister kRegisterNames[3][8] = {
      {"B", "C", "D", "E", "H", "L", "(HL)", "A"},
      {"B", "C", "D", "E", "IXH", "IXL", "", "A"},
      {"B", "C", "D", "E", "IYH", "IYL", "", "A"},
  };
  static constexpr TPair kPairNames[3][4] = {
      {"BC", "DE", "HL", "SP"},
      {"BC", "DE", "IX", "SP"},
      {"BC", "DE", "IY", "SP"},
  };
  static constexpr TCondition kConditionNames[] = {"NZ", "Z", "NC", "C", "PO", "PE", "P", "M"};
  // Up to the operand, since three of them name A first.
  static constexpr TArithmetic kArithmeticNames[] = {"ADD\tA, ", "ADC\tA, ", "SUB\t", "SBC\tA, ",
                                                     "AND\t",    "XOR\t",    "OR\t",  "CP\t"};
  static constexpr TShift kShiftNames[] = {"RLC", "RRC", "RL", "RR", "SLA", "SRA", "SLL", "SRL"};

  // A reference to the adapter's own register, so that changing it here moves the adapter's PC.
  uint16_t& PC() { return *m_pAdapter->RegPC(); }

  uint8_t FetchByte() {
    uint8_t btData = 0;
    m_pAdapter->FetchByte(btData);
    return btData;
  }

  uint16_t FetchWord() {
    uint16_t wData = 0;
    m_pAdapter->FetchWord(wData);
    return wData;
  }

  uint16_t FetchJumpTarget() {
    // The offset is fetched in a statement of its own, because it counts from the PC after the
    // operand. With the opcode at 0100H and an offset byte of FEH, PC is 0102H by then and the
    // target is 0100H.
    const auto nOffset = static_cast<int8_t>(FetchByte());
    return PC() + nOffset;
  }

  // Only the last of a run of prefixes counts. An endless run is left where the processor's step
  // would leave it, and has no text.
  void FollowIndexPrefixes(uint8_t btPrefix) {
    for (int nPrefixes = 1;; ++nPrefixes) {
      // Taken before the fetch, so that a cut run can also drop whatever clocks the fetch itself
      // added.
      const int nClockBeforeFetch = m_pAdapter->GetExecClock();
      const uint8_t btOpCode = FetchOpCode();
      if (!IsIndexPrefix(btOpCode)) {
        // The last prefix is charged in DecodeIndexed, the earlier ones in this loop. DD FD 21
        // charges DD here, then goes to Exec_FD_X with 21H and names IY.
        return btPrefix == kPrefixDD ? Exec_DD_X(btOpCode) : Exec_FD_X(btOpCode);
      }
      if (nPrefixes == kMaxPrefixes) {
        // The prefix just fetched is one too many. It is given back, which leaves PC after
        // kMaxPrefixes prefixes and the clock charged for that many.
        --PC();
        return m_pAdapter->SetExecClock(nClockBeforeFetch + kPrefixClocks);
      }
      m_pAdapter->AddExecClock(kPrefixClocks);
      btPrefix = btOpCode;
    }
  }

  void DecodeIndexed(EIndex index, uint8_t btOpCode) {
    m_pAdapter->AddExecClock(kPrefixClocks);
    if (!HasIndexForm(btOpCode)) {
      // Without an index form the prefix costs its clocks and changes nothing else.
      Exec_X(btOpCode);
    } else if (btOpCode == kPrefixCB) {
      // The displacement comes before the last opcode byte: DD CB d op.
      const uint8_t btD = FetchByte();
      index == kIndexIX ? Exec_DD_CB_X(btD, FetchOpCode()) : Exec_FD_CB_X(btD, FetchOpCode());
    } else if (FindForm(kDisplacedForms, btOpCode)) {
      // The displacement is fetched before Show fetches an immediate operand, which is their order
      // in memory: in DD 36 05 20, d is 05H and n is 20H.
      Show(kDisplacedForms, Displaced(btOpCode, index, FetchByte()));
    } else {
      Show(kUnprefixedForms, {btOpCode, index});
    }
  }

  void DecodeIndexedBit(EIndex index, uint8_t btD, uint8_t btOpCode) {
    // Comes on top of the clocks that DecodeIndexed has charged for DD or FD.
    m_pAdapter->AddExecClock(kIndexedBitPrefixClocks);
    Show(kDisplacedBitForms, Displaced(btOpCode, index, btD));
  }

  // Beside (IX+d) or (IY+d), H and L are themselves.
  static SInstruction Displaced(uint8_t btOpCode, EIndex index, uint8_t btD) {
    // The sign is always written: a displacement byte of FEH gives (IX-2), and 0 gives (IX+0).
    return {btOpCode, kIndexHL,
            Text("(%s%+d)", kPairNames[index][kPairHL], static_cast<int8_t>(btD))};
  }

  void Show(std::span<const SInstructionForm> aForms, const SInstruction& instruction) {
    const SInstructionForm* pForm = FindForm(aForms, instruction.btOpCode);
    // An opcode without a form gets no text and costs no more than its prefixes.
    if (!pForm) return;
    std::array<std::string, 3> astrOperands;
    // Operands are made in the order of the form's list, which matters because some of them fetch
    // from memory as they are made.
    for (size_t n = 0; n < astrOperands.size(); ++n) {
      astrOperands[n] = OperandText(pForm->aOperands[n], instruction);
    }
    // All three strings are passed whatever the form needs; printf-style formatting ignores
    // arguments left over. The pointers hold only until Show returns.
    m_pAdapter->FormatMnemonic(pForm->szFormat, astrOperands[0].c_str(), astrOperands[1].c_str(),
                               astrOperands[2].c_str());
    m_pAdapter->AddExecClock(pForm->nClocks);
    // Decoding only ever sets these flags and never clears them.
    if (pForm->stepFlag == kStep) m_pAdapter->SetStepExecuteOpCode(true);
    if (pForm->stepFlag == kStep2) m_pAdapter->SetStepExecuteOpCode2(true);
  }

  std::string OperandText(EOperand operand, const SInstruction& instruction) {
    // Binds by position, so the names must keep the order of SInstruction's fields.
    const auto& [btOpCode, index, strMemory] = instruction;
    const int nRow = RowOf(btOpCode);
    const int nPair = PairOf(btOpCode);
    // clang-format off
    switch (operand) {
      case kRowRegister:    return kRegisterNames[index][nRow];
      case kColumnRegister: return kRegisterNames[index][ColumnOf(btOpCode)];
      case kPair:           return kPairNames[index][nPair];
      // The fourth pair is SP elsewhere, but AF for the stack instructions.
      case kStackPair:      return nPair == kPairSPOrAF ? "AF" : kPairNames[index][nPair];
      case kCondition:      return kConditionNames[nRow];
      // Relative jumps have their conditions in rows 4 to 7, and only the first four conditions:
      // 38H is row 7, which gives 3, or C.
      case kJumpCondition:  return kConditionNames[nRow % 4];
      case kArithmeticName: return kArithmeticNames[nRow];
      case kShiftName:      return kShiftNames[nRow];
      case kBitNumber:      return Text("%d", nRow);
      case kRestartAddress: return Text("%02XH", RestartAddressOf(btOpCode));
      case kHLOrIndex:      return kPairNames[index][kPairHL];
      case kMemory:         return strMemory;
      // Reading the operand moves PC, so it must be asked for once per instruction. The leading 0
      // keeps a value such as 0FFH from looking like a name.
      case kByte:           return Text("0%02XH", FetchByte());
      case kWord:           return Text("0%04XH", FetchWord());
      case kJumpTarget:     return Text("0%04XH", FetchJumpTarget());
      case kNoOperand:      break;
    }
    // clang-format on
    return {};
  }

  static std::string Text(const char* szFormat, auto... values) {
    // Sized for the longest text made here, with its null; snprintf would cut anything longer.
    char szText[sizeof "(IX-128)"];
    std::snprintf(szText, sizeof szText, szFormat, values...);
    return szText;
  }

  // Not owned, so the adapter has to outlive this object.
  TAdapter* m_pAdapter;
};

}  // namespace NZ80

using NZ80::TZ80ExecutorBase;
