// What an audio back end has to offer: one steady tone that can be retuned while it sounds.
// The program comes without a back end and runs with no players at all.

#pragma once

class CUlvBeepPlayer {
 public:
  virtual ~CUlvBeepPlayer() = default;

  // In Hz.
  virtual int GetFrequency() const = 0;
  virtual void SetFrequency(int nFrequency) = 0;
  // From 0 to 100.
  virtual void SetVolume(int nVolume) = 0;
  virtual void SetMute(bool bMute) = 0;
  virtual bool IsPlaying() const = 0;
  virtual void Play(bool bPlay) = 0;
};
