// The fixture of the tests that use the whole machine.

#pragma once

#include <gmock/gmock.h>

#include "common/D88Builder.h"
#include "common/TestMachine.h"

using Main = CPC88Z80Main;
using Sub = CPC88Z80Sub;

class MachineTest : public testing::Test, protected CTestMachine {
 protected:
  // loop: INC DE / JP loop, which takes 16 clocks, two fetches and two reads.
  static inline const Bytes kCountingLoop{0x13, 0xC3, 0x00, 0x00};

  void StartDiskUnit(int nBaseClock = 4) {
    InsertDisk(CD88Builder().PlainTrack(0, 0).Build());
    ResetTo(kBasicN88V2, true, nBaseClock);
  }

  // Both CPUs get their halves of a program that copies one sector, inverted, to another.
  const Bytes& PrepareSectorCopy(int nBaseClock) {
    LoadProgram(ReadBytes(ULVANE_Z80_PROGRAM_DIR "/sector_main.bin"));
    LoadSubProgram(ReadBytes(ULVANE_Z80_PROGRAM_DIR "/sector_disk_unit.bin"));
    const Bytes& vectDisk = InsertDisk(CD88Builder().PlainTrack(1, 0).PlainTrack(2, 0).Build());
    ResetTo(kBasicN88V1, false, nBaseClock);
    return vectDisk;
  }
};
