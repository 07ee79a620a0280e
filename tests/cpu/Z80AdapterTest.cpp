/*
 * Checks the adapter by which a processor is driven through a pointer instead of its static
 * members. The tests build a processor, take the adapter from m_pAdapter, act through it, and
 * compare the outcome with the static registers and the access log. The pointer is good only while
 * the processor object lives.
 */
#include <gtest/gtest.h>

#include "cpu/TestCpu.h"

namespace {

TEST(Z80Adapter, ActsOnItsOwnProcessorAlone) {
  using Other = TTestCpu<2>;
  Cpu cpu;
  Other other;
  // Taken once both constructors have run, so that a later difference must come from the calls on
  // the adapter.
  const Other::State mapOther = Other::Registers();
  CZ80Adapter& adapter = *Cpu::m_pAdapter;

  int nValue = 0;
  for (uint16_t* pPair : {adapter.RegAF(), adapter.RegAF2(), adapter.RegBC(), adapter.RegBC2(),
                          adapter.RegDE(), adapter.RegDE2(), adapter.RegHL(), adapter.RegHL2(),
                          adapter.RegIX(), adapter.RegIY(), adapter.RegSP(), adapter.RegPC()}) {
    *pPair = ++nValue;
  }
  adapter.SetRegI(0x12);
  adapter.SetRegR(0xFE);
  // R goes from FE to FF here and to 80 with the NOP at 000C: seven bits count and bit 7 stays.
  // The pair IR ends in 00 because bit 7 is kept apart from it.
  adapter.IncRegR();
  EXPECT_EQ(adapter.ExecuteOneOpCode(), 4);
  EXPECT_EQ(adapter.GetRegI(), 0x12);
  EXPECT_EQ(adapter.GetRegR(), 0x80);
  EXPECT_EQ(Cpu::Registers(),
            Cpu::Parse("AF=0001 AF'=0002 BC=0003 BC'=0004 DE=0005 DE'=0006 HL=0007 HL'=0008 "
                       "IX=0009 IY=000A SP=000B PC=000D IR=1200"));
  EXPECT_EQ(Other::Registers(), mapOther);
  EXPECT_EQ(Other::TakeLog(), "");
}

TEST(Z80Adapter, ReachesMemoryAndPortsThroughTheHandlers) {
  Cpu cpu;
  CZ80Adapter& adapter = *Cpu::m_pAdapter;
  Cpu::Set("PC=FFFF @0000=12 IN=56");
  adapter.WriteMemory(0xFFFF, 0x34);
  EXPECT_EQ(adapter.ReadMemory(0x10000), 0x12);
  EXPECT_EQ(adapter.ReadMemoryM1(0xFFFF), 0x34);
  EXPECT_EQ(adapter.ReadIO(0x40), 0x56);
  adapter.WriteIO(0x141, 0x78);
  uint16_t wData = 0;
  // The word straddles the end of memory: 34 at FFFF, then 12 at 0000, which leaves PC at 1.
  adapter.FetchWord(wData);
  EXPECT_EQ(wData, 0x1234);
  EXPECT_EQ(Cpu::m_regpPC, 1);
  EXPECT_EQ(Cpu::TakeLog(), "WFFFF=34 R0000 FFFFF I40 O41=78 RFFFF R0000");
}

TEST(Z80Adapter, RunsTheBoardsOverridesAndGoesWithTheBoard) {
  struct SBoard : Cpu {
    void Initialize() override { Log("Initialize"); }
    void Reset() override { Log("Reset"); }
    int DoInterrupt(uint8_t btVector) override { return 100 + btVector; }
  };
  {
    SBoard board;
    CZ80Adapter& adapter = *Cpu::m_pAdapter;
    adapter.Initialize();
    adapter.Reset();
    adapter.FinishInterrupt();
    adapter.FinishNMInterrupt();
    adapter.ProcessHALT();
    EXPECT_EQ(Cpu::TakeLog(), "Initialize Reset RETI RETN HALT");
    EXPECT_EQ(adapter.DoInterrupt(2), 102);

    Cpu::m_nIntVect = 4;
    adapter.SetEnableInterrupt(true);
    // The count is the override's 100 + 4, so the interrupt was taken in place of an opcode.
    EXPECT_EQ(adapter.ExecuteOneOpCode(), 104);
  }
  EXPECT_EQ(Cpu::m_pAdapter, nullptr);
}

TEST(Z80Adapter, CutsShortAMnemonicThatIsTooLong) {
  Cpu cpu;
  const std::string strText(1000, 'x');
  Cpu::FormatMnemonic("%s", strText.c_str());
  EXPECT_EQ(Cpu::m_pAdapter->GetMnemonic(), strText.substr(0, 255));
}

}  // namespace
