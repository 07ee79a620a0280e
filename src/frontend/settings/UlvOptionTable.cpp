// The options themselves: first the kinds that several settings share and the ones that are alike
// to no other, then the table.

#include <algorithm>

#include "frontend/Ulvane.h"
#include "frontend/settings/UlvOptionManager.h"
#include "machine/PC88.h"
#include "toolkit/UlvResource.h"
#include "toolkit/UlvUtility.h"

namespace {

// An empty text equals none of the words used here, so a missing value simply matches nothing.
bool IsWord(const std::string& strValue, const char* pszWord) {
  return NUlvUtility::StrCaseCmp(strValue, pszWord) == 0;
}

std::string FormatNumber(int nNumber) { return NUlvUtility::FormatStr("%d", nNumber); }

// An option that is kept in the settings file.
template <const char* pszKey>
class TStoredOption : public CUlvOption {
 public:
  // The third flag is what sets a stored option apart from TCommandOption, which passes false
  // there. The key comes from the template argument, so the concrete options need no constructor
  // of their own.
  TStoredOption() : CUlvOption(true, true, true, pszKey, GROUP_OPTION) {}

  // Final, so a stored option always has a status to report; derived classes supply just the text,
  // through GetStatus.
  bool GetCurrentStatus(CUlvane&, std::string& strStatus) final {
    strStatus = GetStatus();
    return true;
  }

 private:
  // The text must be one that Process of the same class turns back into the same setting, or a
  // saved setting would not survive being loaded again.
  virtual std::string GetStatus() const = 0;
};

// An option for the command line only.
template <const char* pszKey, bool bValue = true>
class TCommandOption : public CUlvOption {
 public:
  TCommandOption() : CUlvOption(bValue, true, false, pszKey, GROUP_COMMAND) {}

  // False tells the caller that there is no status, and the string is left untouched.
  // CUlvSaveEnvOption overrides this because it does have one to report.
  bool GetCurrentStatus(CUlvane&, std::string&) override { return false; }
};

// The two words for the states of a bool setting.
struct SSwitchWords {
  // A text that is neither word leaves bSetting as it was, so an empty or misspelt value keeps the
  // current state.
  void Read(const std::string& strValue, bool& bSetting) const {
    if (IsWord(strValue, pszOn)) bSetting = true;
    if (IsWord(strValue, pszOff)) bSetting = false;
  }
  const char* Write(bool bSetting) const { return bSetting ? pszOn : pszOff; }

  const char* pszOn;
  const char* pszOff;
};
// These objects are bound to a reference template parameter, which needs static storage; a local
// SSwitchWords could not be the argument.
constexpr SSwitchWords kOnOff = {"on", "off"};
constexpr SSwitchWords kMonitorKilohertz = {"24", "15"};

// The setting is bound by reference at compile time, so the class needs no member for it and
// Process can ignore the CUlvane it is given.
template <const char* pszKey, bool& bSetting, bool bResetValue, const SSwitchWords& words = kOnOff>
class TSwitchOption : public TStoredOption<pszKey> {
  void Process(CUlvane&, const std::string& strValue, bool bReset) override {
    // A reset takes the same path as a text: with kMonitorKilohertz a bResetValue of true becomes
    // "24", which Read turns back into true.
    words.Read(bReset ? words.Write(bResetValue) : strValue, bSetting);
  }
  std::string GetStatus() const override { return words.Write(bSetting); }
};

template <const char* pszKey, bool& bSetting>
class TCommandSwitchOption : public TCommandOption<pszKey> {
  void Process(CUlvane&, const std::string& strValue, bool bReset) override {
    // The reset state is fixed as off, so a switch that has to start as on cannot use this
    // template.
    kOnOff.Read(bReset ? kOnOff.pszOff : strValue, bSetting);
  }
};

// One of a few numbers, the first of which is the reset value.
template <const char* pszKey, int& nSetting, int nResetValue, int... anOther>
class TChoiceOption : public TStoredOption<pszKey> {
 protected:
  void Process(CUlvane&, const std::string& strValue, bool bReset) override {
    const int nValue = bReset ? nResetValue : NUlvUtility::AtoI(strValue);
    // The fold compares the number with the reset value and then with the others, and a number
    // outside the list changes nothing. For the frame rate 30 is taken, while 50, or the 0 read
    // from a text without digits, leaves the old rate.
    if (((nValue == nResetValue) || ... || (nValue == anOther))) nSetting = nValue;
  }
  std::string GetStatus() const override { return FormatNumber(nSetting); }
};

template <const char* pszKey, int& nSetting>
class TVolumeOption : public TStoredOption<pszKey> {
  static constexpr int kMaxVolume = 100;

