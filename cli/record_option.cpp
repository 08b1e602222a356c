#include "cli/record_option.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/files/unique_fd.h"
#include "simulator/scanner_profile.h"
#include "usb_component/escape_dispatcher.h"
#include "usb_component/escape_record.h"

namespace orvik::cli {

bool StartRecord(const std::string& file, bool scan_data, std::ostream& err) {
  const files::UniqueFd fd =
      files::OpenRegularFile(file, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0600);
  if (!fd.valid()) {
    err << "orvik-cli: --record: cannot write " << file << ": " << std::strerror(errno) << '\n';
    return false;
  }
  ::setenv(usb::kEscapeRecordVariable, file.c_str(), 1);
  ::setenv(usb::kEscapeRecordScanDataVariable, scan_data ? "1" : "0", 1);
  return true;
}

bool CheckReplayFile(const std::string& profile, std::ostream& err) {
  const auto parsed = sim::ParseScannerProfile(profile, nullptr);
  if (!parsed || parsed->replay.empty()) return true;
  std::string error;
  if (usb::ReadEscapeRecord(parsed->replay, &error)) return true;
  err << "orvik-cli: --simulate: replay: " << error << '\n';
  return false;
}

}  // namespace orvik::cli
