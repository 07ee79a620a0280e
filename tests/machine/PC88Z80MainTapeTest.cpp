/*
 * Checks two shortcuts that take tape data without running the ROM's loader: one stands in for the
 * byte reading routine at 7F87h, the other is set off by a write to port 00h and loads a whole
 * machine code tape. Both take their bytes from the tape in CPC88Usart, so a test inserts a CMT
 * tape first.
 */
#include "machine/MachineFixture.h"

namespace {

class TapeShortcutTest : public MachineTest {
 protected:
  static constexpr uint16_t kRoutine = 0x7F87;
  static constexpr uint16_t kQueue = 0xA000;

  TapeShortcutTest() {
    LoadProgram({0x18, 0xFE}, kRoutine);  // JR $
    // Points the ROM's work area at the queue at A000h.
    Write(0xE6CB, {0x00, 0xA0});
    // Equal indexes mean an empty queue. The pending byte follows as 0, then the index mask 3 and
    // the buffer address B000h.
    Write(kQueue + 6, {3, 3, 0, 3, 0x00, 0xB0});
  }

  void InsertTape(const Bytes& vectTape) {
    WriteBytes(m_folder.Path("tape.cmt"), vectTape);
    ASSERT_EQ(CPC88Usart::m_timageLoad.LoadCMT(m_folder.Path("tape.cmt")), 0);
  }

  // Returns AF, or -1 if the ROM's own code runs.
  static int CallRoutine() {
    Main::m_regpAF = 0x0081;
    Main::m_regpPC = kRoutine;
    Main::ExecuteOneOpCode();
    return Main::m_regpPC == kRoutine ? -1 : Main::m_regpAF;
  }

  CTempFolder m_folder;
};

TEST_F(TapeShortcutTest, ReadRoutineTakesPendingThenQueuedThenTapeBytes) {
  InsertTape({0x41, 0x42, 0x43, 0x44});
  EXPECT_EQ(CallRoutine(), -1) << "the leader is still playing";

  Out(0x21, {0xCE, 0x04});
  Out(0x30, 0x08);
  LoadProgram(kCountingLoop);
  Main::m_regpPC = 0;
  // The leader of a CMT tape lasts 9600 ticks, or 2 seconds, so the first byte has just arrived.
  RunMilliseconds(2002);
  ASSERT_EQ(In(0x21), 0x87);

  Write(0xB000, 0x22);
  // The read index 3 steps to (3 + 1) & 3 = 0 and finds 22h at B000h. It then equals the write
  // index 0, so the next call goes to the tape.
  Write(kQueue + 6, {0, 3, 0x11});
  EXPECT_EQ(CallRoutine(), 0x11C0);
  Write(kQueue + 8, 0);
  EXPECT_EQ(CallRoutine(), 0x22C0);
  EXPECT_EQ(CallRoutine(), 0x41C0);
  EXPECT_EQ(In(0x20), 0x42);

  CPC88::SetDebugExecMode(CPC88::kDebugMain);
  EXPECT_EQ(CallRoutine(), -1);
  Out(0x31, 0x04);
  CPC88::SetDebugExecMode(CPC88::kDebugNone);
  EXPECT_EQ(CallRoutine(), -1) << "another ROM is selected";
  Out(0x31, 0x00);
  // The refused calls took nothing from the tape: 43h comes right after the 42h read above.
  EXPECT_EQ(CallRoutine(), 0x43C0);
}

TEST_F(TapeShortcutTest, Port00LoadsRecordsUpToTheEndOrTheFirstFault) {
  const struct {
    Bytes vectTape;
    // A record's bytes after the colon must add up to 0 in eight bits, as 1 + 5 + FAh = 100h does.
    // With FBh the 5 is still stored, but loading stops there.
    Bytes vectLoaded;
  } aCases[] = {
      {{1, ':', 0x90, 0, 0x70, ':', 1, 5, 0xFA, 9, ':', 1, 6, 0xF9, ':', 0, ':', 1, 7}, {5, 6, 0}},
      {{':', 0x90, 0, 0x71, ':', 1, 5, 0xFA}, {0, 0, 0}},
      {{':', 0x90, 0, 0x70, ':', 1, 5, 0xFB, ':', 1, 6, 0xF9}, {5, 0, 0}},
      {{':', 0x90, 0, 0x70, ':', 200, 5, 6}, {5, 6, 0}},
      {{':', 0x90}, {0, 0, 0}},
  };
  for (const auto& test : aCases) {
    Write(0x9000, {0, 0, 0, 0x77});
    InsertTape(test.vectTape);
    Out(0x00, 0);
    EXPECT_EQ(Read(0x9000, 3), test.vectLoaded) << "case " << &test - aCases;
    // This byte lies just past the expected data and shows that loading wrote no further.
    EXPECT_EQ(Read(0x9003), 0x77);
  }
}

}  // namespace
