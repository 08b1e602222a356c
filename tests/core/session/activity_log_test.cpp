#include "core/session/activity_log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/session/program_link.h"
#include "platform/text/wide_text.h"
#include "tests/support/temp_dir.h"

namespace orvik::session {
namespace {

namespace fs = std::filesystem;
using orvik::testing::ReadFileBytes;
using orvik::testing::ScopedEnv;
using orvik::testing::TempDir;

std::vector<unsigned char> Utf16Le(std::wstring_view text) {
  const auto bytes = text::Utf16LeBytes(text::WideToUtf16(text));
  return {bytes.begin(), bytes.end()};
}

class ActivityLogTest : public ::testing::Test {
 protected:
  fs::path Folder() const { return dir_ / "state" / "Plenvo Utils"; }
  fs::path Log() const { return Folder() / "Plenvo Kelto utils.log"; }

  TempDir dir_;
  ScopedEnv state_{"XDG_STATE_HOME", (dir_ / "state").c_str()};
};

TEST_F(ActivityLogTest, FreshProfileGetsFolderAndLinesWithoutBom) {
  EXPECT_EQ(ActivityLogPath(), Log());
  AppendLogLine(LogLineOf("Error 101 - Scanner Coms failure"));
  AppendLogLine(LogLineOf("Error 101 - Scanner Coms failure"));
  AppendLogLine(kLogCalCheckWithRepair);

  const auto bytes = ReadFileBytes(Log());
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes[0], 0x45);  // 'E' as a UTF-16LE code unit, not a byte-order mark
  EXPECT_EQ(bytes[1], 0x00);
  EXPECT_EQ(bytes, Utf16Le(L"Error 101 - Scanner Coms failure \r\n"
                           L"Error 101 - Scanner Coms failure \r\n"
                           L"cal check - with repair \r\n"));
  struct stat info {};
  ASSERT_EQ(::stat(Folder().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(ActivityLogTest, ProgramLinkSendsBlockFailuresToTheLog) {
  // The link only hands over the text; the program's environment makes the log's line of it.
  const auto environment = ProgramLinkEnvironment();
  ASSERT_TRUE(environment.log_message);
  environment.log_message("Error 102 - Scanner Coms failure");
  EXPECT_EQ(ReadFileBytes(Log()), Utf16Le(L"Error 102 - Scanner Coms failure \r\n"));
}

TEST_F(ActivityLogTest, ExistingContentIsKept) {
  fs::create_directories(Folder());
  std::ofstream(Log(), std::ios::binary) << "old";
  AppendLogLine(kLogCalCheck);
  std::vector<unsigned char> expected = {'o', 'l', 'd'};
  const auto line = Utf16Le(L"cal check \r\n");
  expected.insert(expected.end(), line.begin(), line.end());
  EXPECT_EQ(ReadFileBytes(Log()), expected);
}

TEST_F(ActivityLogTest, UnwritablePlacesLoseTheLineSilently) {
  fs::create_directories(Folder());

  // A symbolic link in the log's place is not written through.
  const fs::path target = dir_ / "elsewhere.txt";
  std::ofstream(target) << "abc";
  fs::create_symlink(target, Log());
  AppendLogLine(kLogCalCheck);
  EXPECT_EQ(fs::file_size(target), 3u);
  fs::remove(Log());

  // A pipe in its place neither blocks nor receives the line.
  ASSERT_EQ(::mkfifo(Log().c_str(), 0600), 0);
  AppendLogLine(kLogCalCheck);
  fs::remove(Log());

  // A read-only file keeps its content (not checkable as root, who may write any file).
  if (::geteuid() != 0) {
    std::ofstream(Log()) << "ro";
    fs::permissions(Log(), fs::perms::owner_read);
    AppendLogLine(kLogCalCheck);
    EXPECT_EQ(fs::file_size(Log()), 2u);
  }

  // A file where the state folder should be: nothing is created, nothing thrown.
  std::ofstream(dir_ / "plain") << "x";
  ScopedEnv state("XDG_STATE_HOME", (dir_ / "plain").c_str());
  AppendLogLine(kLogCalCheck);
  EXPECT_EQ(fs::file_size(dir_ / "plain"), 1u);
}

}  // namespace
}  // namespace orvik::session
