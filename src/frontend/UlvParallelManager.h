// The devices that the user can connect to the printer port. A device's place in the list is its
// number in the menu; the first one is connected at start-up.

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "machine/ParallelDevice.h"
#include "toolkit/UlvDialog.h"

class CUlvParallelUnit {
 public:
  std::unique_ptr<CParallelDevice> m_pDevice;
  // Null when the device has nothing to set.
  std::unique_ptr<CUlvDialog> m_pDialog;
};

class CUlvParallelManager {
 public:
  // Creates the devices and puts them in their power-on state.
  void Initialize();
  // The number of the device with that identifier, in any case, or -1.
  int FindDevice(const std::string& strID) const;

  int GetUnitCount() const { return static_cast<int>(m_vectUnit.size()); }
  const CUlvParallelUnit& GetUnit(int nUnit) const { return m_vectUnit[nUnit]; }

 private:
  std::vector<CUlvParallelUnit> m_vectUnit;
};
