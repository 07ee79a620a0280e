/*
 * Reads and replaces real files in a temporary folder, including missing paths, folders, pipes,
 * links, a size limit and a lack of permission. The EResult values are compared exactly, so that
 * the kinds of failure stay distinguishable. Two tests also list the folder afterwards, which
 * would reveal a leftover temporary file.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "common/TestFiles.h"
#include "support/File.h"

namespace {

namespace fs = std::filesystem;
using NFile::EResult;
using testing::ElementsAre;

class FileTest : public testing::Test {
 protected:
  CTempFolder m_folder;
  // Needs m_folder, which must therefore be declared before it.
  const std::string m_fstrFile = m_folder.Path("file");
};

TEST_F(FileTest, ReadsUpToTheLimitAndTellsFailuresApart) {
  WriteBytes(m_fstrFile, Bytes{1, 2, 3});
  ASSERT_EQ(mkfifo(m_folder.Path("pipe").c_str(), 0600), 0);
  Bytes vectData;
  EXPECT_EQ(NFile::Read(m_fstrFile, vectData), EResult::kOk);
  EXPECT_THAT(vectData, ElementsAre(1, 2, 3));
  // A file longer than the limit is cut to it, which is no failure.
  EXPECT_EQ(NFile::Read(m_fstrFile, vectData, 2), EResult::kOk);
  EXPECT_THAT(vectData, ElementsAre(1, 2));
  EXPECT_EQ(NFile::Read(m_folder.Path("missing"), vectData), EResult::kNotFound);
  // A folder exists and can be opened, but it cannot be read as a file.
  EXPECT_EQ(NFile::Read(m_folder.Path(), vectData), EResult::kTransferFailed);
  // Nobody writes to this pipe, so Read must fail instead of waiting for data.
  EXPECT_EQ(NFile::Read(m_folder.Path("pipe"), vectData), EResult::kTransferFailed);
  EXPECT_TRUE(vectData.empty());
}

TEST_F(FileTest, ReplacingFollowsLinksAndKeepsPermissions) {
  const std::string fstrLink = m_folder.Path("link");
  fs::create_symlink("file", fstrLink);
  ASSERT_EQ(NFile::Replace(fstrLink, "made through a dangling link"), EResult::kOk);
  fs::permissions(m_fstrFile, fs::perms(0640));

  ASSERT_EQ(NFile::Replace(fstrLink, "new"), EResult::kOk);
  EXPECT_TRUE(fs::is_symlink(fstrLink));
  EXPECT_EQ(ReadText(m_fstrFile), "new");
  EXPECT_EQ(fs::status(m_fstrFile).permissions(), fs::perms(0640));
  EXPECT_THAT(m_folder.List(), ElementsAre("file", "link"));
}

TEST_F(FileTest, AFailedReplacementLeavesOnlyTheOldFile) {
  WriteText(m_fstrFile, "old");
  EResult result;
  {
    const CFileSizeLimit limit(4);
    // The text has 14 bytes against a limit of 4, so the writing breaks off after the file was
    // opened.
    result = NFile::Replace(m_fstrFile, "more than fits");
  }
  EXPECT_EQ(result, EResult::kTransferFailed);
  EXPECT_EQ(NFile::Replace(m_folder.Path("missing/file"), "new"), EResult::kOpenFailed);
  EXPECT_EQ(NFile::Replace(m_folder.Path(), "new"), EResult::kOpenFailed);
  EXPECT_EQ(ReadText(m_fstrFile), "old");
  EXPECT_THAT(m_folder.List(), ElementsAre("file"));
}

TEST_F(FileTest, AWriteProtectedFileIsNotReplaced) {
  WriteText(m_fstrFile, "old");
  fs::permissions(m_fstrFile, fs::perms(0444));
  // With the folder open to everyone, only the file's own mode can be the reason for the refusal.
  fs::permissions(m_folder.Path(), fs::perms::all);
  constexpr uid_t kNobody = 65534;
  const auto replaceWithoutPrivilege = [&] {
    // Root would ignore the mode, so it is given up first. EXPECT_EXIT runs this in a child
    // process, and the test itself keeps its user.
    if (getuid() == 0 && setuid(kNobody) != 0) abort();
    _exit(static_cast<int>(NFile::Replace(m_fstrFile, "new")));
  };
  EXPECT_EXIT(replaceWithoutPrivilege(),
              testing::ExitedWithCode(static_cast<int>(EResult::kOpenFailed)), "");
  EXPECT_EQ(ReadText(m_fstrFile), "old");
}

TEST_F(FileTest, APipeIsWrittenInPlace) {
  ASSERT_EQ(mkfifo(m_fstrFile.c_str(), 0600), 0);
  // Opening a pipe for writing normally waits for a reader; here it has to fail at once.
  EXPECT_EQ(NFile::Replace(m_fstrFile, "nobody reads"), EResult::kOpenFailed);

  // O_NONBLOCK lets the reading end open before there is a writer.
  const CFileDescriptor reader(open(m_fstrFile.c_str(), O_RDONLY | O_NONBLOCK));
  ASSERT_EQ(NFile::Replace(m_fstrFile, "abc"), EResult::kOk);
  char szReceived[8] = {};
  EXPECT_EQ(read(reader.Get(), szReceived, sizeof(szReceived)), 3);
  EXPECT_STREQ(szReceived, "abc");
  EXPECT_TRUE(fs::is_fifo(m_fstrFile));
}

}  // namespace
