/*
 * Drives the option manager from two sides, the command line and an ini file, and reads the
 * outcome back by saving the file again, by asking an option for its status, or from the static
 * members of CUlvane and CPC88 where the settings live. The manager itself holds nothing that
 * changes here, so the fixture keeps it const. Load and Save share one path in a temporary folder
 * and overwrite it each time. Settings add up over the calls within a test, so the order of the
 * calls decides the result.
 */
#include <gmock/gmock.h>

#include "common/D88Builder.h"
#include "common/TestMachine.h"
#include "frontend/Ulvane.h"
#include "toolkit/UlvResource.h"

namespace {

using testing::ElementsAre;

// Compared as a whole with what Save returns, so the order of the keys counts as well as their
// values.
constexpr char kResetFile[] =
    "[option]\nuilang=auto\nbasic=v2\nclock=4\nboost=off\nboostlim=v-max\ndrives=2\nframerate=20\n"
    "interlace=off\ndirectinput=on\nimedisable=off\ndirectsound=on\ndsoundfreq=44100\n"
    "dsoundbit=8\ndsoundch=1\nbeepvolume=50\nbeepmute=off\npcgvolume=50\npcgmute=off\n"
    "fullscreen=off\nparallel=null\ncrtvsync=24\nwaitemu=off\noldcompat=off\npcg=off\noptfont="
    "off\n";
// Each value differs from the one in kResetFile, so a key that loading or resetting passes over
// shows up in the comparison.
constexpr char kChangedFile[] =
    "[option]\nuilang=ja\nbasic=n80v1\nclock=8\nboost=on\nboostlim=25\ndrives=4\nframerate=60\n"
    "interlace=on\ndirectinput=off\nimedisable=on\ndirectsound=off\ndsoundfreq=48000\n"
    "dsoundbit=16\ndsoundch=2\nbeepvolume=0\nbeepmute=on\npcgvolume=100\npcgmute=on\n"
    "fullscreen=on\nparallel=pr201\ncrtvsync=15\nwaitemu=on\noldcompat=on\npcg=on\noptfont=on\n";

class OptionTest : public testing::Test, public CTestMachine {
 protected:
  OptionTest() { CUlvane::m_paraman.Initialize(); }

  void Parse(std::vector<std::string> vectArgument) {
    // The null entry stands where argv has the program's name; the options begin at index 1.
    std::vector<char*> vectPointer = {nullptr};
    for (std::string& fstrArgument : vectArgument) {
      // The pointers lead into vectArgument, which is this function's own copy and lives until the
      // parser has returned.
      vectPointer.push_back(fstrArgument.data());
    }
    m_options.ParseCommandLine(ulvane, vectPointer.size(), vectPointer.data());
  }

  void Load(const std::string& strFile) {
    WriteText(m_fstrPath, strFile);
    m_options.LoadEnvFile(ulvane, m_fstrPath);
  }

  std::string Save(const std::vector<std::string>* pvectKeys = nullptr,
                   const std::string& strBefore = "") {
    // Saving merges into the text that is already there, so the file is always given a known
    // content first, by default an empty one.
    WriteText(m_fstrPath, strBefore);
    EXPECT_TRUE(m_options.SaveEnvFile(ulvane, m_fstrPath, pvectKeys));
    return ReadText(m_fstrPath);
  }

  std::string GetStatus(const std::string& strKey) {
    std::string strStatus;
    // The result of FindOption is used unchecked, so strKey has to name an existing option. Its
    // case does not matter: "CLOCK" finds the same option as "clock". The word "none" stands for
    // options without a status to report, such as drive1.
    return m_options.FindOption(strKey)->GetCurrentStatus(ulvane, strStatus) ? strStatus : "none";
  }

