/*
 * Runs the emulator inside a test with files, sound and disks replaced by memory. The emulator
 * keeps its state in static members, so the constructor clears and resets it and only one machine
 * can exist at a time; callbacks reach that machine through m_pThis. A test typically loads code
 * or a disk, calls ResetTo, lets time pass with RunMilliseconds, and looks at ports and memory.
 */
#include "common/TestMachine.h"

#include <algorithm>
#include <stdexcept>

namespace {

using Main = CPC88Z80Main;

constexpr int kSliceMilliseconds = 2;

const std::array kBasicRoms{&Main::m_abtN88BasicRom, &Main::m_abtNBasicRom, &Main::m_abtN80BasicRom,
                            &Main::m_abtN80V2BasicRom};

// Initialize expects them as they are at the start of a process.
void ClearRoms() {
  for (auto* pRom : kBasicRoms) {
    pRom->fill(0);
  }
  Main::m_abtIERom.fill(0);
  Main::m_abtN80V2IERom.fill(0);
  Main::m_abtKanjiRom.fill(0);
  Main::m_abtHiraRom.fill(0);
  CPC88Z80Sub::m_abtSubRom.fill(0);
}

}  // namespace

CTestMachine::CTestMachine(SystemFiles mapFiles) : m_mapFiles(std::move(mapFiles)) {
  // Set before any callback is installed, since they use it without a check.
  m_pThis = this;
  CPC88::m_pSysFileOpenCallback = OpenSystemFile;
  CPC88::m_pOutputDebugLogCallback = [](int nEvent) {
    if (nEvent == CPC88::kLogInstruction) ++m_pThis->m_nInstructionsLogged;
  };
  CDiskImageFile::m_pDiskImageFileOpenCallback = OpenDiskFile;
  // Nothing to free: the bytes belong to m_listDiskFiles.
  CDiskImageFile::m_pDiskImageFileCloseCallback = [](uint8_t*) -> int {
    return CDiskImageFile::kOk;
  };
  CPC88Pcg::m_pPcgSoundOutputCallback = [](int nChannel, int nCount) {
    m_pThis->m_anToneCount.at(nChannel) = nCount;
  };
  Main::m_pBeepOutputCallback = [](bool bBeep, bool bSing) {
    m_pThis->m_bBeep = bBeep;
    m_pThis->m_bSing = bSing;
  };
  Main::m_pParallelDevice = &m_parallelNull;

  ClearRoms();
  // Comes after the callbacks are installed and the ROMs cleared, so that startup already works
  // with the test's files.
  CPC88::Initialize();
  CPC88::Reset();
}

CTestMachine::~CTestMachine() {
  for (int nDrive = 0; nDrive < CPC88Fdc::kMaxDrives; ++nDrive) {
    // The drives let go of their images before the list that holds them is cleared.
    CPC88Fdc::m_apDiskImage[nDrive] = nullptr;
    CPC88Fdc::ClearTrackInfo(nDrive);
  }
  CPC88::m_dicDisks.m_listDiskImageFile.clear();
  CPC88Usart::m_timageLoad.Erase();
  CPC88Usart::m_timageSave.Erase();
  m_pThis = nullptr;
}

std::FILE* CTestMachine::OpenSystemFile(const std::string& strName) {
  // Names that are not supplied are recorded too, so a test can see what was looked for.
  m_pThis->m_vectFilesAskedFor.push_back(strName);
  const auto itFile = m_pThis->m_mapFiles.find(strName);
  if (itFile == m_pThis->m_mapFiles.end()) return nullptr;
  // The stream reads the map's own bytes, so the entry must stay unchanged while it is open.
  return fmemopen(itFile->second.data(), itFile->second.size(), "rb");
}

// Ignores the name and hands out the file added last, without copying it.
int CTestMachine::OpenDiskFile(const std::string&, bool&, uint8_t*& pbtData, uint32_t& dwSize) {
  pbtData = m_pThis->m_listDiskFiles.back().data();
  dwSize = m_pThis->m_listDiskFiles.back().size();
  return CDiskImageFile::kOk;
}

