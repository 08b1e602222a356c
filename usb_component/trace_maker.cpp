#include "usb_component/trace_maker.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cwchar>

#include "platform/files/unique_fd.h"
#include "platform/text/wide_text.h"

namespace orvik::usb {
namespace {

// Opens (creating when missing) the log for appending. The last path component is never
// followed when it is a symbolic link, and anything but a regular file is refused, so the trace
// cannot be steered into another file or block on a pipe. O_APPEND puts every write at the end
// as one step, so several processes tracing into one file never write over each other.
files::UniqueFd OpenLog(const std::string& path) {
  return files::OpenRegularFile(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW, 0600);
}

uint32_t LimitForSizeCode(uint32_t size_code) {
  if (size_code <= 1) return CTraceMaker::kMiB;
  if (size_code >= 10) return 10 * CTraceMaker::kMiB;
  return size_code * CTraceMaker::kMiB;
}

}  // namespace

CTraceMaker::CTraceMaker() : path_(L"_TraceLog.txt"), size_limit_(kMiB) {}

void CTraceMaker::SetLogFile(const wchar_t* path, uint32_t size_code) {
  size_limit_ = LimitForSizeCode(size_code);
  if (path == nullptr) return;
  const size_t length = std::wcslen(path);
  if (length == 0 || length > kMaxPathChars) return;
  path_.assign(path, length);
}

void CTraceMaker::TraceArgs(const wchar_t* format, std::initializer_list<TraceArg> args) {
  std::u16string line = FormatTrace(format ? format : L"", args, kMaxMessageUnits);
  line += u"\r\n";
  AppendLine(line);
}

void CTraceMaker::AppendLine(const std::u16string& line) const {
  const std::string path = text::WideToUtf8(path_);
  files::UniqueFd file = OpenLog(path);
  if (!file.valid()) return;
  // Bounded: a file that cannot be deleted, or keeps coming back too large, loses the line.
  for (int attempt = 0;; ++attempt) {
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return;
    if (static_cast<uint64_t>(info.st_size) <= size_limit_) break;
    file.Reset();
    if (attempt == 2 || ::unlink(path.c_str()) != 0) return;
    file = OpenLog(path);
    if (!file.valid()) return;
  }
  // One write per line: a second write for the rest of a short one could land after another
  // process's line, so a line is whole or cut short, never split.
  const auto bytes = text::Utf16LeBytes(line);
  while (::write(file.get(), bytes.data(), bytes.size()) < 0 && errno == EINTR) {
  }
}

CTraceMaker& GetTraceMaker() {
  static CTraceMaker trace_maker;
  return trace_maker;
}

}  // namespace orvik::usb
