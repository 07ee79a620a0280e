// Turns the beeper's bits and the PCG's counters into frequencies for the tone players.

#include "frontend/Ulvane.h"

namespace {

constexpr int kBeeperFrequency = 2400;
// Changes of level are summed over 10 ms, and a wave has two of them.
constexpr int kHertzPerChange = 50;

constexpr int kPcgClock = 4000000;
// A count of 0 stands for a whole turn of the 16-bit counter.
constexpr int kPcgFullCount = 0x10000;
// Counts up to this one give a tone too high to hear.
constexpr int kPcgLastSilentCount = 256;

// A frequency of 0 is silence.
void SetTone(CUlvBeepPlayer* pPlayer, int nFrequency) {
  if (!pPlayer) return;
  const bool bPlay = nFrequency > 0;
  if (bPlay && pPlayer->GetFrequency() != nFrequency) pPlayer->SetFrequency(nFrequency);
  if (pPlayer->IsPlaying() != bPlay) pPlayer->Play(bPlay);
}

void SetLoudness(CUlvBeepPlayer* pPlayer, int nVolume, bool bMute) {
  if (!pPlayer) return;
  pPlayer->SetVolume(nVolume);
  pPlayer->SetMute(bMute);
}

}  // namespace

void CUlvane::BeepOutput(bool bBeep, bool bSing) {
  if (std::exchange(m_bBeepPortStatus, bBeep) != bBeep) ++m_anBeepQueue[m_nBeepQueuePtr];
  if (std::exchange(m_bExBeepPortStatus, bSing) != bSing) ++m_anExBeepQueue[m_nBeepQueuePtr];
}

void CUlvane::PcgSoundOutput(int nChannel, int nCount) {
  if (nCount == 0) nCount = kPcgFullCount;
  m_anPcgFrequency[nChannel] = nCount > kPcgLastSilentCount ? kPcgClock / nCount : 0;
}

void CUlvane::StepTones() {
  m_nBeepUpdateCount += m_anBeepQueue[m_nBeepQueuePtr];
  m_nExBeepUpdateCount += m_anExBeepQueue[m_nBeepQueuePtr];
  m_nBeepQueuePtr = (m_nBeepQueuePtr + 1) % kBeepQueueSize;

  if (m_nSoundPauseCount <= 0) {
    SetTone(m_pBeepPlayer.get(), GetBeepFrequency());
    for (int nChannel = 0; nChannel < kPcgChannelCount; ++nChannel) {
      SetTone(m_apPcgPlayer[nChannel].get(), m_anPcgFrequency[nChannel]);
    }
  }

  m_nBeepUpdateCount -= std::exchange(m_anBeepQueue[m_nBeepQueuePtr], 0);
  m_nExBeepUpdateCount -= std::exchange(m_anExBeepQueue[m_nBeepQueuePtr], 0);
}

int CUlvane::GetBeepFrequency() {
  if (m_nExBeepUpdateCount > 0) return m_nExBeepUpdateCount * kHertzPerChange;
  // A single change is the beeper being switched on or off, not a wave.
  if (m_nBeepUpdateCount > 1) return m_nBeepUpdateCount * kHertzPerChange;
  return m_bBeepPortStatus ? kBeeperFrequency : 0;
}

void CUlvane::StopTones() {
  SetTone(m_pBeepPlayer.get(), 0);
  for (const auto& pPlayer : m_apPcgPlayer) {
    SetTone(pPlayer.get(), 0);
  }
}

void CUlvane::PauseSound() {
  if (m_nSoundPauseCount++ == 0) StopTones();
}

void CUlvane::RestartSound() {
  if (m_nSoundPauseCount > 0) --m_nSoundPauseCount;
}

void CUlvane::UpdateBeepPlayerVolumeMute() {
  SetLoudness(m_pBeepPlayer.get(), m_nBeepPlayerVolume, m_bBeepPlayerMute);
}

void CUlvane::UpdatePcgPlayerVolumeMute() {
  for (const auto& pPlayer : m_apPcgPlayer) {
    SetLoudness(pPlayer.get(), m_nPcgPlayerVolume, m_bPcgPlayerMute);
  }
}

void CUlvane::CreateBeepPlayer() { UpdateBeepPlayerVolumeMute(); }

void CUlvane::CreatePcgPlayer() { UpdatePcgPlayerVolumeMute(); }

void CUlvane::DestroyBeepPlayer() { m_pBeepPlayer.reset(); }

void CUlvane::DestroyPcgPlayer() { m_apPcgPlayer = {}; }
