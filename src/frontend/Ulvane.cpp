// Start-up, reset and shutdown.

#include "frontend/Ulvane.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "toolkit/UlvUtility.h"

// Its constructor sets m_pThis, which Initialize hands to the option manager and the window.
CUlvane ulvane;

namespace {

// The absolute form of a directory's name with a slash at its end, or else the fallback.
std::string ResolveDirectory(const std::string& fstrDir, const std::string& fstrFallback) {
  std::error_code error;
  // With an error code the call does not throw when the directory is missing. Joining an empty
  // name adds the slash: /usr/games becomes /usr/games/.
  const std::filesystem::path path = std::filesystem::canonical(fstrDir, error);
  return error ? fstrFallback : (path / "").string();
}

}  // namespace

// Dispose runs even when Initialize has failed, so it must cope with a start that stopped halfway.
// A disk image that cannot be written also makes the exit status a failure.
int CUlvane::Execute() {
  const bool bStarted = Initialize();
  if (bStarted) {
    // The time spent on starting up must not count as lag.
    ResetExecuteCounter();
    m_nIdleID.Reset(g_idle_add(IdleCallback, nullptr));
    gtk_main();
    m_nIdleID.Reset();
  }
  const bool bDisposed = Dispose();
  return bStarted && bDisposed ? EXIT_SUCCESS : EXIT_FAILURE;
}

// The order matters. The directories give the settings file its path, and the machine's callbacks
// are in place before it is initialised. The command line is read after the settings file so that
// it can override it, and DoReset then restarts the machine with both in force. The screen comes
// later still, as it takes m_bInterlace.
bool CUlvane::Initialize() {
  gtk_set_locale();
  if (!gtk_init_check(&m_argc, &m_argv)) return ReportFailure("cannot open the display");
  // F10 is one of the machine's keys. GTK would open the menu with it, at Reset.
  gtk_rc_parse_string("gtk-menu-bar-accel = \"\"");
  gtk_rc_parse("./gtkrc");
  m_pExecTimer.reset(g_timer_new());
  if (!CUlvDirectX::Initialize()) return ReportFailure("cannot start the media layer");

  m_paraman.Initialize();
  FindDirectories();
  ConnectMachine();
  CPC88::Initialize();
  CPC88::Reset();

  m_optman.LoadEnvFile(*m_pThis, m_fstrEnvFileName);
  ParseCommandLine();
  DoReset();

  if (!CUlvScreenDrawer::Create(m_pc88, m_bInterlace)) {
    return ReportFailure("no memory for the screen");
  }
  return CUlvFrame::Create(*m_pThis) || ReportFailure("cannot create the window");
}

void CUlvane::FindDirectories() {
  m_fstrStartDir = ResolveDirectory(".", "./");
  const std::string fstrProgram = m_argc > 0 ? m_argv[0] : "";
  const size_t nSlash = fstrProgram.rfind('/');
  // A name without a slash, as when the shell found the program through PATH, tells nothing of its
  // directory, so the start directory stands in. From bin/ulvane the part bin/ is resolved.
  m_fstrModuleDir = nSlash == std::string::npos
                        ? m_fstrStartDir
                        : ResolveDirectory(fstrProgram.substr(0, nSlash + 1), m_fstrStartDir);
  m_fstrEnvFileName = m_fstrModuleDir + "Ulvane.ini";
  m_fstrDebugLogFileName = m_fstrModuleDir + "Debug.log";
}

void CUlvane::ConnectMachine() {
  CPC88Z80Main::m_pBeepOutputCallback = BeepOutput;
  CPC88Pcg::m_pPcgSoundOutputCallback = PcgSoundOutput;
  CPC88::m_pOutputDebugLogCallback = OutputDebugLog;
  CPC88::m_pSysFileOpenCallback = SysFileOpen;
  CDiskImageFile::m_pDiskImageFileOpenCallback = DiskImageFileOpen;
  CDiskImageFile::m_pDiskImageFileCloseCallback = DiskImageFileClose;
  // Needs the units that m_paraman.Initialize has set up.
  CPC88Z80Main::m_pParallelDevice = GetConnectedUnit().m_pDevice.get();
}

void CUlvane::ParseCommandLine() {
  m_bReadOnlyMode = false;
  m_anDriveSelect = {1, 2, 3, 4};
  m_optman.ParseCommandLine(*m_pThis, m_argc, m_argv);

  const auto itFirst = m_anDriveSelect.begin();
  for (int nDrive = 0; nDrive < CPC88Fdc::kMaxDrives; ++nDrive) {
    int& nDisk = m_anDriveSelect[nDrive];
    const bool bInEarlierDrive = std::count(itFirst, itFirst + nDrive, nDisk) > 0;
    // Among the drives in use, the first to ask for a disk gets it. With two drives and the choice
    // 2, 2, 1, 4, drive 0 gets disk 2 and the others become 0, which the next line skips along
    // with numbers beyond the last disk.
    if (nDrive >= CPC88Fdc::m_nDriveCount || bInEarlierDrive) nDisk = 0;
    if (nDisk < 1 || nDisk > CPC88::m_dicDisks.GetDiskImageCount()) continue;
    CPC88Fdc::m_apDiskImage[nDrive] = CPC88::m_dicDisks.GetDiskImage(nDisk - 1);
    CPC88Fdc::ClearTrackInfo(nDrive);
  }
}

