#include "cli/record_option.h"

#include <filesystem>

#include "cli/cli_texts.h"
#include "core/session/escape_records.h"
#include "platform/usb_port/escape_record.h"
#include "simulator/scanner_profile.h"

namespace orvik::cli {

bool StartRecord(const std::string& file, bool scan_data, std::ostream& err) {
  std::string error;
  if (session::StartEscapeRecord(file, scan_data, &error)) return true;
  err << "orvik-cli: --record: "
      << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "cannot write %1: %2"), {file, error}) << '\n';
  return false;
}

bool CheckReplayFile(const std::string& profile, const std::string* record, std::ostream& err) {
  const auto parsed = sim::ParseScannerProfile(profile, nullptr);
  if (!parsed || parsed->replay.empty()) return true;
  std::error_code ignored;
  if (record != nullptr && std::filesystem::equivalent(*record, parsed->replay, ignored)) {
    err << "orvik-cli: "
        << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "%1 would write over the record it replays"),
                   {"--record"})
        << '\n';
    return false;
  }
  std::string error;
  if (usb_port::ReadEscapeRecord(parsed->replay, &error)) return true;
  err << "orvik-cli: --simulate: replay: " << error << '\n';
  return false;
}

}  // namespace orvik::cli
