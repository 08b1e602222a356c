/*
 * Appends message lines to a per-user log file. LogLineOf makes a message into a terminated line;
 * AppendLogLine finds the path, makes the folder, opens the file and writes the line as UTF-16LE,
 * giving up quietly at the first step that fails.
 */
#include "core/session/activity_log.h"

#include <fcntl.h>

#include "platform/files/unique_fd.h"
#include "platform/paths/user_dirs.h"
#include "platform/text/wide_text.h"

namespace orvik::session {
namespace {

constexpr char kFolderName[] = "Plenvo Utils";
constexpr char kFileName[] = "Plenvo Kelto utils.log";

}  // namespace

std::optional<std::filesystem::path> ActivityLogPath() {
  const auto state = paths::StateHome();
  if (!state) return std::nullopt;
  return *state / kFolderName / kFileName;
}

std::wstring LogLineOf(std::string_view text) {
  // Widens char by char, which is right for ASCII only.
  std::wstring line(text.begin(), text.end());
  line += L" \r\n";
  return line;
}

void AppendLogLine(std::wstring_view line) {
  const auto path = ActivityLogPath();
  // O_CREAT makes the file but not its folder, so the folder has to come first.
  if (!path || !paths::EnsurePrivateDir(path->parent_path())) return;
  // Never through a symbolic link in the log's place, so the log cannot be steered elsewhere.
  const files::UniqueFd file =
      files::OpenRegularFile(*path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW, 0600);
  if (!file.valid()) return;
  files::WriteAll(file.get(), text::Utf16LeBytes(text::WideToUtf16(line)));
}

}  // namespace orvik::session
