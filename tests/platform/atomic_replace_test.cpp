/*
 * Checks that replacing a file's content either succeeds whole or leaves the old file alone,
 * reporting 0 or an errno value. Each test works in a temporary folder of its own, so counting the
 * entries there shows whether a helper file was left behind.
 */
#include "platform/files/atomic_replace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

namespace orvik::files {
namespace {

namespace fs = std::filesystem;
using orvik::testing::ReadFileBytes;
using orvik::testing::TempDir;

// The span only borrows the text; a temporary string lives just until the end of the calling
// expression.
std::span<const uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string ReadText(const fs::path& path) {
  const auto bytes = ReadFileBytes(path);
  return {bytes.begin(), bytes.end()};
}

size_t EntriesIn(const fs::path& folder) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(folder), {}));
}

TEST(AtomicReplace, CreatesAndReplacesKeepingModeAndLinks) {
  TempDir dir;
  const fs::path file = dir / "a.xml";
  EXPECT_EQ(ReplaceFileAtomically(file, Bytes("one")), 0);
  EXPECT_EQ(ReadText(file), "one");
  // A new file starts as 0600; a replaced one keeps the mode it had, here 0740.
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  fs::permissions(file, fs::perms::owner_all | fs::perms::group_read);
  EXPECT_EQ(ReplaceFileAtomically(file, Bytes("two")), 0);
  EXPECT_EQ(ReadText(file), "two");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_all | fs::perms::group_read);

  // A linked file is replaced where it lies; the link stays a link.
  fs::create_symlink(file, dir / "link.xml");
  EXPECT_EQ(ReplaceFileAtomically(dir / "link.xml", Bytes("three")), 0);
  EXPECT_TRUE(fs::is_symlink(dir / "link.xml"));
  EXPECT_EQ(ReadText(file), "three");
  // The two are a.xml and the link.
  EXPECT_EQ(EntriesIn(dir.path()), 2u);  // no temporary file left behind
}

TEST(AtomicReplace, FailedWriteKeepsTheOldContent) {
  TempDir dir;
  const fs::path file = dir / "a.xml";
  std::ofstream(file) << "old";
  {
    orvik::testing::ScopedFileSizeLimit limit(4);  // the new content is cut after 4 bytes
    EXPECT_EQ(ReplaceFileAtomically(file, Bytes("much longer new content")), EFBIG);
  }
  // Read after the limit's scope has ended.
  EXPECT_EQ(ReadText(file), "old");
  EXPECT_EQ(EntriesIn(dir.path()), 1u);

  // The parent folder is not created on the way.
  EXPECT_EQ(ReplaceFileAtomically(dir / "missing" / "a.xml", Bytes("x")), ENOENT);
}

}  // namespace
}  // namespace orvik::files
