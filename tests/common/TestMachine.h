// A machine for tests and benchmarks, with its system files and disks in memory. A fixture derives
// from it or holds one; there can be only one at a time.
//
//   CTestMachine machine;
//   machine.LoadProgram({0x3E, 0x01, 0xD3, 0x30, 0x76});
//   machine.RunMilliseconds(2);
//
// Port and memory access and running are static, so they also serve a machine that the application
// has started.

#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "common/TestFiles.h"
#include "machine/PC88.h"
#include "machine/ParallelNull.h"

class CTestMachine {
 public:
  using SystemFiles = std::map<std::string, Bytes>;

  // Connects the null device and every callback, then initialises and resets. A ROM for which no
  // file is given is all NOPs.
  explicit CTestMachine(SystemFiles mapFiles = {});
  CTestMachine(const CTestMachine&) = delete;
  CTestMachine& operator=(const CTestMachine&) = delete;
  ~CTestMachine();

  // Into the ROM of every BASIC mode, and into the disk unit's.
  static void LoadProgram(const Bytes& vectCode, uint16_t wAddress = 0);
  static void LoadSubProgram(const Bytes& vectCode, uint16_t wAddress = 0);

  // Opens a d88 file and puts its first disk in the drive. Returns the file's bytes, which show
  // what the machine writes. The disk unit runs from the next reset on.
  const Bytes& InsertDisk(Bytes vectFile, int nDrive = 0);

  // The other settings are CPC88's; set them first.
  static void ResetTo(EBasicMode eMode, bool bHighSpeed = false, int nBaseClock = 4);
  // In slices, as the application does, and under the debugger while a CPU is debugged. It ends
  // early when that CPU stops.
  static void RunMilliseconds(int nMilliseconds);

  // As the main CPU would.
  static uint8_t In(uint8_t btPort);
  static void Out(uint8_t btPort, uint8_t btData);
  static void Out(uint8_t btPort, std::initializer_list<uint8_t> abtData);
  static uint8_t Read(uint16_t wAddress);
  static Bytes Read(uint16_t wAddress, size_t nCount);
  static void Write(uint16_t wAddress, uint8_t btData);
  static void Write(uint16_t wAddress, const Bytes& vectData);

  // As the disk unit's would.
  static uint8_t SubIn(uint8_t btPort);
  static void SubOut(uint8_t btPort, uint8_t btData);

  CParallelNull m_parallelNull;

  // What the callbacks have seen.
  std::vector<std::string> m_vectFilesAskedFor;
  bool m_bBeep = false;
  bool m_bSing = false;
  std::array<int, CPC88Pcg::kChannelCount> m_anToneCount{};
  int64_t m_nInstructionsLogged = 0;

 private:
  static std::FILE* OpenSystemFile(const std::string& strName);
  static int OpenDiskFile(const std::string&, bool&, uint8_t*& pbtData, uint32_t& dwSize);

  static inline CTestMachine* m_pThis = nullptr;

  SystemFiles m_mapFiles;
  std::list<Bytes> m_listDiskFiles;
};
