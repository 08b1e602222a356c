// Decodes connection settings files ("UtilityConnect.dat") of any content: the address must come
// out as a dotted address or empty, never from bytes beyond its field.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/settings/connection_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto settings = orvik::settings::DecodeConnectionSettings(std::span(data, size));
  if (!settings) {
    if (size >= 28) std::abort();
    return 0;
  }
  if (settings->ScannerAddress.size() > 15) std::abort();
  for (char c : settings->ScannerAddress) {
    if (!((c >= '0' && c <= '9') || c == '.')) std::abort();
  }
  return 0;
}
