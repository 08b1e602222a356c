/*
 * Works out the factor for the program's pauses: the profile from the environment is parsed first,
 * and the connection settings are reloaded from disk only when its scale differs from 1.
 */
#include "core/session/virtual_time_scale.h"

#include <cstdlib>

#include "core/settings/connection_settings.h"
#include "protocol/virtual_scanner.h"
#include "simulator/scanner_profile.h"

namespace orvik::session {

double VirtualTimeScale() {
  const char* text = std::getenv(protocol::kVirtualScannerVariable);
  if (text == nullptr) return 1.0;
  const auto profile = sim::ParseScannerProfile(text, nullptr);
  if (!profile || profile->time_scale == 1.0) return 1.0;
  settings::LoadConnectionSettings();
  if (settings::GetConnectionSettings().UseEthernet) return 1.0;
  return profile->time_scale;
}

}  // namespace orvik::session
