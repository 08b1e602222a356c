#include "cli/record_option.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "core/session/activity_log.h"
#include "platform/files/atomic_replace.h"
#include "platform/files/unique_fd.h"
#include "platform/paths/user_dirs.h"
#include "platform/usb_port/escape_record.h"
#include "simulator/scanner_profile.h"

namespace orvik::cli {
namespace {

// The list of recent records: one absolute path a line, newest first, beside the activity log.
std::optional<std::filesystem::path> RecentRecordsList() {
  const auto log = session::ActivityLogPath();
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

// Notes `file` first in the list (best effort: a list that cannot be written is no reason to
// stop the run).
void RememberRecord(const std::string& file) {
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

std::vector<std::filesystem::path> RecentRecords() {
  std::vector<std::filesystem::path> present;
  for (const auto& path : ListedRecords()) {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(path, ignored)) present.push_back(path);
  }
  return present;
}

bool StartRecord(const std::string& file, bool scan_data, std::ostream& err) {
  const files::UniqueFd fd =
      files::OpenRegularFile(file, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0600);
  if (!fd.valid()) {
    err << "orvik-cli: --record: cannot write " << file << ": " << std::strerror(errno) << '\n';
    return false;
  }
  RememberRecord(file);
  ::setenv(usb_port::kEscapeRecordVariable, file.c_str(), 1);
  ::setenv(usb_port::kEscapeRecordScanDataVariable, scan_data ? "1" : "0", 1);
  return true;
}

bool CheckReplayFile(const std::string& profile, const std::string* record, std::ostream& err) {
  const auto parsed = sim::ParseScannerProfile(profile, nullptr);
  if (!parsed || parsed->replay.empty()) return true;
  std::error_code ignored;
  if (record != nullptr && std::filesystem::equivalent(*record, parsed->replay, ignored)) {
    err << "orvik-cli: --record would write over the record it replays\n";
    return false;
  }
  std::string error;
  if (usb_port::ReadEscapeRecord(parsed->replay, &error)) return true;
  err << "orvik-cli: --simulate: replay: " << error << '\n';
  return false;
}

}  // namespace orvik::cli
