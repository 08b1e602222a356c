/*
 * Builds the settings for escapes from two environment variables: one names a file to record into,
 * the other a scanner profile that may name a record to replay. The two lookups are independent,
 * so one run can do both. A record or replay that fails to open is printed on stderr; the settings
 * are still returned.
 */
#include "usb_component/escape_environment.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "protocol/virtual_scanner.h"
#include "simulator/scanner_profile.h"

namespace orvik::usb {

EscapeSettings EnvironmentEscapeSettings(int64_t read_stall_limit_ms, const clock::Clock& clock) {
  EscapeSettings settings;
  settings.read_stall_limit_ms = read_stall_limit_ms;
  if (const char* path = std::getenv(usb_port::kEscapeRecordVariable);
      path != nullptr && *path != '\0') {
    // Only the exact text "1" asks for the bytes; unset, "0" or "true" leaves them out.
    const char* bytes = std::getenv(usb_port::kEscapeRecordScanDataVariable);
    std::string error;
    settings.recorder = EscapeRecorder::Open(
        path, bytes != nullptr && std::string_view(bytes) == "1", clock, &error);
    if (!settings.recorder) std::fprintf(stderr, "orvik: %s\n", error.c_str());
  }
  if (const char* text = std::getenv(protocol::kVirtualScannerVariable)) {
    const auto profile = sim::ParseScannerProfile(text, nullptr);
    if (profile && !profile->replay.empty()) {
      std::string error;
      settings.replay = EscapeReplay::ForFile(profile->replay, &error);
      if (!settings.replay) {
        std::fprintf(stderr, "orvik: %s\n", error.c_str());
        settings.replay = EscapeReplay::Refused(error);
      }
    }
  }
  return settings;
}

}  // namespace orvik::usb
