// The run loops. Wait emulation and the ratio of the two CPUs' clocks are template arguments, so
// that no setting is tested between instructions.

#include "machine/PC88.h"

namespace {

// So many instructions run before the loop looks at its budget, or at the freeze, again.
constexpr int kGroupSize = 10;

bool IsVRamWaitOn() { return CPC88Crtc::m_bTVRamWait || CPC88Crtc::m_bGVRamWait; }
bool IsDoubleSpeed() { return CPC88Z80Main::m_nBaseClock == 8; }

template <bool kWait>
int AddWaitClocks(int nClocks) {
  if constexpr (kWait) nClocks += CPC88Crtc::CountWaitClocks(nClocks);
  return nClocks;
}

[[gnu::always_inline]] inline void TickDevices(int nClocks, int nScreenClocks) {
  CPC88Crtc::Tick(nScreenClocks);
  CPC88Usart::Tick(nClocks);
  CPC88Timer::Tick(nClocks);
  CPC88Calendar::Tick(nClocks);
  CPC88Opna::Tick(nClocks);
}

}  // namespace

// Here, unlike in a batch, only the screen sees the clocks that the CPU waits for VRAM.
template <bool kWait>
inline int CPC88::StepMain() {
  const int nClocks = CPC88Z80Main::ExecuteOneOpCode();
  TickDevices(nClocks, AddWaitClocks<kWait>(nClocks));
  m_nLeftClockSub += nClocks;
  return nClocks;
}

template <int kClockRatio>
inline void CPC88::StepSub() {
  const int nClocks = CPC88Z80Sub::ExecuteOneOpCode();
  CPC88Fdc::Tick(nClocks);
  m_nLeftClockSub -= nClocks * kClockRatio;
}

template <bool kWait, int kClockRatio>
inline int CPC88::StepMainAndCatchUp() {
  const int nClocks = StepMain<kWait>();
  while (m_nLeftClockSub > 0) {
    StepSub<kClockRatio>();
  }
  return nClocks;
}

template <bool kWait, int kClockRatio>
int CPC88::StepSubAndCatchUp() {
  StepSub<kClockRatio>();
  int nClocks = 0;
  while (m_nLeftClockSub <= 0) {
    nClocks += StepMain<kWait>();
  }
  return nClocks;
}

template <bool kWait>
inline void CPC88::RunBatch() {
  const int nClocks = AddWaitClocks<kWait>(CPC88Z80Main::ExecuteMultiOpCode(kGroupSize));
  TickDevices(nClocks, nClocks);
  m_nLeftClock -= nClocks;
}

template <bool kWait, int kClockRatio>
void CPC88::RunSlice() {
  if (CPC88Z80Main::m_bSubSystemDisable) {
    while (m_nLeftClock > 0) {
      RunBatch<kWait>();
    }
    return;
  }
  while (m_nLeftClock > 0) {
    if (CPC88Z80Sub::m_bFreezeCPU) {
      RunBatch<kWait>();
      // The time that it sleeps through is not made up later.
      m_nLeftClockSub = 0;
      continue;
    }
    for (int nStep = 0; nStep < kGroupSize; ++nStep) {
      m_nLeftClock -= StepMainAndCatchUp<kWait, kClockRatio>();
    }
  }
}

void CPC88::Execute(int nClocks) {
  static constexpr void (*kLoops[2][2])() = {{RunSlice<false, 1>, RunSlice<false, 2>},
                                             {RunSlice<true, 1>, RunSlice<true, 2>}};
  m_nLeftClock += nClocks;
  kLoops[IsVRamWaitOn()][IsDoubleSpeed()]();
}

template <bool kWait, int kClockRatio>
int CPC88::StepDebugged() {
  return m_nDebugExecMode == kDebugMain ? StepMainAndCatchUp<kWait, kClockRatio>()
                                        : StepSubAndCatchUp<kWait, kClockRatio>();
}

int CPC88::StepDebuggedCpu() {
  static constexpr int (*kSteps[2][2])() = {{StepDebugged<false, 1>, StepDebugged<false, 2>},
                                            {StepDebugged<true, 1>, StepDebugged<true, 2>}};
  return kSteps[IsVRamWaitOn()][IsDoubleSpeed()]();
}
