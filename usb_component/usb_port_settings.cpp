/*
 * Builds the port settings from the struct's defaults, then replaces each field whose environment
 * variable holds a number within its range; a rejected value leaves only its own field at the
 * default.
 */
#include "usb_component/usb_port_settings.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace orvik::usb {
namespace {

std::optional<uint32_t> ParseNumber(std::string_view text, int base, uint32_t lo, uint32_t hi) {
  if (base == 16 && (text.starts_with("0x") || text.starts_with("0X"))) text.remove_prefix(2);
  uint32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // The whole text must be digits of the base: "30s" stops before the "s" and is refused, as are a
  // leading space and a bare "0x".
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < lo || value > hi) return std::nullopt;
  return value;
}

template <typename T>
void Override(const char* name, int base, uint32_t lo, uint32_t hi, T& field) {
  const char* text = std::getenv(name);
  if (text == nullptr) return;
  if (auto value = ParseNumber(text, base, lo, hi)) {
    // The cast loses nothing, because callers pass 0xFFFF as the upper limit for the 16-bit id
    // fields.
    field = static_cast<T>(*value);
  } else {
    std::fprintf(stderr, "%s=\"%s\" is not valid; using %u\n", name, text,
                 static_cast<unsigned>(field));
  }
}

}  // namespace

UsbPortSettings LoadUsbPortSettings() {
  UsbPortSettings settings;
  Override("ORVIK_USB_VID", 16, 1, 0xFFFF, settings.vendor_id);
  Override("ORVIK_USB_PID", 16, 1, 0xFFFF, settings.product_id);
  Override("ORVIK_USB_CONTROL_TIMEOUT_MS", 10, 1, kMaxTimeoutMs, settings.control_timeout_ms);
  Override("ORVIK_USB_BULK_TIMEOUT_MS", 10, 1, kMaxTimeoutMs, settings.bulk_timeout_ms);
  return settings;
}

}  // namespace orvik::usb
