#include "core/session/escape_records.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string_view>

#include "core/operator/translatable.h"
#include "core/operator/translation.h"
#include "core/session/activity_log.h"
#include "platform/files/atomic_replace.h"
#include "platform/files/unique_fd.h"
#include "platform/paths/user_dirs.h"
#include "platform/usb_port/escape_record.h"

namespace orvik::session {
namespace {

// The list of recent records: one absolute path a line, newest first, beside the activity log.
std::optional<std::filesystem::path> RecentRecordsList() {
  const auto log = ActivityLogPath();
  if (!log) return std::nullopt;
  return log->parent_path() / "recent records.txt";
}

std::vector<std::filesystem::path> ListedRecords() {
  std::vector<std::filesystem::path> records;
  const auto list = RecentRecordsList();
  if (!list) return records;
  const files::UniqueFd fd = files::OpenRegularFile(*list, O_RDONLY);
  std::vector<uint8_t> bytes;
  if (!fd.valid() || !files::ReadAll(fd.get(), bytes, 64 * 1024)) return records;
  std::string line;
  for (const uint8_t b : bytes) {
    if (b != '\n') {
      line += static_cast<char>(b);
      continue;
    }
    if (!line.empty() && line.front() == '/') records.emplace_back(line);
    line.clear();
  }
  return records;
}

// Notes `file` first in the list (best effort: a list that cannot be written is no reason not
// to record).
void RememberRecord(const std::filesystem::path& file) {
  const auto list = RecentRecordsList();
  std::error_code ignored;
  const std::filesystem::path path = std::filesystem::absolute(file, ignored);
  if (!list || path.empty() || !paths::EnsurePrivateDir(list->parent_path())) return;
  std::string text = path.string() + '\n';
  size_t kept = 1;
  for (const auto& listed : ListedRecords()) {
    if (listed == path || kept == kRecentRecords) continue;
    text += listed.string() + '\n';
    ++kept;
  }
  files::ReplaceFileAtomically(
      *list, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), 0600);
}

}  // namespace

bool StartEscapeRecord(const std::filesystem::path& file, bool scan_data, std::string* error) {
  const files::UniqueFd fd =
      files::OpenRegularFile(file, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0600);
  if (!fd.valid()) {
    const int why = errno;
    // A device, a FIFO or a socket is refused as such (EINVAL), or, for a FIFO nobody reads, by
    // the open itself (ENXIO); the record must be a file it can hand back whole.
    if (error != nullptr) {
      *error = why == EINVAL || why == ENXIO
                   ? operators::Translate(operators::kFixedTextContext,
                                          ORVIK_TRANSLATE_NOOP("FixedText", "not a regular file"))
                   : std::strerror(why);
    }
    return false;
  }
  RememberRecord(file);
  ::setenv(usb_port::kEscapeRecordVariable, file.c_str(), 1);
  ::setenv(usb_port::kEscapeRecordScanDataVariable, scan_data ? "1" : "0", 1);
  return true;
}

void StopEscapeRecord() {
  ::unsetenv(usb_port::kEscapeRecordVariable);
  ::unsetenv(usb_port::kEscapeRecordScanDataVariable);
}

std::optional<EscapeRecordTarget> CurrentEscapeRecord() {
  const char* path = std::getenv(usb_port::kEscapeRecordVariable);
  if (path == nullptr || *path == '\0') return std::nullopt;
  const char* bytes = std::getenv(usb_port::kEscapeRecordScanDataVariable);
  return EscapeRecordTarget{path, bytes != nullptr && std::string_view(bytes) == "1"};
}

std::vector<std::filesystem::path> RecentRecords() {
  std::vector<std::filesystem::path> present;
  for (const auto& path : ListedRecords()) {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(path, ignored)) present.push_back(path);
  }
  return present;
}

}  // namespace orvik::session
