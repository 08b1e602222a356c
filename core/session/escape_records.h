#pragma once
// The escape records a user makes (platform/usb_port/escape_record.h): where the USB component is
// told to record, and the list of the last records, which the service report packs.
//
// The component reads where to record when an object of it is made (a connect of the link),
// from the environment (usb_component/escape_dispatcher.h); a record started here is taken up by
// the next component object of this process, and a stop by the next one after it.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orvik::session {

// Where the component records, as the environment says it.
struct EscapeRecordTarget {
  std::filesystem::path file;
  bool scan_data = false;  // the scan data's bytes kept whole (else by length and checksum)
};

// Starts `file` afresh (mode 0600, a symbolic link in its place refused), notes it first in the
// list of recent records and points the component at it. False, with the reason (the system's
// error text) in `error`, when the file cannot be written; nothing changes then.
bool StartEscapeRecord(const std::filesystem::path& file, bool scan_data, std::string* error);

// The next component object records nothing.
void StopEscapeRecord();

// The record the next component object writes, if any.
std::optional<EscapeRecordTarget> CurrentEscapeRecord();

// The records the user made last, newest first (at most kRecentRecords), as StartEscapeRecord
// noted them in the program's state folder; files since removed are left out.
inline constexpr size_t kRecentRecords = 3;
std::vector<std::filesystem::path> RecentRecords();

}  // namespace orvik::session
