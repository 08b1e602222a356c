#pragma once
// The activity log: a per-user, append-only record of scanner checksum failures and settings
// checks, kept as evidence for a service technician. Nothing in the program reads it back.
//
// Place: $XDG_STATE_HOME/Plenvo Utils/Plenvo Kelto utils.log (see platform/paths/user_dirs.h).
// Format: UTF-16LE code units, no byte-order mark, no header; each line is a fixed text (the
// failure messages of core/link/scanner_link.h, or those below) ending in a blank, CR and LF.
// No time stamp.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orvik::session {

// The line of a message text (ASCII): the text, a blank, CR and LF.
std::wstring LogLineOf(std::string_view text);

// Lines of the calibration checks.
inline constexpr std::wstring_view kLogCalCheck = L"cal check \r\n";
inline constexpr std::wstring_view kLogCalCheckWithRepair = L"cal check - with repair \r\n";

// Where the log lies; nullopt when the user has no home folder. Creates nothing.
std::optional<std::filesystem::path> ActivityLogPath();

// Appends `line` as it is (no terminator added) to the log, creating the folder (mode 0700) and
// the file (mode 0600) when missing. Every call opens and closes the file; a line is written with
// one append, so two running copies interleave whole lines at worst. Silent: a line that cannot
// be written (no home folder, folder not creatable, file read-only, a symbolic link or anything
// but a plain file in the log's place) is lost, and the caller goes on unaffected.
void AppendLogLine(std::wstring_view line);

}  // namespace orvik::session