  const CUlvOptionManager m_options;
  CTempFolder m_folder;
  // Built from m_folder, so it has to be declared after it.
  const std::string m_fstrPath = m_folder.Path("Ulvane.ini");
};

TEST_F(OptionTest, EverySettingSurvivesTheFileAndGoesBackToItsResetValue) {
  EXPECT_EQ(Save(), kResetFile);
  Load(kChangedFile);
  EXPECT_EQ(Save(), kChangedFile);
  // The reset also undoes the options before it on the same command line, and the value behind
  // -default has no effect. The drive selection, the read-only mode and saveenv are not in the
  // saved file, so they are checked one by one.
  Parse({"-drive2:7", "-readonly:on", "-default:ignored"});
  EXPECT_EQ(Save(), kResetFile);
  EXPECT_THAT(CUlvane::m_anDriveSelect, ElementsAre(1, 2, 3, 4));
  EXPECT_FALSE(CUlvane::m_bReadOnlyMode);
  EXPECT_EQ(GetStatus("saveenv"), "off");
  // Milliseconds between two screen updates: 1000 / 20 = 50.
  EXPECT_EQ(CUlvane::m_nScreenUpdateElapse, 50);
}

TEST_F(OptionTest, EachOptionChangesItsOwnSetting) {
  // The second member is a reference, so each check reads the setting as it is at that moment.
  const std::pair<const char*, const bool&> kSwitches[] = {
      {"saveenv", CUlvane::m_bSaveEnv},
      {"boost", CUlvane::m_bBoostMode},
      {"readonly", CUlvane::m_bReadOnlyMode},
      {"interlace", CUlvane::m_bInterlace},
      {"directinput", CUlvane::m_bDirectInputUse},
      {"imedisable", CUlvane::m_bIMEDisable},
      {"directsound", CUlvane::m_bDirectSoundUse},
      {"beepmute", CUlvane::m_bBeepPlayerMute},
      {"pcgmute", CUlvane::m_bPcgPlayerMute},
      {"fullscreen", CUlvane::m_bFullScreenBoot},
      {"waitemu", CPC88::m_bWaitEmulation},
      {"oldcompat", CPC88::m_bOldCompatible},
      {"pcg", CPC88::m_bPcgEnable},
      {"optfont", CPC88::m_bOptionFont},
  };
  for (const auto& [pszKey, bSetting] : kSwitches) {
    const std::string strOption = std::string("-") + pszKey;
    // The last argument of both calls is one that must be passed over: "0" does not mean off, and
    // an option without a value does not switch anything on. The case of ON and Off is ignored.
    Parse({strOption + ":ON", strOption + ":0"});
    EXPECT_TRUE(bSetting) << pszKey;
    Parse({strOption + ":Off", strOption});
    EXPECT_FALSE(bSetting) << pszKey;
  }

  Parse({"-drive1:0", "-drive2:9", "-drive3:8", "-drive4:7", "-framerate:60", "-beepvolume:1",
         "-crtvsync:15", "-basic:v1h", "-uilang:ja"});
  EXPECT_THAT(CUlvane::m_anDriveSelect, ElementsAre(0, 9, 8, 7));
  // 1000 / 60, rounded down.
  EXPECT_EQ(CUlvane::m_nScreenUpdateElapse, 16);
  EXPECT_EQ(CUlvane::m_nBeepPlayerVolume, 1);
  EXPECT_FALSE(CPC88::m_bHiresolution);
  EXPECT_EQ(CPC88::m_nBasicMode, kBasicN88V1);
  EXPECT_TRUE(CPC88::m_bHighSpeedMode);
  EXPECT_TRUE(NUlvResource::IsResJapanese());
}

TEST_F(OptionTest, AValueThatIsNotAcceptedChangesNothing) {
  // Each value in turn, with the status that follows it.
  const struct {
    const char* pszKey;
    std::vector<std::pair<const char*, const char*>> vectSteps;
  } kCases[] = {
      {"uilang", {{"Japanese", "ja"}, {"EN", "en"}, {"fr", "auto"}, {"english", "en"}}},
      {"basic", {{"N", "n"}, {"v1s", "v1s"}, {"v1h", "v1h"}, {"n80v2", "n80v2"}, {"v", "n80v2"}}},
      {"CLOCK", {{"08", "4"}, {"8", "8"}, {"6", "8"}, {"4", "4"}}},
      {"boostlim", {{"400%", "400"}, {"401", "400"}, {"24", "400"}, {"v-max", "v-max"}}},
      {"drives", {{"1", "1"}, {"0", "1"}, {"5", "1"}}},
      {"framerate", {{"30", "30"}, {"45", "30"}, {"0", "30"}, {"+40fps", "40"}}},
      {"dsoundfreq", {{"11025", "11025"}, {"22050", "22050"}, {"8000", "22050"}}},
      {"pcgvolume", {{"", "50"}, {"101", "50"}, {"-1", "50"}, {"0", "0"}}},
      {"parallel", {{"PR201", "pr201"}, {"pr20", "pr201"}}},
      {"drive1", {{"1", "none"}}},
  };
  for (const auto& test : kCases) {
    // Nothing is reset between the steps, so a refused value has to show the status left by the
    // step before. With boostlim, "400%" sets 400, and then both "401" and "24" leave it at 400.
    // The language is the exception: the unknown "fr" selects auto instead of keeping en.
    for (const auto& [pszValue, pszStatus] : test.vectSteps) {
      // The equals sign separates a value just as the colon does in the other tests.
      Parse({std::string("-") + test.pszKey + "=" + pszValue});
      EXPECT_EQ(GetStatus(test.pszKey), pszStatus) << test.pszKey << "=" << pszValue;
    }
  }
}

TEST_F(OptionTest, AMissingEntryResetsOnlyTheLanguageAndTheBoostLimit) {
  Load(kChangedFile);
  // This file has none of the keys in kChangedFile. Its saveenv lines do not switch that setting
  // off, in either section.
  Load("[option]\nsaveenv=off\n[command]\nsaveenv=off\n");
  EXPECT_TRUE(CUlvane::m_bSaveEnv);
  EXPECT_EQ(GetStatus("uilang"), "auto");
  EXPECT_EQ(GetStatus("boostlim"), "v-max");
  // Once these two are given back, the saved text equals kChangedFile again, which proves that no
  // other key had moved.
  Parse({"-uilang:ja", "-boostlim:25"});
  EXPECT_EQ(Save(), kChangedFile);
}

TEST_F(OptionTest, AListOfKeysLimitsSavingAndResetting) {
  Load(kChangedFile);
  const std::vector<std::string> vectReset = {"Clock"};
  m_options.SetDefault(ulvane, &vectReset);
  const std::vector<std::string> vectKeys = {"PCG", "saveenv", "clock", "boost", "nonsense"};
  // The existing boost line is changed where it stands, and drives=1 stays although the setting is
  // 4, because the list does not name it. The new keys follow in the manager's order, not the
  // list's, and in lower case; saveenv and the unknown name are not written.
  EXPECT_EQ(Save(&vectKeys, "[option]\nboost=off\ndrives=1\n"),
            "[option]\nboost=on\ndrives=1\nclock=4\npcg=on\n");
  // Saving does not create a folder, so it reports failure.
  EXPECT_FALSE(m_options.SaveEnvFile(ulvane, m_folder.Path("missing/Ulvane.ini"), &vectKeys));
}

TEST_F(OptionTest, WhatNoOptionTakesIsAnImageFile) {
  CDiskImageFile::m_pDiskImageFileOpenCallback = CUlvane::DiskImageFileOpen;
  CDiskImageFile::m_pDiskImageFileCloseCallback = CUlvane::DiskImageFileClose;
  // Not every file name is valid in the locale.
  const std::string fstrDisk = m_folder.Path("\xFF disk.d88");
  WriteBytes(fstrDisk, CD88Builder().Build());
  // Three of these arguments open the image; the unknown option, the empty quotes and the option
  // without a value add none. The single quotes are taken off the last name.
  Parse({"-unknown:", fstrDisk, "-default:", fstrDisk, "-readonly:on", "\"\"", "-boost",
         "'" + fstrDisk + "'"});

  std::vector<bool> vectReadOnly;
  // Read-only mode applies to the images opened after it, so just the third one has it.
  for (const CDiskImageFile& file : CPC88::m_dicDisks.m_listDiskImageFile) {
    vectReadOnly.push_back(file.m_bReadOnly);
  }
  EXPECT_THAT(vectReadOnly, ElementsAre(false, false, true));
}

}  // namespace
