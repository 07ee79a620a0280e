// n80 files: the RAM of an N-BASIC machine from 8000h to FF3Fh, with no header. The image carries
// its own start-up code in its last bytes.

#include <vector>

#include "machine/PC88.h"
#include "support/File.h"

namespace {

constexpr uint16_t kImageStart = 0x8000;
constexpr size_t kImageSize = 0x7F40;
constexpr size_t kUpperRamSize = 0x8000;

constexpr uint16_t kSavedHL = 0xEA63;
constexpr uint16_t kEntryPoint = 0xFF3D;
constexpr uint16_t kSavedSP = 0xFF3E;

// Does what the ROM, which the image bypasses, would have done: 40 x 20 characters, no graphics.
void StartTextScreen() {
  constexpr uint8_t kCommandReset = 0x00;
  constexpr uint8_t kResetParams[] = {0xCE, 0x93, 0x73, 0x38, 0x13};
  constexpr uint8_t kCommandMaskInterrupts = 0x43;
  constexpr uint8_t kCommandStartDisplay = 0x20;

  CPC88Crtc::SetWidth80(false);
  CPC88Crtc::SetDMAStarted(true);
  CPC88Crtc::SetGraphicDisplayEnable(false);
  CPC88Crtc::WriteCommand(kCommandReset);
  for (const uint8_t btParam : kResetParams) {
    CPC88Crtc::WriteParam(btParam);
  }
  CPC88Crtc::WriteCommand(kCommandMaskInterrupts);
  CPC88Crtc::WriteCommand(kCommandStartDisplay);
  CPC88Z80Main::m_bGraphicDisplayEnable = false;
}

}  // namespace

bool CPC88::LoadMemoryImage(const std::string& fstrPath) {
  std::vector<uint8_t> vectImage;
  if (NFile::Read(fstrPath, vectImage, kImageSize) != NFile::EResult::kOk) return false;
  vectImage.resize(kUpperRamSize);

  m_nBasicMode = kBasicN;
  m_bHighSpeedMode = false;
  Reset();

  uint16_t wAddress = kImageStart;
  for (const uint8_t btData : vectImage) {
    CPC88Z80Main::Poke(wAddress++, btData);
  }
  StartTextScreen();

  CPC88Z80Main::m_nInterruptMode = 2;
  CPC88Z80Main::m_regpHL = CPC88Z80Main::PeekWord(kSavedHL);
  CPC88Z80Main::m_regpSP = CPC88Z80Main::PeekWord(kSavedSP);
  CPC88Z80Main::m_regpPC = kEntryPoint;
  UpdateMnemonic();
  return true;
}
