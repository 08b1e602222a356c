/*
 * Checks the trace log as it ends up on disk: encoding, line ends, size limit, long messages,
 * refused places and paths, and several processes writing at once. The tests point a trace maker
 * at a file in a temporary folder, trace some lines and compare the raw bytes of the file.
 * SetLogFile has to come before Trace, or the line goes to a start file in the current folder. The
 * last test forks writers and then takes the shared log apart line by line.
 */
#include "usb_component/trace_maker.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/text/wide_text.h"
#include "platform/usb_port/trace_log_path.h"
#include "tests/support/temp_dir.h"

namespace orvik::usb {
namespace {

namespace fs = std::filesystem;
using orvik::testing::ReadFileBytes;
using orvik::testing::TempDir;

// Expected text is turned into bytes so that whole files can be compared; a byte order mark or a
// wrong line end would then show as a difference.
std::vector<unsigned char> Utf16Le(std::u16string_view text) {
  const auto bytes = text::Utf16LeBytes(text);
  return {bytes.begin(), bytes.end()};
}

std::wstring Wide(const fs::path& path) { return text::Utf8ToWide(path.string()); }

// Writes blocks of 4096 bytes and shortens the last one: a size of 5000 gives 4096 and then 904.
// An existing file is replaced.
void WriteFileOfSize(const fs::path& path, size_t size) {
  std::ofstream out(path, std::ios::binary);
  const std::string chunk(4096, 'x');
  for (size_t done = 0; done < size; done += chunk.size()) {
    out.write(chunk.data(), static_cast<std::streamsize>(std::min(chunk.size(), size - done)));
  }
}

class TraceMakerTest : public ::testing::Test {
 protected:
  void PointAt(const fs::path& path, uint32_t size_code = 1) {
    trace_.SetLogFile(Wide(path).c_str(), size_code);
  }
  // Declared before the trace maker, so the folder is removed only after the trace maker is gone.
  TempDir dir_;
  CTraceMaker trace_;
};

TEST_F(TraceMakerTest, LinesAreUtf16WithCrLfAndNoBom) {
  PointAt(dir_ / "log.txt");
  trace_.Trace(L"connect %d, %d", 40, 0);
  trace_.Trace(L"caf\u00e9");
  EXPECT_EQ(ReadFileBytes(dir_ / "log.txt"), Utf16Le(u"connect 40, 0\r\ncaf\u00e9\r\n"));
}

TEST_F(TraceMakerTest, FirstLinesGoToTheStartFileInTheCurrentFolder) {
  // The start file has a relative name, so the current folder is moved to keep the log out of the
  // place the tests run in.
  orvik::testing::ScopedCurrentDir cwd(dir_.path());
  EXPECT_EQ(trace_.log_path(), L"_TraceLog.txt");
  // Holds only while nothing earlier in this process has pointed the shared trace maker at another
  // file.
  EXPECT_EQ(GetTraceMaker().log_path(), L"_TraceLog.txt");
  EXPECT_EQ(&GetTraceMaker(), &GetTraceMaker());
  trace_.Trace(L"before connect");
  EXPECT_EQ(ReadFileBytes(dir_ / "_TraceLog.txt"), Utf16Le(u"before connect\r\n"));
}

TEST_F(TraceMakerTest, SizeCodes) {
  // Pairs of size code and expected limit in MiB. Code 0 is raised to 1 and codes above 10 are
  // lowered to 10.
  const std::pair<uint32_t, uint32_t> cases[] = {{0, 1}, {1, 1},   {2, 2},   {6, 6},
                                                 {9, 9}, {10, 10}, {11, 10}, {0xFFFFFFFF, 10}};
  for (const auto& [code, mib] : cases) {
    trace_.SetLogFile(nullptr, code);
    EXPECT_EQ(trace_.size_limit(), mib * CTraceMaker::kMiB) << "code " << code;
  }
  EXPECT_EQ(trace_.log_path(), L"_TraceLog.txt");  // a null path keeps the path
}

TEST_F(TraceMakerTest, LogPastTheLimitStartsAgainWithTheNewLine) {
  const fs::path log = dir_ / "log.txt";
  PointAt(log, 1);
  WriteFileOfSize(log, CTraceMaker::kMiB);  // at the limit: kept, the line is appended
  trace_.Trace(L"appended");
  // The 20 bytes are 8 letters plus CR and LF, at two bytes each. The size is tested before the
  // write, so this line may carry the file past its limit.
  EXPECT_EQ(fs::file_size(log), CTraceMaker::kMiB + 20);
  trace_.Trace(L"fresh");  // now past the limit: deleted first
  EXPECT_EQ(ReadFileBytes(log), Utf16Le(u"fresh\r\n"));
}

TEST_F(TraceMakerTest, LongMessageIsCutAndStillEndsTheLine) {
  PointAt(dir_ / "log.txt");
  const std::wstring long_text(9000, L'a');
  trace_.Trace(L"%s", long_text.c_str());
  const auto bytes = ReadFileBytes(dir_ / "log.txt");
  // The limit counts the message alone; the line end comes on top, and each unit takes two bytes.
  ASSERT_EQ(bytes.size(), (CTraceMaker::kMaxMessageUnits + 2) * 2);
  // The file ends in the bytes 0D 00 0A 00, so the low byte of CR is fourth from the end and that
  // of LF second.
  EXPECT_EQ(bytes[bytes.size() - 4], '\r');
  EXPECT_EQ(bytes[bytes.size() - 2], '\n');
}

TEST_F(TraceMakerTest, UnwritablePlacesLoseTheLineSilently) {
  PointAt(dir_ / "missing-folder" / "log.txt");
  trace_.Trace(L"lost");
  EXPECT_FALSE(fs::exists(dir_ / "missing-folder"));

  // A symbolic link in the log's place is not written through.
  const fs::path target = dir_ / "target.txt";
  WriteFileOfSize(target, 3);
  fs::create_symlink(target, dir_ / "link.txt");
  PointAt(dir_ / "link.txt");
  trace_.Trace(L"lost too");
  EXPECT_EQ(fs::file_size(target), 3u);

  // Nor is anything that is not a plain file.
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  // Opening a FIFO for writing normally waits for a reader, and there is none here. Returning from
  // Trace at all is what this step checks.
  PointAt(dir_ / "fifo");
  trace_.Trace(L"not into a pipe");
}

TEST_F(TraceMakerTest, OverlongPathIsRefusedNotCut) {
  PointAt(dir_ / "log.txt");
  const std::wstring too_long = Wide(dir_.path()) + L"/" + std::wstring(300, L'n');
  // The path is refused but the size code in the same call still counts, hence the new limit of 3
  // MiB below.
  trace_.SetLogFile(too_long.c_str(), 3);
  EXPECT_EQ(trace_.log_path(), Wide(dir_ / "log.txt"));
  EXPECT_EQ(trace_.size_limit(), 3 * CTraceMaker::kMiB);

  std::wstring fits = Wide(dir_.path()) + L"/";
  // Fills the path up to exactly the greatest length allowed. No line is traced, so the file
  // system never sees this name.
  fits += std::wstring(CTraceMaker::kMaxPathChars - fits.size(), L'f');
  trace_.SetLogFile(fits.c_str(), 3);
  EXPECT_EQ(trace_.log_path(), fits);
}

TEST_F(TraceMakerTest, ConnectPathIsPrivateAndPerUser) {
  orvik::testing::ScopedEnv state("XDG_STATE_HOME", (dir_ / "state").c_str());
  const std::wstring path = usb_port::ConnectTraceLogPath();
  EXPECT_EQ(path, Wide(dir_ / "state" / "Plenvo Kelto42 Com" / "MyTraceLog.txt"));
  struct stat info {};
  // Nothing has been traced yet, so asking for the path must itself have made the folder, open to
  // its owner only.
  ASSERT_EQ(::stat((dir_ / "state" / "Plenvo Kelto42 Com").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  trace_.SetLogFile(path.c_str(), 6);
  trace_.Trace(L"disconnect");
  EXPECT_EQ(ReadFileBytes(dir_ / "state" / "Plenvo Kelto42 Com" / "MyTraceLog.txt"),
            Utf16Le(u"disconnect\r\n"));
}

}  // namespace
}  // namespace orvik::usb

namespace orvik::usb {
namespace {

// Several processes tracing into one log at once: every line arrives whole and none is lost.
TEST(TraceMakerProcesses, ParallelWritersKeepEveryLineWhole) {
  TempDir dir;
  const fs::path log = dir / "MyTraceLog.txt";
  constexpr int kProcesses = 4;
  constexpr int kLines = 1500;
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child uses a trace maker of its own, as a separate program would. It leaves through
      // _exit so that the destructor of its copy of the temporary folder does not delete the log
      // under the other writers.
      CTraceMaker trace;
      // The longest line is 56 units or 112 bytes, so 6000 lines stay below 672000 bytes and the
      // limit cannot restart the log midway.
      trace.SetLogFile(Wide(log).c_str(), 10);
      // Lines of a different length per process, so an overlap shows as a broken line.
      const std::wstring padding(static_cast<size_t>(10 * p), L'x');
      for (int i = 0; i < kLines; ++i) trace.Trace(L"process %d line %d %ls end", p, i, padding);
      ::_exit(0);
    }
    children.push_back(child);
  }
  // Every writer must have ended before the log is read, or lines would seem to be missing.
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

