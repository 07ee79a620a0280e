// A device on the printer port. One is connected at a time.
//   port 10h out   the data lines
//   port 40h out   bit 0 strobe
//   port 40h in    bit 0 busy

#pragma once

#include <cstdint>
#include <string>

class CParallelDevice {
 public:
  // The name by which the "parallel" option selects the device.
  virtual std::string GetDeviceID() const = 0;
  virtual ~CParallelDevice() = default;

  // Back to the power-on state.
  virtual void Initialize() = 0;
  virtual void Reset() = 0;

  virtual bool IsBusy() = 0;
  // Called at every write to the port, changed or not; the device finds the edges itself.
  virtual void SetStrobe(bool bLevel) = 0;
  virtual void SetData(uint8_t btData) = 0;

  virtual bool IsPause() = 0;
  virtual void SetPause(bool bPause) = 0;

  // Does all pending work now.
  virtual void Flush() = 0;
  // Does a share of the pending work that grows with nAmount.
  virtual void OnIdle(int nAmount) = 0;
};
