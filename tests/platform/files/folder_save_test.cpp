/*
 * Tests saving a set of files into a folder as one step: the new files take their places and the
 * previous run's leftovers go, or a failure leaves the old set as it was. The FolderSave fixture
 * builds a folder with an earlier report and a file of the user's, and its Save helper runs a new
 * report over it. The remaining tests cover MakeFolders, including links on the way.
 */
#include "platform/files/folder_save.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/atomic_replace.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

namespace orvik::files {
namespace {

namespace fs = std::filesystem;
using orvik::testing::ModeOf;
using orvik::testing::ReadFileText;
using orvik::testing::TempDir;

FolderFile File(const std::string& name, const std::string& text) {
  return {name, std::vector<uint8_t>(text.begin(), text.end())};
}

// Sorted, because directory order is unspecified and the tests compare whole lists.
std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A previous run left a.csv, b.csv and summary.txt; this run makes a.csv and summary.txt only.
class FolderSave : public ::testing::Test {
 protected:
  FolderSave() {
    fs::create_directory(folder_);
    std::ofstream(folder_ / "a.csv") << "old a";
    std::ofstream(folder_ / "b.csv") << "old b";
    std::ofstream(folder_ / "summary.txt") << "old summary";
    std::ofstream(folder_ / "notes.txt") << "the user's own";
    fs::permissions(folder_ / "a.csv", fs::perms(0640));
  }

  // The stale list names everything the previous run made, including the two files written again.
  // Only b.csv is stale without being new, so it alone should disappear; notes.txt is in neither
  // list and must stay.
  int Save(const std::string& summary) {
    const FolderFile files[] = {File("a.csv", "new a"), File("summary.txt", summary)};
    const std::string stale[] = {"a.csv", "b.csv", "summary.txt"};
    return SaveFilesIntoFolder(folder_, files, stale, &failed_);
  }

  TempDir dir_;
  // Built from dir_, so it must be declared after it; both are ready before the constructor body
  // runs.
  fs::path folder_ = dir_ / "report";
  // Receives the name of the file that stopped the save.
  std::string failed_;
};

TEST_F(FolderSave, TheNewSetReplacesThePreviousOneAndLeavesOtherFilesAlone) {
  ASSERT_EQ(Save("new summary"), 0);
  EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"a.csv", "notes.txt", "summary.txt"}));
  EXPECT_EQ(ReadFileText(folder_ / "a.csv"), "new a");
  EXPECT_EQ(ReadFileText(folder_ / "summary.txt"), "new summary");
  EXPECT_EQ(ReadFileText(folder_ / "notes.txt"), "the user's own");
  EXPECT_EQ(ModeOf(folder_ / "a.csv") & 07777, 0640u);
}

TEST_F(FolderSave, AFullDiskWhileWritingLeavesThePreviousSetWhole) {
  {
    // "new a" is 5 bytes and fits under the limit; the 1000-byte summary does not. The first file
    // can therefore be written in full before the second fails, and a.csv must still hold "old a":
    // no file may take its place until all are written.
    const testing::ScopedFileSizeLimit limit(100);
    EXPECT_EQ(Save(std::string(1000, 'x')), EFBIG);
  }
  EXPECT_EQ(failed_, "summary.txt");
  EXPECT_EQ(Entries(folder_),
            (std::vector<std::string>{"a.csv", "b.csv", "notes.txt", "summary.txt"}));
  EXPECT_EQ(ReadFileText(folder_ / "a.csv"), "old a");
  EXPECT_EQ(ReadFileText(folder_ / "summary.txt"), "old summary");
}

TEST_F(FolderSave, WhatCannotTakeAFileIsFoundBeforeAnythingIsWritten) {
  // A folder despite its file-like name, so a file cannot replace it.
  fs::create_directory(folder_ / "summary.txt.d");
  ASSERT_EQ(::mkfifo((folder_ / "pipe.csv").c_str(), 0600), 0);
  const std::string folder_name[] = {"a.csv", "summary.txt.d"};
  const std::string fifo_name[] = {"pipe.csv"};
  const std::string fine[] = {"a.csv", "new.csv"};
  EXPECT_EQ(CheckFolderSave(folder_, folder_name), EISDIR);
  EXPECT_EQ(CheckFolderSave(folder_, fifo_name), kNotRegularFile);
  EXPECT_EQ(CheckFolderSave(folder_, fine), 0);
  EXPECT_EQ(CheckFolderSave(dir_ / "missing", fine), ENOENT);
  // The good file comes first on purpose: if files were put in place one by one, a.csv would
  // already be new when pipe.csv is refused.
  const FolderFile files[] = {File("a.csv", "new a"), File("pipe.csv", "x")};
  EXPECT_EQ(SaveFilesIntoFolder(folder_, files, {}, &failed_), kNotRegularFile);
  EXPECT_EQ(failed_, "pipe.csv");
  EXPECT_EQ(ReadFileText(folder_ / "a.csv"), "old a");
}

TEST(MakeFolders, MakesTheFoldersOnTheWayAndRefusesAFileThere) {
  TempDir dir;
  EXPECT_EQ(MakeFolders(dir / "one" / "two"), 0);
  EXPECT_TRUE(fs::is_directory(dir / "one" / "two"));
  // Folders that already exist are a success, so the call can be repeated.
  EXPECT_EQ(MakeFolders(dir / "one" / "two"), 0);
  std::ofstream(dir / "file") << "x";
  EXPECT_EQ(MakeFolders(dir / "file" / "sub"), ENOTDIR);
  // The caller's own link is followed.
  fs::create_directory_symlink(dir / "one", dir / "link");
  EXPECT_EQ(MakeFolders(dir / "link" / "three"), 0);
  EXPECT_TRUE(fs::is_directory(dir / "one" / "three"));
}

// Another user's link in a sticky folder leads nowhere: no folder is made at its far end.
TEST(MakeFolders, AnotherUsersLinkInAStickyFolderIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user";
  TempDir dir;
  fs::create_directory(dir / "private");
  fs::create_directory(dir / "shared");
  fs::permissions(dir / "shared", fs::perms(01777));
  fs::create_directory_symlink(dir / "private", dir / "shared" / "planted");
  // Changes the owner of the link, not of the folder it points to.
  ASSERT_EQ(::lchown((dir / "shared" / "planted").c_str(), 4242, 4242), 0);
  EXPECT_EQ(MakeFolders(dir / "shared" / "planted" / "report"), EACCES);
  // The link is now the last component and its target exists, so "already a folder" must not count
  // as success.
  EXPECT_EQ(MakeFolders(dir / "shared" / "planted"), EACCES);
  const FolderFile files[] = {File("summary.txt", "x")};
  EXPECT_EQ(SaveFilesIntoFolder(dir / "shared" / "planted", files, {}), EACCES);
  EXPECT_TRUE(fs::is_empty(dir / "private"));
}

}  // namespace
}  // namespace orvik::files
