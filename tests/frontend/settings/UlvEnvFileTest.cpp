/*
 * Writes small settings files, reads or changes an entry through CUlvEnvFile, and compares the
 * value or the whole text. A file is read when it is opened, changed in memory and written back
 * when it is closed, replaced by another or destroyed, so the text is checked after one of these.
 * The last tests use resource limits to make writing or reading fail and expect the old file to
 * survive.
 */
#include <gtest/gtest.h>

#include "common/TestFiles.h"
#include "frontend/settings/UlvEnvFile.h"

namespace {

class EnvFileTest : public testing::Test {
 protected:
  bool SetBoostOn() {
    CUlvEnvFile file(m_fstrPath);
    EXPECT_TRUE(file.SetEntry("option", "boost", "on"));
    return file.Close();
  }

  // Must stay ahead of m_fstrPath, whose initialiser uses it, because members are initialised in
  // the order of their declaration.
  CTempFolder m_folder;
  const std::string m_fstrPath = m_folder.Path("Ulvane.ini");
};

struct SCase {
  std::string strFile;
  std::string strExpected;
};

// Long enough for any reader with a fixed buffer to take its tail for a line of its own.
const std::string kLongComment = ";" + std::string(4094, '-') + "boost=off\n";

TEST_F(EnvFileTest, FindsTheFirstEntryOfTheFirstSectionOfThatName) {
  // Names match in any case and without the blanks around them. A remark after a section name is
  // ignored, but after a value it belongs to the value, as does a carriage return. Lines such as
  // "[open" or "[no section]" do not end the section, and a second [option] is not searched.
  const SCase kCases[] = {
      {"[option]\nboost=on\n", "on"},
      {" [ OPTION\t] ; remark\n\t BooSt = o n \t\n", "o n"},
      {"[option]\nboost=on", "on"},
      {"[option]\nboost= \n", ""},
      {"[option]\nboost=a=b ; remark\n", "a=b ; remark"},
      {"[option]\r\nboost=on\r\n", "on\r"},
      {"[option]\nboost=1\nboost=2\n", "1"},
      {"[option]\n[no section]\n[]\n[open\nboost=on\n", "on"},
      {"boost=on\n[option]\n", "none"},
      {"[option]\n[other]\nboost=on\n[option]\nboost=on\n", "none"},
      {"[option]\n;boost=on\nboost on=1\nboost\n=boost\nbooster=on\n", "none"},
      {"[option]\n" + kLongComment, "none"},
  };
  for (const SCase& test : kCases) {
    WriteText(m_fstrPath, test.strFile);
    // GetEntry succeeds even without such an entry and then leaves the value as it was, so "none"
    // means not found.
    std::string strValue = "none";
    EXPECT_TRUE(CUlvEnvFile(m_fstrPath).GetEntry("option", "boost", strValue));
    EXPECT_EQ(strValue, test.strExpected) << test.strFile;
  }
}

TEST_F(EnvFileTest, SettingAnEntryKeepsEveryOtherLine) {
  // The length is given because the text contains a zero byte.
  const std::string strBinary("\xFF\0\x80?\r\n", 6);
  // A matching line is replaced whole, with its indent and remark. A new entry goes below the last
  // one of its section, so after c=3 and before the empty line, or right below the heading if the
  // section has none.
  const SCase kCases[] = {
      {"[Option]\n BOOST = off ; why\nboost=2\n", "[Option]\nboost=on\nboost=2\n"},
      {"[option]\na=1\n;b\nc=3\n\n;d\n[x]\ne=5",
       "[option]\na=1\n;b\nc=3\nboost=on\n\n;d\n[x]\ne=5"},
      {"[option]\n;a\n[option]\nboost=off\n", "[option]\nboost=on\n;a\n[option]\nboost=off\n"},
      {"[x]\nboost=off\n" + strBinary, "[x]\nboost=off\n" + strBinary + "[option]\nboost=on\n"},
      {"[option]\n" + kLongComment, "[option]\nboost=on\n" + kLongComment},
      // Last lines without a line feed.
      {"[option]\nclock=8", "[option]\nclock=8\nboost=on\n"},
      {"[option]", "[option]\nboost=on\n"},
      {"; remark", "; remark\n[option]\nboost=on\n"},
  };
  for (const SCase& test : kCases) {
    WriteText(m_fstrPath, test.strFile);
    EXPECT_TRUE(SetBoostOn());
    EXPECT_EQ(ReadText(m_fstrPath), test.strExpected);
  }
}

TEST_F(EnvFileTest, IsWrittenOnlyAfterAnEntryWasSet) {
  CUlvEnvFile file;
  std::string strValue;
  EXPECT_FALSE(file.GetEntry("option", "boost", strValue));
  EXPECT_FALSE(file.SetEntry("option", "boost", "on"));
  EXPECT_FALSE(file.Close());

  // Opening a file that doesn't exist succeeds, and closing it unchanged must not create it.
  EXPECT_TRUE(file.Open(m_fstrPath));
  EXPECT_TRUE(file.Close());
  EXPECT_TRUE(m_folder.List().empty());

  file.Open(m_fstrPath);
  file.SetEntry("option", "boost", "on");
  // Opening another file writes the pending entry of the first. The temporary object on the next
  // line then writes its own entry when it is destroyed.
  file.Open(m_folder.Path("another.ini"));
  CUlvEnvFile(m_fstrPath).SetEntry("option", "clock", "8");
  EXPECT_EQ(ReadText(m_fstrPath), "[option]\nboost=on\nclock=8\n");
}

TEST_F(EnvFileTest, AFailedRewriteLeavesTheOldFile) {
  const std::string strOld = "[option]\nclock=8\n";
  WriteText(m_fstrPath, strOld);
  {
    const CFileSizeLimit limit(4);
    EXPECT_FALSE(SetBoostOn());
  }
  EXPECT_EQ(ReadText(m_fstrPath), strOld);
  // No partly written copy may remain beside the old file.
  EXPECT_EQ(m_folder.List().size(), 1u);
}

TEST_F(EnvFileTest, AFileThatCouldNotBeReadIsNotWrittenOver) {
  const std::string strOld = "[option]\nclock=8\n";
  WriteText(m_fstrPath, strOld);

  // With no descriptor to spare the file cannot be read, even by root.
  rlimit limit;
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
  // Only the soft limit drops to zero; with the hard limit kept, it can be raised again.
  const rlimit limitNone = {0, limit.rlim_max};
  CUlvEnvFile file;
  // This first read succeeds and fills the object, so the failed read after it must not leave
  // these contents to be written back.
  file.Open(m_fstrPath);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limitNone), 0);
  file.Open(m_fstrPath);
  // The limit is restored before the entry is set, so that Close fails because of the earlier read
  // and not for lack of a descriptor.
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);

  file.SetEntry("option", "boost", "on");
  EXPECT_FALSE(file.Close());
  EXPECT_EQ(ReadText(m_fstrPath), strOld);
}

}  // namespace
