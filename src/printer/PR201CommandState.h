// The parser of the PC-PR201's command language: a state machine that takes one byte at a time.
// Text arrives in the ANK or the kanji state. ESC, FS, GS and US lead to a state that reads one
// sequence and then goes back. A sequence changes nothing until it is complete, and one that turns
// out wrong is dropped, together with the byte that gave it away.

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "printer/PR201Arguments.h"
#include "printer/ParallelPR201.h"

class CPR201CommandState {
 public:
  virtual ~CPR201CommandState() = default;
  // Called each time the state becomes current.
  virtual void Initialize() {}
  // Carries out a control code.
  virtual void ProcessData(uint8_t btData);

  // Becomes current for one sequence, after which the present state goes on.
  void Enter(CParallelPR201& printer);

  CParallelPR201* m_pPrinter = nullptr;

 protected:
  void Leave() { m_pPrinter->ChangeComandState(m_pReturnState); }

 private:
  CPR201CommandState* m_pReturnState = nullptr;
};

class CPR201ANKCommandState final : public CPR201CommandState {
 public:
  void ProcessData(uint8_t btData) override;

  static CPR201ANKCommandState m_cstateANK;
};

// Characters come as pairs of bytes: a JIS code, or 00h and a one-byte code.
class CPR201KanjiCommandState final : public CPR201CommandState {
 public:
  void Initialize() override { m_btFirst.reset(); }
  void ProcessData(uint8_t btData) override;

  static CPR201KanjiCommandState m_cstateKanji;

 private:
  std::optional<uint8_t> m_btFirst;
};

// One row in a table of sequences. No command may be the beginning of another.
struct SPR201Sequence {
  std::string_view strCommand;
  // Runs when the parser is back in its text state, so it is free to choose another state.
  void (*pAction)(CParallelPR201& printer, const CPR201Arguments& arguments);
  SPR201Syntax syntax = {};

  static void Ignore(CParallelPR201&, const CPR201Arguments&) {}

  template <auto kSetting, auto kValue>
  static void Set(CParallelPR201& printer, const CPR201Arguments&) {
    printer.*kSetting = kValue;
  }

  template <auto kPair, auto kSecond>
  static void BeginPair(CParallelPR201& printer, const CPR201Arguments&) {
    printer.*kPair = true;
    printer.*kSecond = false;
  }
};

class CPR201SequenceCommandState : public CPR201CommandState {
 public:
  void Initialize() override;
  void ProcessData(uint8_t btData) override;

 private:
  virtual std::span<const SPR201Sequence> GetSequences() const = 0;
  CPR201Arguments::EProgress AddToCommand(uint8_t btData);

  std::string m_strCommand;
  const SPR201Sequence* m_pSequence = nullptr;  // once the command is whole
  CPR201Arguments m_arguments;
};

// PR201ESCSequences.cpp
class CPR201ESCCommandState final : public CPR201SequenceCommandState {
 public:
  static CPR201ESCCommandState m_cstateESC;

 private:
  std::span<const SPR201Sequence> GetSequences() const override;
};

// PR201FSSequences.cpp
class CPR201FSCommandState final : public CPR201SequenceCommandState {
 public:
  static CPR201FSCommandState m_cstateFS;

 private:
  std::span<const SPR201Sequence> GetSequences() const override;
};

// One byte: a channel to skip to, or a number of lines to feed.
class CPR201USCommandState final : public CPR201CommandState {
 public:
  void ProcessData(uint8_t btData) override;

  static CPR201USCommandState m_cstateUS;
};

// After GS: the lines of a VFU table, up to an RS in place of a line.
class CPR201VFUCommandState final : public CPR201CommandState {
 public:
  void Initialize() override;
  void ProcessData(uint8_t btData) override;

  static CPR201VFUCommandState m_cstateVFU;

 private:
  std::vector<uint8_t> m_vectLines;  // only those that SetVFU will count
  bool m_bSecondByte = false;
};

// Takes a known number of bytes, whatever they are.
class CPR201DataCommandState : public CPR201CommandState {
 public:
  void Initialize() override { m_vectData.clear(); }
  void ProcessData(uint8_t btData) override;

 protected:
  // False when there is nothing to wait for.
  bool Expect(int nBytes);

 private:
  virtual void UseData(const std::vector<uint8_t>& vectData) = 0;

  size_t m_nExpected = 0;
  std::vector<uint8_t> m_vectData;
};

class CPR201ImageCommandState final : public CPR201DataCommandState {
 public:
  bool SetImageInfo(uint8_t btCommand, int nCount);

  static CPR201ImageCommandState m_cstateImage;

 private:
  void UseData(const std::vector<uint8_t>& vectData) override;

  uint8_t m_btCommand = 0;
  int m_nCount = 0;
};

class CPR201GaijiCommandState final : public CPR201DataCommandState {
 public:
  // A negative nBlankAfter cuts columns off the end.
  bool SetGaijiInfo(uint16_t wCode, int nColumns, int nDotsPerColumn, int nBlankBefore,
                    int nBlankAfter);

  static CPR201GaijiCommandState m_cstateGaiji;

 private:
  void UseData(const std::vector<uint8_t>& vectData) override;

  uint16_t m_wCode = 0;
  int m_nColumns = 0;
  int m_nBytesPerColumn = 0;
  int m_nBlankBefore = 0;
  int m_nBlankAfter = 0;
};
