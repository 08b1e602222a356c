#pragma once
// orvik-cli --record FILE: the USB component writes every escape of the run into FILE (see
// platform/usb_port/escape_record.h); --record-scan-data keeps the scan data's bytes too.

#include <ostream>
#include <string>

namespace orvik::cli {

// Starts FILE afresh (session::StartEscapeRecord: mode 0600, a symbolic link in its place
// refused, noted among the recent records) and points the component at it. False, with the
// reason on `err`, when FILE cannot be written.
bool StartRecord(const std::string& file, bool scan_data, std::ostream& err);

// False, with the reason (naming the line) on `err`, when the profile names a replay file that
// is not a record, or the file `record` (when given) would write over; true otherwise.
bool CheckReplayFile(const std::string& profile, const std::string* record, std::ostream& err);

}  // namespace orvik::cli