  const auto bytes = ReadFileBytes(log);
  ASSERT_EQ(bytes.size() % 2, 0u);
  std::u16string text;
  for (size_t i = 0; i < bytes.size(); i += 2) {
    text += static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
  }
  // The next line number expected from each process. Lines of different processes may mix freely,
  // but those of one process must count up from 0 without a gap.
  std::vector<int> next_line(kProcesses, 0);
  size_t lines = 0;
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find(u"\r\n", at);
    ASSERT_NE(end, std::u16string::npos) << "the log ends inside a line";
    const std::string line = text::WideToUtf8(std::wstring(text.begin() + at, text.begin() + end));
    int p = -1;
    int i = -1;
    char tail[64] = {};
    // This only fetches the two numbers; the whole line is rebuilt from them and compared below.
    // Process 0 has no padding, so its tail reads "end".
    ASSERT_EQ(std::sscanf(line.c_str(), "process %d line %d %63s", &p, &i, tail), 3) << line;
    // Must come before the process number is used as an index.
    ASSERT_TRUE(p >= 0 && p < kProcesses) << line;
    const std::string expected = "process " + std::to_string(p) + " line " + std::to_string(i) +
                                 " " + std::string(static_cast<size_t>(10 * p), 'x') + " end";
    ASSERT_EQ(line, expected);
    EXPECT_EQ(i, next_line[static_cast<size_t>(p)]++) << "lines of one process in order";
    ++lines;
    at = end + 2;
  }
  EXPECT_EQ(lines, static_cast<size_t>(kProcesses * kLines));
}

}  // namespace
}  // namespace orvik::usb
