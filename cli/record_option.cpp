#include "cli/record_option.h"

#include <filesystem>

#include "core/session/escape_records.h"
#include "platform/usb_port/escape_record.h"
#include "simulator/scanner_profile.h"

namespace orvik::cli {

bool StartRecord(const std::string& file, bool scan_data, std::ostream& err) {
  std::string error;
  if (session::StartEscapeRecord(file, scan_data, &error)) return true;
  err << "orvik-cli: --record: cannot write " << file << ": " << error << '\n';
  return false;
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
