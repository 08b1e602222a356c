#pragma once
// The component's diagnostic trace: printf-style messages appended one per line to a log file
// whose size is kept under a limit.
//
// File format: UTF-16LE without a byte-order mark; every message ends in CR LF. The file is
// opened and closed for every line, so another program can read it while the component writes;
// each line is appended with one write, so processes tracing into the same file at once keep
// their lines whole.
// Failures are silent: a line that cannot be written is lost, and the caller never hears of it.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "usb_component/trace_format.h"

namespace orvik::usb {

class CTraceMaker {
 public:
  // Longest path the path field holds: 260 wide characters including the terminator.
  static constexpr size_t kMaxPathChars = 259;
  // A message is formatted into 8192 wide characters, the terminator included.
  static constexpr size_t kMaxMessageUnits = 8191;
  static constexpr uint32_t kMiB = 1048576;

  CTraceMaker();
  virtual ~CTraceMaker() = default;
  CTraceMaker(const CTraceMaker&) = delete;
  CTraceMaker& operator=(const CTraceMaker&) = delete;

  // Sets the size limit from `size_code` (0 and 1: 1 MiB; 2 to 9: that many MiB; 10 and above:
  // 10 MiB) and, when `path` is not null, makes it the log path. A path longer than
  // kMaxPathChars is refused and the old path kept, so a line never lands in a file whose name
  // was cut short.
  void SetLogFile(const wchar_t* path, uint32_t size_code);

  // Formats the message (see FormatTrace) and appends it as one line. When the file has grown
  // past the size limit it is deleted and started anew before the line is written.
  template <typename... Args>
  void Trace(const wchar_t* format, const Args&... args) {
    TraceArgs(format, {TraceArg(args)...});
  }
  void TraceArgs(const wchar_t* format, std::initializer_list<TraceArg> args);

  const std::wstring& log_path() const { return path_; }
  uint32_t size_limit() const { return size_limit_; }

 private:
  void AppendLine(const std::u16string& line) const;

  std::wstring path_;
  uint32_t size_limit_;
};

// The process's one trace maker, made on first use and kept until the process ends.
CTraceMaker& GetTraceMaker();

}  // namespace orvik::usb