// Every BASIC ROM gets the code, so it is there whichever of them is in use. It must fit between
// wAddress and the end of the ROM, as copy checks no bounds.
void CTestMachine::LoadProgram(const Bytes& vectCode, uint16_t wAddress) {
  for (auto* pRom : kBasicRoms) {
    std::ranges::copy(vectCode, pRom->begin() + wAddress);
  }
}

void CTestMachine::LoadSubProgram(const Bytes& vectCode, uint16_t wAddress) {
  std::ranges::copy(vectCode, CPC88Z80Sub::m_abtSubRom.begin() + wAddress);
}

const Bytes& CTestMachine::InsertDisk(Bytes vectFile, int nDrive) {
  // Taken before the file is added, the count is the index of its first image: with two images
  // present, the new one is number 2.
  const int nIndex = CPC88::m_dicDisks.GetDiskImageCount();
  // Must come before AddDiskImageFile, whose callback takes the last entry.
  m_listDiskFiles.push_back(std::move(vectFile));
  if (!CPC88::m_dicDisks.AddDiskImageFile("test.d88", false)) {
    throw std::invalid_argument("not a d88 file");
  }
  CPC88Fdc::m_apDiskImage[nDrive] = CPC88::m_dicDisks.GetDiskImage(nIndex);
  CPC88Fdc::ClearTrackInfo(nDrive);
  return m_listDiskFiles.back();
}

void CTestMachine::ResetTo(EBasicMode eMode, bool bHighSpeed, int nBaseClock) {
  CPC88::m_nBasicMode = eMode;
  CPC88::m_bHighSpeedMode = bHighSpeed;
  CPC88::m_nBaseClock = nBaseClock;
  // Reset comes last so that it works with the new settings.
  CPC88::Reset();
}

// Time passes in slices of 2 ms, the last one shorter if need be: 3 ms at a base clock of 4 makes
// 8000 and then 4000 clocks.
void CTestMachine::RunMilliseconds(int nMilliseconds) {
  for (int nLeft = nMilliseconds; nLeft > 0; nLeft -= kSliceMilliseconds) {
    const int nClocks = std::min(nLeft, kSliceMilliseconds) * Main::m_nBaseClock * 1000;
    if (CPC88::m_nDebugExecMode == CPC88::kDebugNone) {
      // The mode is looked at before each slice, so once the debugger has stopped the machine, the
      // remaining slices execute nothing.
      CPC88::Execute(nClocks);
    } else if (!CPC88::m_bDebugStopped) {
      CPC88::DebugExecute(nClocks);
    }
  }
}

uint8_t CTestMachine::In(uint8_t btPort) { return Main::m_pAdapter->ReadIO(btPort); }

void CTestMachine::Out(uint8_t btPort, uint8_t btData) {
  Main::m_pAdapter->WriteIO(btPort, btData);
}

void CTestMachine::Out(uint8_t btPort, std::initializer_list<uint8_t> abtData) {
  for (const uint8_t btData : abtData) {
    Out(btPort, btData);
  }
}

uint8_t CTestMachine::Read(uint16_t wAddress) { return Main::Peek(wAddress); }

Bytes CTestMachine::Read(uint16_t wAddress, size_t nCount) {
  Bytes vectData(nCount);
  // The 16-bit address wraps: two bytes from FFFFh are those at FFFFh and 0000h.
  std::ranges::generate(vectData, [&] { return Read(wAddress++); });
  return vectData;
}

void CTestMachine::Write(uint16_t wAddress, uint8_t btData) { Main::Poke(wAddress, btData); }

void CTestMachine::Write(uint16_t wAddress, const Bytes& vectData) {
  for (const uint8_t btData : vectData) {
    // Wraps past FFFFh in the same way as reading.
    Write(wAddress++, btData);
  }
}

uint8_t CTestMachine::SubIn(uint8_t btPort) { return CPC88Z80Sub::m_pAdapter->ReadIO(btPort); }

void CTestMachine::SubOut(uint8_t btPort, uint8_t btData) {
  CPC88Z80Sub::m_pAdapter->WriteIO(btPort, btData);
}
