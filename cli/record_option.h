#pragma once
// orvik-cli --record FILE: the USB component writes every escape of the run into FILE (see
// usb_component/escape_record.h); --record-scan-data keeps the scan data's bytes too.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace orvik::cli {

// Starts FILE afresh (mode 0600, a symbolic link in its place refused) and points the component
// at it. False, with the reason on `err`, when FILE cannot be written.
bool StartRecord(const std::string& file, bool scan_data, std::ostream& err);

// The records the user made last, newest first (at most kRecentRecords), as StartRecord
// noted them in the program's state folder; files since removed are left out.
inline constexpr size_t kRecentRecords = 3;
std::vector<std::filesystem::path> RecentRecords();

// False, with the reason (naming the line) on `err`, when the profile names a replay file that
// is not a record, or the file `record` (when given) would write over; true otherwise.
bool CheckReplayFile(const std::string& profile, const std::string* record, std::ostream& err);

}  // namespace orvik::cli
