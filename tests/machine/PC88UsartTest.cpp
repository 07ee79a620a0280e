/*
 * Checks the serial chip that links the emulated machine to its cassette recorder. Tapes are built
 * in memory, passed through a temporary file, then played or recorded by register writes and by
 * Tick calls counted in CPU clocks. CPC88Usart is static, so the fixture puts it back to a known
 * state before a test begins, and its callback copies the interrupt request into m_bRequest, where
 * the tests watch it.
 */
#include <gmock/gmock.h>

#include "machine/PC88Usart.h"
#include "machine/media/T88Builder.h"

namespace {

// One tape tick in CPU clocks at 4 MHz: 4,000,000 / 4800 ticks a second gives 833.
constexpr int kTick = 833;
constexpr uint8_t kMotor = 0x08, kSpace = 0x04, k1200Baud = 0x10;
constexpr uint8_t kSend = 0x01, kReceive = 0x04, kReset = 0x40;

class UsartTest : public testing::Test {
 protected:
  UsartTest() {
    CPC88Usart::m_pIntVectChangeCallback = [] {
      m_bRequest = CPC88Usart::m_bReceiveInterruptRequest;
    };
    CPC88Usart::Initialize();
    CPC88Usart::m_timageSave = {};
    Start(4, 0, 0);
  }

  static void Start(int nMHz, uint8_t btCommand, uint8_t btCassette) {
    m_bRequest = false;
    CPC88Usart::m_nBaseClock = nMHz;
    CPC88Usart::Reset();
    // After a reset the chip takes the first control byte as its mode and later ones as commands,
    // so this must come before btCommand.
    CPC88Usart::WriteControl(0xCE);
    CPC88Usart::WriteControl(btCommand);
    CPC88Usart::WriteCassetteControl(btCassette);
  }
  static void ExpectRequestAfter(int nClocks) {
    // Holding back the last clock shows that the request comes exactly then and not earlier.
    CPC88Usart::Tick(nClocks - 1);
    EXPECT_FALSE(m_bRequest);
    CPC88Usart::Tick(1);
    EXPECT_TRUE(m_bRequest);
  }

  void Insert(const CT88Builder& builder) {
    WriteBytes(m_fstrFile, builder.Build());
    ASSERT_EQ(CPC88Usart::m_timageLoad.Load(m_fstrFile), 0);
  }
  Bytes GetRecording() {
    EXPECT_EQ(CPC88Usart::m_timageSave.Save(m_fstrFile), 0);
    return ReadBytes(m_fstrFile);
  }

  // The request as the machine was last told it.
  static inline bool m_bRequest = false;
  CTempFolder m_folder;
  const std::string m_fstrFile = m_folder.Path("tape");
};

TEST_F(UsartTest, WaitsOutGapsInTapeTimeAndAnnouncesBytesAtTheProgramsPace) {
  for (const auto& [nMHz, nTick] : {std::pair(4, 833), std::pair(8, 1666)}) {
    // The first wait of 20000 ticks is cut to 9600. Byte 2 comes 4000 clocks after byte 1 is read,
    // at either CPU speed, and byte 3 waits out its gap of 20186 - (20000 + 2 * 88) = 10 ticks.
    Insert(CT88Builder().Data(20000, {1, 2}).Data(20186, {3}));
    Start(nMHz, kReceive, kMotor);
    EXPECT_EQ(CPC88Usart::ReadStatus(), 0x85);
    EXPECT_EQ(CPC88Usart::ReadData(), 0);
    for (const auto& [nClocks, nByte] : {std::pair(9600 * nTick, 1), {4000, 2}, {10 * nTick, 3}}) {
      ExpectRequestAfter(nClocks);
      EXPECT_EQ(CPC88Usart::ReadStatus(), 0x87);
      EXPECT_EQ(CPC88Usart::ReadData(), nByte);
    }
    CPC88Usart::Tick(100'000);
    EXPECT_FALSE(m_bRequest);
    EXPECT_EQ(CPC88Usart::ReadStatus(), 0x85);
    EXPECT_EQ(CPC88Usart::ReadData(), 0);
  }
}

TEST_F(UsartTest, NeedsMotorAndReceiverAndLosesAByteOnStopping) {
  Insert(CT88Builder().Data(2, {1, 2, 3}));
  for (const auto& [btCommand, btCassette] : {std::pair<int, int>(kReceive, 0), {0, kMotor}}) {
    Start(4, btCommand, btCassette);
    CPC88Usart::Tick(10 * kTick);
  }
  CPC88Usart::WriteControl(kReceive);
  // The full wait of 2 ticks is still due, so the tape stood still while the motor or the receiver
  // was off.
  ExpectRequestAfter(2 * kTick);

  CPC88Usart::WriteCassetteControl(0);
  // Stopping drops byte 1. The repeated stop must not drop another, as byte 2 is still read below.
  CPC88Usart::WriteCassetteControl(0);
  EXPECT_FALSE(m_bRequest);
  CPC88Usart::WriteCassetteControl(kMotor);
  EXPECT_TRUE(m_bRequest);
  CPC88Usart::WriteControl(kReset | kReceive);
  EXPECT_FALSE(m_bRequest);
  EXPECT_EQ(CPC88Usart::ReadData(), 2);
}

TEST_F(UsartTest, RecordsBytesAndThePausesLongerThanAByte) {
  Start(4, kSend, kMotor | kSpace);
  CPC88Usart::Tick(9 * kTick);
  CPC88Usart::WriteCassetteControl(kMotor);
  CPC88Usart::WriteData(1);
  CPC88Usart::Tick(88 * kTick);
  CPC88Usart::WriteData(2);
  CPC88Usart::Tick(175 * kTick);
  // Looking at the recording does not disturb it.
  CPC88Usart::m_timageSave.MakeBlockInfo();
  CPC88Usart::WriteData(3);
  CPC88Usart::WriteCassetteControl(kMotor | k1200Baud);
  CPC88Usart::WriteData(4);
  CPC88Usart::Tick(5 * kTick);
  CPC88Usart::WriteControl(0);
  CPC88Usart::Tick(50 * kTick);

  CT88Builder expected;
  // Bytes 1 and 2 join without a pause, since 88 ticks are just the length of a byte. They end at
  // 12 + 2 * 88 = 188.
  expected.Version().Carrier(CT88Builder::kSpace, 0, 12).Data(12, {1, 2});
  // Byte 4 runs at 1200 baud and takes 44 ticks, from 452 to 496.
  expected.Carrier(CT88Builder::kMark, 188, 176).Data(364, {3}).Data(452, {4}, 0x1CC);
  EXPECT_EQ(GetRecording(), expected.Carrier(CT88Builder::kMark, 496, 6).Build());
}

TEST_F(UsartTest, RecordsTheCharacterFormat) {
  for (const uint8_t btMode : {0x6E, 0x4D, 0x7E}) {
    CPC88Usart::WriteControl(kReset);
    CPC88Usart::WriteControl(btMode);
    // The recorded type drops the low two bits of the mode and, while parity is off (10h clear),
    // the parity kind in 20h. So 6Eh and 4Dh both become 4Ch and share a tag, while 7Eh becomes
    // 7Ch and opens a new one at 2 * 88 = 176.
    CPC88Usart::WriteData(btMode);
  }
  EXPECT_EQ(GetRecording(),
            CT88Builder().Version().Data(0, {0x6E, 0x4D}, 0x4C).Data(176, {0x7E}, 0x7C).Build());
}

}  // namespace
