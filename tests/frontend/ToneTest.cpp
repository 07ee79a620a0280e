/*
 * Checks how port activity becomes orders to the tone players. Run changes the beep and sing bits,
 * lets StepTones work once for each slice and returns what the beeper was told; the orders of PCG
 * channel 2 are taken separately. Recorders are plugged into CUlvane's static sockets anew for
 * each test.
 */
#include <gtest/gtest.h>

#include "frontend/RecordingPlayer.h"
#include "frontend/Ulvane.h"

namespace {

class Tone : public testing::Test {
 protected:
  // Runs slices in each of which the two bits change so many times, and gives the beeper's orders.
  std::string Run(int nSlices, int nBeepChanges = 0, int nSingChanges = 0) {
    while (nSlices-- > 0) {
      for (int nChange = 0; nChange < std::max(nBeepChanges, nSingChanges); ++nChange) {
        m_bBeep ^= nChange < nBeepChanges;
        m_bSing ^= nChange < nSingChanges;
        CUlvane::BeepOutput(m_bBeep, m_bSing);
        // The repeated state must not count as a change, or the frequencies would double.
        CUlvane::BeepOutput(m_bBeep, m_bSing);
      }
      CUlvane::StepTones();
    }
    return m_beeper.Take();
  }

  CRecordingPlayer& m_beeper = CRecordingPlayer::PlugInto(CUlvane::m_pBeepPlayer);
  CRecordingPlayer& m_pcg = CRecordingPlayer::PlugInto(CUlvane::m_apPcgPlayer[2]);
  bool m_bBeep = false;
  bool m_bSing = false;
};

TEST_F(Tone, TheFrequencyFollowsTheChangesOfTheLastTenMilliseconds) {
  // Four changes are two periods, which in 10 ms make 200 Hz. The rise ends at 1000 Hz because the
  // window holds five slices.
  EXPECT_EQ(Run(20, 4), "200Hz play 400Hz 600Hz 800Hz 1000Hz");
  EXPECT_EQ(Run(20), "800Hz 600Hz 400Hz 200Hz stop");
}

TEST_F(Tone, AHeldBeepBitSoundsTheFixedToneAndTheSingBitOverridesIt) {
  EXPECT_EQ(Run(1, 1), "2400Hz play");
  EXPECT_EQ(Run(10), "");
  // Three sing changes give 1.5 periods in 10 ms, thus 150 Hz; the eight beep changes count for
  // nothing.
  EXPECT_EQ(Run(1, 8, 3), "150Hz");
  EXPECT_EQ(Run(10), "2400Hz");
  EXPECT_EQ(Run(1, 1), "stop");
}

TEST_F(Tone, APcgChannelDividesItsClock) {
  // The clock is 4 MHz: 4000000 / 257 is 15564. A count of 0 divides by 65536, which gives 61 Hz.
  const std::pair<int, const char*> aCase[] = {{4000, "1000Hz play"}, {4000, ""},
                                               {0, "61Hz"},           {256, "stop"},
                                               {257, "15564Hz play"}, {-1, "stop"}};
  for (const auto& [nCount, pszOrders] : aCase) {
    CUlvane::PcgSoundOutput(2, nCount);
    CUlvane::PcgSoundOutput(0, 1000);
    Run(1);
    EXPECT_EQ(m_pcg.Take(), pszOrders) << nCount;
  }
}

TEST_F(Tone, PausesNestAndASurplusRestartIsForgotten) {
  CUlvane::PcgSoundOutput(2, 4000);
  Run(1, 1);
  // If this counted, one restart would outweigh the two pauses below and the tone would go on.
  CUlvane::RestartSound();
  CUlvane::PauseSound();
  CUlvane::PauseSound();
  CUlvane::RestartSound();
  EXPECT_EQ(Run(3), "stop");
  CUlvane::RestartSound();
  EXPECT_EQ(Run(1), "play");
  EXPECT_EQ(m_pcg.Take(), "1000Hz play stop play");
}

TEST_F(Tone, NewPlayersGetTheirOwnVolumeAndMute) {
  CUlvane::m_nPcgPlayerVolume = 80;
  CUlvane::m_bPcgPlayerMute = true;
  CUlvane::CreateBeepPlayer();
  CUlvane::CreatePcgPlayer();
  EXPECT_EQ(m_beeper.Take(), "50% loud");
  EXPECT_EQ(m_pcg.Take(), "80% mute");
}

}  // namespace
