// The empty printer port: every byte is taken and dropped.

#pragma once

#include "machine/ParallelDevice.h"

class CParallelNull : public CParallelDevice {
 public:
  std::string GetDeviceID() const override { return "null"; }
  void Initialize() override { m_bPause = false; }
  // A pause outlives a reset; only Initialize or SetPause ends it.
  void Reset() override {}
  // Bytes are dropped at once, so the port is busy only while paused, which holds up programs that
  // wait for the printer.
  bool IsBusy() override { return m_bPause; }
  void SetStrobe(bool) override {}
  void SetData(uint8_t) override {}
  bool IsPause() override { return m_bPause; }
  void SetPause(bool bPause) override { m_bPause = bPause; }
  void Flush() override {}
  void OnIdle(int) override {}

 private:
  bool m_bPause = false;
};
