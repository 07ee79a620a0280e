// The CRT controller (a uPD3301) with the DMA channel that feeds it text: the timing of the frame,
// the vertical-sync interrupt, and the clocks that the display takes from the CPU.
//   port 50h       parameters
//   port 51h       out: command; in: status
//   port 30h out   bit 0 80 columns
//   port 40h out   bit 3 restarts the frame
//   port 40h in    bit 5 vertical retrace
//   port 68h out   DMA mode
// Not modelled: the light pen, reversed display, cursor shapes, and any screen but 80 x 25 cells.

#pragma once

#include <cstdint>

class CPC88Crtc {
 public:
  static void Initialize();
  static void Reset();

  static void WriteCommand(uint8_t btData);
  static void WriteParam(uint8_t btData);
  static uint8_t ReadStatus();
  static uint8_t ReadParam();

  static void SetWidth80(bool bWidth80);
  static void SetSyncPulse(bool bLevel);
  static void SetDMAStarted(bool bStarted);
  static void SetGraphicDisplayEnable(bool bEnable);
  static void SetCPUAccessingGVRam(bool bAccessing);
  static bool IsVerticalRetrace() { return m_nScreenCounter > m_nVDisplayTiming; }

  static void Tick(int nClocks) {
    m_nScreenCounter -= nClocks;
    if (m_nScreenCounter <= 0) [[unlikely]] {
      EndFrame();
    }
  }

  // Moves the beam on by what the CPU has just run; returns the clocks that it lost meanwhile.
  static int CountWaitClocks(int nClocks) {
    int nWait = 0;
    if (m_bGVRamWaitActive) {
      const int nHundredths = nClocks * GetGVRamWaitRate() + m_nGVRamWaitExcess;
      nWait = nHundredths / 100;
      m_nGVRamWaitExcess = nHundredths % 100;
    }
    m_nScanLineCounter -= (nClocks + nWait) * kScanUnitsPerClock;
    if (m_nScanLineCounter <= 0) [[unlikely]] {
      nWait += EndScanLines();
    }
    return nWait;
  }

  // Latched from the machine before every reset.
  static inline int m_nBaseClock = 4;
  static inline bool m_bHiresolution = true;
  static inline bool m_bTVRamWait = false;
  static inline bool m_bGVRamWait = false;
  static inline bool m_bWaitOnDMA = false;

  static inline bool m_bVSyncInterruptRequest = false;
  static inline void (*m_pIntVectChangeCallback)() = nullptr;

  // What the renderer draws by.
  static inline bool m_bDisplayStarted = false;
  static inline bool m_bDMAStarted = false;
  static inline bool m_bWidth80 = true;
  static inline int m_nVDotPerChar = 16;
  static inline int m_nAttrMode = 0;
  static inline bool m_bCursorEnable = true;
  static inline int m_nCursorX = 0;
  static inline int m_nCursorY = 0;
  // Blink periods in frames, and the frame count, which wraps at 16 bits.
  static inline int m_nCursorBlinkTime = 16;
  static inline int m_nAttrBlinkTime = 32;
  static inline int m_nVSyncCounter = 0;
  // The attribute in force at the end of the last frame; the renderer keeps it.
  static inline uint8_t m_btLastTextAttr = 0;
  // The picture is out of date. The renderer resets this once it has redrawn.
  static inline bool m_bCrtcUpdate = true;

 private:
  // A scan line is not a whole number of clocks, so its counter counts fractions.
  static constexpr int kScanUnitsPerClock = 64;

  enum ECommandMode { kModeNone, kModeReset, kModeLightPen, kModeLoadCursor };

  static void Retime();
  static void RestartFrame();
  static void StopDisplay();
  static void ClearVSyncRequest();
  static void WriteResetParam(uint8_t btData);
  static void UpdateTVRamWait();
  static void UpdateGVRamWait();
  static void EndFrame();
  static int EndScanLines();
  static int GetRowStall();
  static int GetGVRamWaitRate() {
    return m_bTVRamWaitActive ? m_nGVRamWaitRateTA : m_nGVRamWaitRateTD;
  }

  static inline ECommandMode m_nCommandMode = kModeNone;
  static inline int m_nCommandCounter = 0;
  static inline bool m_bSyncPulse = false;

  // The frame, in clocks. It begins with the retrace.
  static inline int m_nScreenCounter = 0;
  static inline int m_nVCycleTiming = 0;
  static inline int m_nVSyncTiming = 0;
  static inline int m_nVDisplayTiming = 0;

  // The beam, followed only under wait emulation. Times are in scan units.
  static inline int m_nScanLineCounter = 0;
  static inline int m_nHCycleTiming = 0;
  static inline int m_nVHSyncTiming = 0;
  static inline int m_nScreenLineCount = 0;
  static inline int m_nHSyncCounter = 0;
  static inline int m_nCharLineCounter = 0;

  // The DMA of each row of text stops the CPU for m_nTVRamWaitClock.
  static inline bool m_bTVRamWaitActive = false;
  static inline int m_nTVRamWaitClock = 0;

  // A CPU that has graphic VRAM selected while it is displayed loses so many hundredths of a clock
  // for each clock: TA while the text DMA runs too, otherwise TD.
  static inline bool m_bGraphicDisplayEnable = true;
  static inline bool m_bCPUAccessingGVRam = false;
  static inline bool m_bGVRamWaitActive = false;
  static inline int m_nGVRamWaitRateTA = 0;
  static inline int m_nGVRamWaitRateTD = 0;
  static inline int m_nGVRamWaitExcess = 0;
};