  void Process(CUlvane&, const std::string& strValue, bool bReset) override {
    // A missing entry arrives as an empty text, which would read as silence.
    if (!bReset && strValue.empty()) return;
    const int nVolume = bReset ? kMaxVolume / 2 : NUlvUtility::AtoI(strValue);
    // Both ends are included: 0 and 100 are taken, as is the reset value of 100 / 2 = 50, while
    // 101 or -1 keeps the old volume.
    if (nVolume >= 0 && nVolume <= kMaxVolume) nSetting = nVolume;
  }
  std::string GetStatus() const override { return FormatNumber(nSetting); }
};

template <const char* pszKey, int nDriveNo>
class TDriveOption : public TCommandOption<pszKey> {
  void Process(CUlvane& app, const std::string& strValue, bool bReset) override {
    // Drives are numbered from 1 and the array from 0. For OPT_DRIVE3 the text "1" puts 1 into
    // element 2 and a reset puts 3 there, so after a reset each element holds its own drive
    // number.
    app.m_anDriveSelect[nDriveNo - 1] = bReset ? nDriveNo : NUlvUtility::AtoI(strValue);
  }
};

class CUlvDefaultOption : public TCommandOption<CUlvOption::OPT_DEFAULT, false> {
  void Process(CUlvane& app, const std::string&, bool bReset) override {
    // Must stay idle on a reset: if DefaultOptions resets all the options, this one among them,
    // calling it from here would recurse without end.
    if (!bReset) app.DefaultOptions(nullptr);
  }
};

// A command-line switch that still reports its state, in the same two words that its Process
// reads.
class CUlvSaveEnvOption
    : public TCommandSwitchOption<CUlvOption::OPT_SAVEENV, CUlvane::m_bSaveEnv> {
  bool GetCurrentStatus(CUlvane& app, std::string& strStatus) override {
    strStatus = kOnOff.Write(app.m_bSaveEnv);
    return true;
  }
};

class CUlvUILangOption : public TStoredOption<CUlvOption::OPT_UILANG> {
  struct SLanguage {
    const char* pszCode;
    const char* pszName;
    int nLanguage;
  };
  static constexpr SLanguage kLanguages[] = {
      {"ja", "japanese", NUlvResource::kLanguageJapanese},
      {"en", "english", NUlvResource::kLanguageEnglish},
  };

  void Process(CUlvane&, const std::string& strValue, bool bReset) override {
    // Starting from kLanguageAuto covers the reset as well as a word that is not in the table.
    // Unlike the switches, this option does not keep its old setting when the word is unknown.
    int nLanguage = NUlvResource::kLanguageAuto;
    for (const SLanguage& language : kLanguages) {
      // Either form is accepted, so "en" and "english" both select English; GetStatus always
      // writes the short code.
      if (!bReset && (IsWord(strValue, language.pszCode) || IsWord(strValue, language.pszName))) {
        nLanguage = language.nLanguage;
      }
    }
    NUlvResource::SetUILanguage(nLanguage);
  }
  std::string GetStatus() const override {
    for (const SLanguage& language : kLanguages) {
      if (language.nLanguage == NUlvResource::GetUILanguage()) return language.pszCode;
    }
    // No entry in the table is called "auto", so Process turns this word back into kLanguageAuto.
    return "auto";
  }
};

class CUlvBasicOption : public TStoredOption<CUlvOption::OPT_BASIC> {
  struct SMode {
    const char* pszWord;
    int nBasicMode;
    bool bHighSpeed;
  };
  static constexpr char kResetWord[] = "v2";
  // Used in both directions: Process searches by word, GetStatus by mode and speed. The words must
  // therefore be unique, and a mode without an entry here would be saved as kResetWord.
  static constexpr SMode kModes[] = {
      {"n", kBasicN, false},     {"v1s", kBasicN88V1, false},   {"v1h", kBasicN88V1, true},
      {"v2", kBasicN88V2, true}, {"n80v1", kBasicN80V1, false}, {"n80v2", kBasicN80V2, true},
  };

