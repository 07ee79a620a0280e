// The spin buttons of the printer's dialogs, which all count from 1.

#pragma once

#include <algorithm>

#include "toolkit/UlvDialog.h"

namespace NUlvPrinterSpin {

inline void Set(GtkWidget* hwndSpin, int nValue, int nMax, bool bEnable = true) {
  CUlvDialog::EnableControl(hwndSpin, bEnable);
  CUlvDialog::SetSpinButtonRange(hwndSpin, 1, nMax);
  CUlvDialog::SetSpinButtonValue(nullptr, hwndSpin, nValue);
}

inline int Get(GtkWidget* hwndSpin, int nMax) {
  return std::max(1, std::min(CUlvDialog::GetSpinButtonValue(nullptr, hwndSpin), nMax));
}

}  // namespace NUlvPrinterSpin
