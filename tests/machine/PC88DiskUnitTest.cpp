/*
 * Checks the disk unit as the machine's second computer: how its CPU exchanges data with the main
 * CPU through a pair of crossed 8255 ports, when it is frozen or halted to save time, and how its
 * memory and clock behave. One test takes the whole road, from the image through both CPUs and
 * back into the image. The others work the ports of both sides by hand, or run tiny programs and
 * count their progress in DE.
 */
#include "machine/MachineFixture.h"

namespace {

using DiskUnitTest = MachineTest;

// The parameter is the main CPU's clock in MHz.
class SectorRoadTest : public MachineTest, public testing::WithParamInterface<int> {};

TEST_P(SectorRoadTest, SectorGoesToTheMainCpuAndBackToTheImage) {
  const Bytes& vectDisk = PrepareSectorCopy(GetParam());
  Bytes vectInverted = CD88Builder::PlainSector(1, 0, 3).vectData;
  for (uint8_t& btData : vectInverted) {
    btData = ~btData;
  }
  Bytes vectExpected = vectDisk;
  constexpr size_t kSectorSize = CD88Builder::kSectorHeaderSize + 256;
  // Skips the 16 sectors of the first track and four of the second, which leads to sector 5 of
  // cylinder 2.
  std::ranges::copy(vectInverted, vectExpected.begin() + CD88Builder::kHeaderSize +
                                      (16 + 4) * kSectorSize + CD88Builder::kSectorHeaderSize);

  RunMilliseconds(4);
  // The unit is frozen in the middle of the work, while it waits for the main CPU, and has to wake
  // up for the rest to succeed.
  EXPECT_TRUE(Sub::m_bFreezeCPU);
  RunMilliseconds(150);
  ASSERT_TRUE(Main::m_bHalting);
  EXPECT_EQ(Read(0x9000, 256), vectInverted);
  // Each command ends normally and names the sector after its own.
  EXPECT_EQ(Read(0x9100, 14), (Bytes{0, 0, 0, 1, 0, 4, 1, 0, 0, 0, 2, 0, 6, 1}));
  EXPECT_EQ(vectDisk, vectExpected);
}

INSTANTIATE_TEST_SUITE_P(MHz, SectorRoadTest, testing::Values(4, 8));

TEST_F(DiskUnitTest, PortsAreCrossedAndOnlyOutputsDrive) {
  Out(0xFC, 0x11);
  EXPECT_EQ(SubIn(0xFD), 0x00) << "an input after reset";

  Out(0xFF, 0x8A);     // A and C lower out
  SubOut(0xFF, 0x8A);  // likewise
  Out(0xFC, 0x12);
  SubOut(0xFC, 0x34);
  // Port B is an input on both sides, so these writes must not show up anywhere.
  Out(0xFD, 0xEE);
  SubOut(0xFD, 0xEE);
  EXPECT_EQ(SubIn(0xFD), 0x12);
  EXPECT_EQ(In(0xFD), 0x34);

  Out(0xFE, 0x5A);
  // The halves of port C are crossed: the main CPU's lower digit Ah arrives as the upper one, and
  // its upper digit 5 is not driven.
  EXPECT_EQ(SubIn(0xFE), 0xA0);
  SubOut(0xFF, 0x01);  // set bit 0
  SubOut(0xFF, 0x09);  // bit 4 is an input
  Out(0xFF, 0x02);     // clear bit 1
  // The 1 is the bit set by the disk unit; the 8 is this side's own Ah with bit 1 cleared.
  EXPECT_EQ(In(0xFE), 0x18);

  // A mode word clears its own side's outputs and no others.
  SubOut(0xFF, 0x8A);
  EXPECT_EQ((Bytes{In(0xFC), In(0xFD), In(0xFE), In(0xFF)}), (Bytes{0x12, 0x00, 0x08, 0xFF}));

  CPC88::Reset();
  Out(0xFE, 0xFF);
  EXPECT_EQ(In(0xFE), 0x00);
  Out(0xFF, 0x80);
  CPC88::Reset();
  Out(0xFE, 0xFF);
  EXPECT_EQ(In(0xFE), 0xF0) << "the upper half keeps its direction";
}

TEST_F(DiskUnitTest, FreezesAfter256IdlePollsUntilTheMainCpuTouchesThe8255) {
  const auto CountPollsToFreeze = [] {
    int nPolls = 0;
    // The limit ends the loop when the CPU is not going to freeze at all.
    for (; !Sub::m_bFreezeCPU && nPolls < 1000; ++nPolls) {
      SubIn(0xFE);
    }
    return nPolls;
  };
  LoadSubProgram(kCountingLoop);
  StartDiskUnit();
  EXPECT_EQ(CountPollsToFreeze(), 257) << "the first poll sees the reset as a change";
  RunMilliseconds(2);
  EXPECT_EQ(Sub::m_regpDE, 0);

  // Even a read wakes the unit, but it changes nothing on the ports, so the next count is 256. The
  // write further down counts as a change and costs one poll more.
  In(0xFC);
  RunMilliseconds(2);
  EXPECT_NEAR(Sub::m_regpDE, 8000 / 16, 3) << "the frozen time is not made up";
  EXPECT_EQ(CountPollsToFreeze(), 256);
  Out(0xFC, 0);
  EXPECT_EQ(CountPollsToFreeze(), 257);

  CPC88::SetDebugExecMode(CPC88::kDebugSub);
  // A CPU that is being debugged does not freeze, so the count runs into the limit.
  EXPECT_EQ(CountPollsToFreeze(), 1000);
  CPC88::SetDebugExecMode(CPC88::kDebugNone);
  EXPECT_EQ(CountPollsToFreeze(), 256);
}

TEST_F(DiskUnitTest, HaltWaitsOnlyForAnInterruptThatIsOnItsWay) {
  LoadSubProgram({0x76, 0xFB, 0x76, 0x18, 0xFE});  // HALT / EI / HALT / JR $
  StartDiskUnit();
  // No interrupt is on its way, so the first HALT is left at once instead of blocking the unit.
  EXPECT_EQ(Sub::ExecuteOneOpCode(), 4 + 12 + 50);
  EXPECT_EQ(Sub::m_regpPC, 1);

  SubOut(0xFB, 0x1F);  // an invalid command, which interrupts after 50 clocks
  CPC88::Execute(1);   // ten NOPs
  EXPECT_TRUE(Sub::m_bHalting);
  CPC88::Execute(40);
  EXPECT_EQ(Sub::m_regpPC, 3);
  EXPECT_EQ(Sub::m_nIntVect, -1);
}

TEST_F(DiskUnitTest, MemoryMapAndFetchWait) {
  CZ80Adapter& cpu = *Sub::m_pAdapter;
  // Both ends of each area are tried: ROM ignores the write, RAM at 4000h to 7FFFh keeps it, and
  // the rest reads as FFh.
  for (const auto& [nAddress, nRead] : {std::pair{0x1FFF, 0x00},
                                        {0x2000, 0xFF},
                                        {0x3FFF, 0xFF},
                                        {0x4000, 0x5A},
                                        {0x7FFF, 0x5A},
                                        {0x8000, 0xFF}}) {
    cpu.WriteMemory(nAddress, 0x5A);
    EXPECT_EQ(cpu.ReadMemory(nAddress), nRead) << nAddress;
  }

  LoadSubProgram({0x7E});  // LD A,(HL)
  CPC88::m_bWaitEmulation = true;
  CPC88::Reset();
  EXPECT_EQ(Sub::ExecuteOneOpCode(), 8);
  LoadSubProgram({0xFE}, 0x07EE);
  CPC88::Reset();
  // With FEh at 07EEh in the ROM the fetch wait is gone, and the instruction takes its plain seven
  // clocks.
  EXPECT_EQ(Sub::ExecuteOneOpCode(), 7);
}

TEST_F(DiskUnitTest, RunsAt4MHzAndOnlyIfADiskWasOpenAtTheReset) {
  LoadProgram(kCountingLoop);
  LoadSubProgram(kCountingLoop);
  InsertDisk(CD88Builder().Build());
  // The disk came after the reset, so the unit stays off, and bit 3 of port 40h says so.
  RunMilliseconds(10);
  EXPECT_EQ(Sub::m_regpDE, 0);
  EXPECT_TRUE(In(0x40) & 0x08);

  for (const int nClock : {4, 8}) {
    ResetTo(kBasicN88V2, true, nClock);
    RunMilliseconds(10);
    EXPECT_NEAR(Main::m_regpDE, nClock * 10'000 / 16, 5);
    // 2500 turns in 10 ms, whatever the main CPU's clock.
    EXPECT_NEAR(Sub::m_regpDE, 40'000 / 16, 5);
    EXPECT_FALSE(In(0x40) & 0x08);
  }
}

}  // namespace