  void Process(CUlvane&, const std::string& strValue, bool bReset) override {
    for (const SMode& mode : kModes) {
      // An unknown word matches no entry and leaves both mode and speed alone.
      if (!IsWord(bReset ? kResetWord : strValue, mode.pszWord)) continue;
      // These are the machine's settings, not the board's copies; they take effect when
      // CPC88::Reset hands them on.
      CPC88::m_nBasicMode = mode.nBasicMode;
      CPC88::m_bHighSpeedMode = mode.bHighSpeed;
    }
  }
  std::string GetStatus() const override {
    // A mode number below kBasicN is reported as if it were kBasicN, which gives "n".
    const int nBasicMode = std::max<int>(CPC88::m_nBasicMode, kBasicN);
    for (const SMode& mode : kModes) {
      // Only V1 comes in two speeds.
      if (mode.nBasicMode == nBasicMode &&
          (nBasicMode != kBasicN88V1 || mode.bHighSpeed == CPC88::m_bHighSpeedMode)) {
        return mode.pszWord;
      }
    }
    return kResetWord;
  }
};

class CUlvClockOption : public TStoredOption<CUlvOption::OPT_CLOCK> {
  void Process(CUlvane&, const std::string& strValue, bool bReset) override {
    if (strValue == "8") CPC88::m_nBaseClock = 8;
    // Tested last so that a reset ends at 4 whatever the text says. The texts are compared
    // exactly, so anything but "8" and "4" keeps the clock.
    if (strValue == "4" || bReset) CPC88::m_nBaseClock = 4;
  }
  std::string GetStatus() const override { return CPC88::m_nBaseClock == 8 ? "8" : "4"; }
};

class CUlvBoostLimOption : public TStoredOption<CUlvOption::OPT_BOOSTLIM> {
  static constexpr int kNoLimit = 0;
  static constexpr int kMinPercent = 25;
  static constexpr int kMaxPercent = 400;

  // "v-max", like any text without digits, reads as no limit.
  void Process(CUlvane& app, const std::string& strValue, bool bReset) override {
    const int nLimit = bReset ? kNoLimit : NUlvUtility::AtoI(strValue);
    // Zero lies outside the range and needs its own test. 25 and 400 are still accepted, while 10
    // or 500 leaves the old limit.
    if (nLimit == kNoLimit || (nLimit >= kMinPercent && nLimit <= kMaxPercent)) {
      app.m_nBoostLimiter = nLimit;
    }
  }
  std::string GetStatus() const override {
    // Process reads "v-max" back as 0, so the word survives a save and a load.
    return CUlvane::m_nBoostLimiter <= kNoLimit ? "v-max" : FormatNumber(CUlvane::m_nBoostLimiter);
  }
};

class CUlvDrivesOption : public TStoredOption<CUlvOption::OPT_DRIVES> {
  static constexpr int kResetCount = 2;