void CUlvane::AddImageFile(const std::string& fstrPath) {
  // Lower case lets .T88 match as well. Whatever is neither .t88 nor .cmt is tried as a disk
  // image, and a failure is reported without stopping the start.
  std::string strExt = NUlvUtility::ConvFStoUTF8(NUlvUtility::GetFileExt(fstrPath));
  NUlvUtility::StrToLwr(strExt);
  CTapeImage& tape = CPC88Usart::m_timageLoad;
  bool bOpened = false;
  if (strExt == ".t88") {
    bOpened = tape.Load(fstrPath) == CTapeImage::kOk;
  } else if (strExt == ".cmt") {
    bOpened = tape.LoadCMT(fstrPath) == CTapeImage::kOk;
  } else {
    bOpened = CPC88::m_dicDisks.AddDiskImageFile(fstrPath, m_bReadOnlyMode);
  }
  if (!bOpened) ReportFailure("cannot read " + fstrPath);
}

void CUlvane::DoReset() {
  const std::time_t nNow = std::time(nullptr);
  // If the host's time cannot be converted, the calendar is left as it is.
  if (const std::tm* pNow = std::localtime(&nNow)) CPC88Calendar::SetDateTime(*pNow);
  CPC88::Reset();
  if (CUlvFrame::IsDebugging()) CUlvFrame::UpdateDebugWnd();
  OutputDebugLog(CPC88::kLogReset);
}

std::FILE* CUlvane::SysFileOpen(const std::string& strName) {
  const std::string fstrName = NUlvUtility::ConvUTF8toFS(strName);
  const std::string fstrUpperName = GCharPtr(g_ascii_strup(fstrName.c_str(), -1)).get();
  // The start directory goes before the module directory, and in each the name as given goes
  // before its upper-case form, so up to four paths are tried. The caller must close the stream.
  for (const std::string& fstrDir : {m_fstrStartDir, m_fstrModuleDir}) {
    for (const std::string& fstrSpelling : {fstrName, fstrUpperName}) {
      if (std::FILE* pStream = std::fopen((fstrDir + fstrSpelling).c_str(), "rb")) return pStream;
    }
  }
  return nullptr;
}

bool CUlvane::SelectParallelDevice(int nDeviceNo) {
  if (nDeviceNo < 0 || nDeviceNo >= m_paraman.GetUnitCount()) return false;
  if (nDeviceNo == m_nConnectedParallelDeviceNo) return true;

  // This must come before the number changes, since GetConnectedUnit looks the unit up by it: here
  // it is still the old device, two lines down the new one.
  GetConnectedUnit().m_pDevice->Initialize();
  m_nConnectedParallelDeviceNo = nDeviceNo;
  CPC88Z80Main::m_pParallelDevice = GetConnectedUnit().m_pDevice.get();
  CPC88Z80Main::m_pParallelDevice->Initialize();
  CPC88Z80Main::m_pParallelDevice->Reset();
  return true;
}

const CUlvParallelUnit& CUlvane::GetConnectedUnit() {
  return m_paraman.GetUnit(m_nConnectedParallelDeviceNo);
}

void CUlvane::SaveOptions(const std::vector<std::string>* pvectKey) {
  // With m_bSaveEnv off nothing is written and nothing is reported.
  if (m_bSaveEnv && !m_optman.SaveEnvFile(*m_pThis, m_fstrEnvFileName, pvectKey)) {
    ReportFailure("cannot write " + m_fstrEnvFileName);
  }
}

void CUlvane::SaveOption(const std::string& strKey) {
  const std::vector<std::string> vectKey = {strKey};
  SaveOptions(&vectKey);
}

void CUlvane::DefaultOptions(const std::vector<std::string>* pvectKey) {
  m_optman.SetDefault(*m_pThis, pvectKey);
}

void CUlvane::DefaultOption(const std::string& strKey) {
  const std::vector<std::string> vectKey = {strKey};
  DefaultOptions(&vectKey);
}

bool CUlvane::ReportFailure(const std::string& strWhat) {
  std::fprintf(stderr, "ulvane: %s\n", strWhat.c_str());
  return false;
}

bool CUlvane::CloseDiskImageFiles() {
  // The drives refer to images in the list, so they are emptied before the list is.
  CPC88Fdc::m_apDiskImage = {};
  bool bWritten = true;
  for (auto& listFile = CPC88::m_dicDisks.m_listDiskImageFile; !listFile.empty();
       listFile.pop_front()) {
    // Copied before Release, so that the message can name the file whatever Release does to the
    // entry.
    const std::string fstrPath = listFile.front().m_strFileName;
    if (listFile.front().Release() != CDiskImageFile::kOk) {
      // One failure does not stop the loop; the remaining images still get released.
      bWritten = ReportFailure("cannot write " + fstrPath);
    }
  }
  return bWritten;
}

bool CUlvane::Dispose() {
  const bool bWritten = CloseDiskImageFiles();
  FlushDebugLog();
  CUlvScreenDrawer::Destroy();
  DestroyBeepPlayer();
  DestroyPcgPlayer();
  CUlvDirectX::Dispose();
  m_pExecTimer.reset();
  return bWritten;
}
