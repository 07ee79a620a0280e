// A tone player that writes down what it is told to do.

#pragma once

#include <memory>
#include <string>
#include <utility>

#include "frontend/UlvBeepPlayer.h"

// Keeps the orders of a tone player as words in one string, such as "200Hz play", which Take hands
// over and empties. The getters answer from the last values set and leave no word in the record.
class CRecordingPlayer : public CUlvBeepPlayer {
 public:
  static CRecordingPlayer& PlugInto(std::unique_ptr<CUlvBeepPlayer>& pSocket) {
    // The socket owns the recorder, so the returned reference ends when the socket is given
    // another player.
    pSocket = std::make_unique<CRecordingPlayer>();
    return static_cast<CRecordingPlayer&>(*pSocket);
  }

  int GetFrequency() const override { return m_nFrequency; }
  void SetFrequency(int nFrequency) override {
    m_nFrequency = nFrequency;
    Record(std::to_string(nFrequency) + "Hz");
  }
  void SetVolume(int nVolume) override { Record(std::to_string(nVolume) + "%"); }
  void SetMute(bool bMute) override { Record(bMute ? "mute" : "loud"); }
  bool IsPlaying() const override { return m_bPlaying; }
  void Play(bool bPlay) override {
    m_bPlaying = bPlay;
    Record(bPlay ? "play" : "stop");
  }

  // The orders since the last call.
  std::string Take() { return std::exchange(m_strRecord, {}); }

 private:
  void Record(const std::string& strOrder) {
    m_strRecord += (m_strRecord.empty() ? "" : " ") + strOrder;
  }

  int m_nFrequency = 0;
  bool m_bPlaying = false;
  std::string m_strRecord;
};