  void Process(CUlvane&, const std::string& strValue, bool bReset) override {
    const int nCount = bReset ? kResetCount : NUlvUtility::AtoI(strValue);
    // The lower bound also turns away the 0 that a text without digits reads as, so such an entry
    // keeps the present number of drives.
    if (nCount >= 1 && nCount <= CPC88Fdc::kMaxDrives) CPC88Fdc::SetDriveCount(nCount);
  }
  std::string GetStatus() const override { return FormatNumber(CPC88Fdc::m_nDriveCount); }
};

class CUlvFrameRateOption
    : public TChoiceOption<CUlvOption::OPT_FRAMERATE, CUlvane::m_nScreenFrameRate, 20, 30, 40, 60> {
  static constexpr int kMillisecondsPerSecond = 1000;

  void Process(CUlvane& app, const std::string& strValue, bool bReset) override {
    TChoiceOption::Process(app, strValue, bReset);
    // Worked out from the rate now in force, even if the text was refused, so the two values
    // cannot drift apart. The division drops the fraction: 20 gives 50 ms, 30 gives 33, 40 gives
    // 25 and 60 gives 16.
    app.m_nScreenUpdateElapse = kMillisecondsPerSecond / app.m_nScreenFrameRate;
  }
};

class CUlvParallelOption : public TStoredOption<CUlvOption::OPT_PARALLEL> {
  void Process(CUlvane& app, const std::string& strValue, bool bReset) override {
    // Devices are looked up by the ID that GetStatus writes, and "null" is the ID used for a
    // reset.
    app.SelectParallelDevice(app.m_paraman.FindDevice(bReset ? "null" : strValue));
  }
  std::string GetStatus() const override {
    // The pointer is not tested, so the connected number must belong to a unit that has a device.
    return CUlvane::m_paraman.GetUnit(CUlvane::m_nConnectedParallelDeviceNo)
        .m_pDevice->GetDeviceID();
  }
};

using CUlvBoostOption = TSwitchOption<CUlvOption::OPT_BOOST, CUlvane::m_bBoostMode, false>;
using CUlvDrive1Option = TDriveOption<CUlvOption::OPT_DRIVE1, 1>;
using CUlvDrive2Option = TDriveOption<CUlvOption::OPT_DRIVE2, 2>;
using CUlvDrive3Option = TDriveOption<CUlvOption::OPT_DRIVE3, 3>;
using CUlvDrive4Option = TDriveOption<CUlvOption::OPT_DRIVE4, 4>;
using CUlvReadOnlyOption = TCommandSwitchOption<CUlvOption::OPT_READONLY, CUlvane::m_bReadOnlyMode>;
using CUlvInterlaceOption = TSwitchOption<CUlvOption::OPT_INTERLACE, CUlvane::m_bInterlace, false>;
using CUlvDirectInputOption =
    TSwitchOption<CUlvOption::OPT_DIRECTINPUT, CUlvane::m_bDirectInputUse, true>;
using CUlvIMEDisableOption =
    TSwitchOption<CUlvOption::OPT_IMEDISABLE, CUlvane::m_bIMEDisable, false>;
using CUlvDirectSoundOption =
    TSwitchOption<CUlvOption::OPT_DIRECTSOUND, CUlvane::m_bDirectSoundUse, true>;
using CUlvDSoundFreqOption =
    TChoiceOption<CUlvOption::OPT_DSOUNDFREQ, CUlvane::m_nDirectSoundFrequency, 44100, 11025, 22050,
                  48000>;
using CUlvDSoundBitOption =
    TChoiceOption<CUlvOption::OPT_DSOUNDBIT, CUlvane::m_nDirectSoundBits, 8, 16>;
using CUlvDSoundChOption =
    TChoiceOption<CUlvOption::OPT_DSOUNDCH, CUlvane::m_nDirectSoundChannels, 1, 2>;
using CUlvBeepVolumeOption =
    TVolumeOption<CUlvOption::OPT_BEEPVOLUME, CUlvane::m_nBeepPlayerVolume>;
using CUlvBeepMuteOption =
    TSwitchOption<CUlvOption::OPT_BEEPMUTE, CUlvane::m_bBeepPlayerMute, false>;
using CUlvPcgVolumeOption = TVolumeOption<CUlvOption::OPT_PCGVOLUME, CUlvane::m_nPcgPlayerVolume>;
using CUlvPcgMuteOption = TSwitchOption<CUlvOption::OPT_PCGMUTE, CUlvane::m_bPcgPlayerMute, false>;
using CUlvFullScreenOption =
    TSwitchOption<CUlvOption::OPT_FULLSCREEN, CUlvane::m_bFullScreenBoot, false>;
using CUlvCRTVSyncOption =
    TSwitchOption<CUlvOption::OPT_CRTVSYNC, CPC88::m_bHiresolution, true, kMonitorKilohertz>;
using CUlvWaitEmulationOption =
    TSwitchOption<CUlvOption::OPT_WAITEMU, CPC88::m_bWaitEmulation, false>;
using CUlvOldCompatibleOption =
    TSwitchOption<CUlvOption::OPT_OLDCOMPAT, CPC88::m_bOldCompatible, false>;
using CUlvPcgEnableOption = TSwitchOption<CUlvOption::OPT_PCGENABLE, CPC88::m_bPcgEnable, false>;
using CUlvOptionFontOption = TSwitchOption<CUlvOption::OPT_OPTIONFONT, CPC88::m_bOptionFont, false>;

// The comma fold runs from left to right, so the list gets the order of the template arguments.
// The entries are pushed one by one because a unique_ptr cannot be copied out of an initializer
// list.
template <typename... TOption>
std::list<std::unique_ptr<CUlvOption>> CreateOptions() {
  std::list<std::unique_ptr<CUlvOption>> listOption;
  (listOption.push_back(std::make_unique<TOption>()), ...);
  return listOption;
}

}  // namespace

// New entries go into the settings file in this order.
CUlvOptionManager::CUlvOptionManager()
    : m_listOption(
          CreateOptions<CUlvDefaultOption, CUlvSaveEnvOption, CUlvUILangOption, CUlvBasicOption,
                        CUlvClockOption, CUlvBoostOption, CUlvBoostLimOption, CUlvDrive1Option,
                        CUlvDrive2Option, CUlvDrive3Option, CUlvDrive4Option, CUlvDrivesOption,
                        CUlvReadOnlyOption, CUlvFrameRateOption, CUlvInterlaceOption,
                        CUlvDirectInputOption, CUlvIMEDisableOption, CUlvDirectSoundOption,
                        CUlvDSoundFreqOption, CUlvDSoundBitOption, CUlvDSoundChOption,
                        CUlvBeepVolumeOption, CUlvBeepMuteOption, CUlvPcgVolumeOption,
                        CUlvPcgMuteOption, CUlvFullScreenOption, CUlvParallelOption,
                        CUlvCRTVSyncOption, CUlvWaitEmulationOption, CUlvOldCompatibleOption,
                        CUlvPcgEnableOption, CUlvOptionFontOption>()) {}
