// A Z80 with 64 KB of RAM that keeps a log of its accesses and hooks:
//   F0100     opcode fetch      R8000     read      W8000=12  write
//   I34       port read         O34=12    port write

#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "cpu/Z80.h"

// The width is a minimum, not a limit: Hex(0x1A, 4) gives "001A" but Hex(0x141, 2) gives "141", so
// a value that the core failed to mask shows in the log.
inline std::string Hex(int nValue, int nDigits) {
  char szText[16];
  std::snprintf(szText, sizeof szText, "%0*X", nDigits, nValue);
  return szText;
}

// The state is static and belongs to kInstance, so TTestCpu<1> and TTestCpu<2> are separate
// processors, while two objects of one instance would share memory, registers and log. The tests
// build an object for what its constructor sets up and then work mostly through static members.
template <int kInstance>
class TTestCpu : public TZ80<kInstance, 4096, 1> {
  using Base = TZ80<kInstance, 4096, 1>;

 public:
  using State = std::map<std::string, std::string>;
  static constexpr uint16_t kOrigin = 0x0100;

  static inline std::array<uint8_t, 0x10000> m_abtMemory;
  static inline uint8_t m_btPortInput;
  static inline int m_nFetchWait, m_nReadWait, m_nWriteWait;
  static inline bool m_bLogging;

  TTestCpu() {
    // Static members outlive the object, so what an earlier test left in them is cleared first.
    // The handlers are put back as well, because some tests replace those of single pages.
    m_abtMemory.fill(0);
    m_nFetchWait = m_nReadWait = m_nWriteWait = 0;
    m_bLogging = true;
    m_strLog.clear();
    Base::Initialize();
    Base::Reset();
    Base::m_arpMemRM1Table.fill([](int nAddress) { return Read('F', nAddress, m_nFetchWait); });
    Base::m_arpMemRTable.fill([](int nAddress) { return Read('R', nAddress, m_nReadWait); });
    Base::m_awpMemWTable.fill([](int nAddress, uint8_t btData) {
      Log("W" + Hex(nAddress, 4) + "=" + Hex(btData, 2));
      // Waits go straight onto the clock of the running instruction, so they are part of what
      // ExecuteOneOpCode returns.
      Base::m_nExecClock += m_nWriteWait;
      m_abtMemory.at(nAddress) = btData;
    });
    Base::m_arpIORTable.fill([](int nPort) {
      Log("I" + Hex(nPort, 2));
      return kRubbish | m_btPortInput;
    });
    Base::m_awpIOWTable.fill(
        [](int nPort, uint8_t btData) { Log("O" + Hex(nPort, 2) + "=" + Hex(btData, 2)); });
  }

  void FinishInterrupt() override { Log("RETI"); }
  void FinishNMInterrupt() override { Log("RETN"); }
  void ProcessHALT() override { Log("HALT"); }

  // Puts hexadecimal bytes at PC and returns the address after them.
  static uint16_t Load(const std::string& strCode) {
    // PC itself stays, so the code can be run at once. The address wraps: two bytes loaded at FFFE
    // return 0000.
    uint16_t wAddress = Base::m_regpPC;
    std::istringstream stream(strCode);
    for (int nByte = 0; stream >> std::hex >> nByte;) {
      m_abtMemory[wAddress++] = nByte;
    }
    return wAddress;
  }

  // Takes settings such as "HL=8000 @8000=12 IN=FF": a pair, a byte of memory, what ports give.
  static void Set(const std::string& strSettings) {
    for (const auto& [strName, strValue] : Parse(strSettings)) {
      const int nValue = std::stoi(strValue, nullptr, 16);
      if (strName[0] == '@') {
        m_abtMemory.at(std::stoi(strName.substr(1), nullptr, 16)) = nValue;
      } else if (strName == "IN") {
        m_btPortInput = nValue;
      } else {
        *Pairs().at(strName) = nValue;
      }
    }
  }

  // The values stay text, so a state to be compared with Registers() needs four upper-case digits:
  // "AF=1" is enough for Set but does not equal "0001". Of a repeated name, the last value counts.
  static State Parse(const std::string& strSettings) {
    State mapState;
    std::istringstream stream(strSettings);
    for (std::string strName, strValue;
         std::getline(stream >> std::ws, strName, '=') >> strValue;) {
      mapState[strName] = strValue;
    }
    return mapState;
  }

  static const std::map<std::string, uint16_t*>& Pairs() {
    static const std::map<std::string, uint16_t*> mapPairs = {
        {"AF", &Base::m_regpAF},   {"BC", &Base::m_regpBC},   {"DE", &Base::m_regpDE},
        {"HL", &Base::m_regpHL},   {"AF'", &Base::m_regpAF2}, {"BC'", &Base::m_regpBC2},
        {"DE'", &Base::m_regpDE2}, {"HL'", &Base::m_regpHL2}, {"IX", &Base::m_regpIX},
        {"IY", &Base::m_regpIY},   {"SP", &Base::m_regpSP},   {"PC", &Base::m_regpPC},
        {"IR", &Base::m_regpIR}};
    return mapPairs;
  }

  static State Registers() {
    State mapState;
    for (const auto& [strName, pPair] : Pairs()) {
      mapState[strName] = Hex(*pPair, 4);
    }
    return mapState;
  }

  static void Log(const std::string& strEntry) {
    if (m_bLogging) m_strLog += (m_strLog.empty() ? "" : " ") + strEntry;
  }
  // Emptying the log here lets a test check one step at a time.
  static std::string TakeLog() { return std::exchange(m_strLog, {}); }

 private:
  // The core must use only the low byte of what it reads.
  static constexpr int kRubbish = 0x5A00;

  // at() throws beyond FFFF, so an address that the core has not wrapped fails the test.
  static int Read(char chKind, int nAddress, int nWait) {
    if (m_bLogging) Log(chKind + Hex(nAddress, 4));
    Base::m_nExecClock += nWait;
    return kRubbish | m_abtMemory.at(nAddress);
  }

  static inline std::string m_strLog;
};

using Cpu = TTestCpu<1>;
