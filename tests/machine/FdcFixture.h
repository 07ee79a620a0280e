// Drives the floppy-disk controller through its ports, as the disk unit's program does.

#pragma once

#include <gmock/gmock.h>

#include "common/D88Builder.h"
#include "machine/PC88Fdc.h"

class CFdcFixture : public testing::Test {
 protected:
  // First command bytes, for double density.
  static constexpr uint8_t kReadDiagnostic = 0x42, kWrite = 0x45, kRead = 0x46,
                           kWriteDeleted = 0x49, kReadID = 0x4A, kReadDeleted = 0x4C,
                           kFormat = 0x4D, kScanEqual = 0x51, kScanLow = 0x59, kScanHigh = 0x5D;
  static constexpr uint8_t kSenseDrive = 0x04, kRecalibrate = 0x07, kSenseInterrupt = 0x08,
                           kSeek = 0x0F;
  static constexpr uint8_t kSkip = 0x20, kMFM = 0x40, kMultiTrack = 0x80;
  static constexpr uint8_t kHead1 = 0x04;
  static constexpr uint8_t kIdle = 0x80, kWriting = 0xB0, kResult = 0xD0, kReading = 0xF0;

  CFdcFixture() {
    CPC88Fdc::m_pIntVectChangeCallback = [] { m_bRequest = CPC88Fdc::m_bFdcInterruptRequest; };
    CPC88Fdc::Initialize();
    CPC88Fdc::Reset();
  }
  ~CFdcFixture() override { CPC88Fdc::m_apDiskImage = {}; }

  // Into drive 0, in a block of exactly the disk's size for the sanitizer to guard.
  void Insert(const Bytes& vectDisk) {
    m_vectDisk = Bytes(vectDisk);
    ASSERT_NE(m_disk.SetDiskImagePtr(m_vectDisk.data(), m_vectDisk.size()), 0u);
    SetSlot(0, &m_disk);
  }
  void Insert(const CD88Builder& builder) { Insert(builder.Build()); }
  static void SetSlot(int nDrive, CDiskImage* pDisk) {
    CPC88Fdc::m_apDiskImage[nDrive] = pDisk;
    CPC88Fdc::ClearTrackInfo(nDrive);
  }

  static uint8_t Status() { return CPC88Fdc::m_btStatusReg; }
  static void Send(const Bytes& vectBytes) {
    for (const uint8_t btByte : vectBytes) {
      CPC88Fdc::WriteDataReg(btByte);
    }
  }
  // From sector nR of drive 0, cylinder 0, head 0, in sectors of 256 bytes.
  static void Start(uint8_t btCommand, uint8_t btR, uint8_t btEOT = 16) {
    Send({btCommand, 0, 0, 0, btR, 1, btEOT, 14, 0xFF});
  }
  // Stops early if the execution phase ends.
  static Bytes Receive(size_t nLimit = 100'000) { return ReadWhile(kReading, nLimit); }
  static Bytes Results() { return ReadWhile(kResult, 8); }
  static Bytes Run(const Bytes& vectCommand) {
    Send(vectCommand);
    return Results();
  }
  static Bytes Terminate() {
    CPC88Fdc::TerminalCount();
    return Results();
  }

  static SD88Sector Sector(int nR) { return CD88Builder::PlainSector(0, 0, nR); }

  // The request as the machine was last told it.
  static inline bool m_bRequest = false;
  Bytes m_vectDisk;
  CDiskImage m_disk;

 private:
  static Bytes ReadWhile(uint8_t btStatus, size_t nLimit) {
    Bytes vectRead;
    while (Status() == btStatus && vectRead.size() < nLimit) {
      vectRead.push_back(CPC88Fdc::ReadDataReg());
    }
    return vectRead;
  }
};
