#pragma once
// Settings of the USB port: which device is the scanner, and how long a transfer may take.
//
// Defaults below; each can be overridden by an environment variable, read when the settings
// are loaded (that is, when a device object is made):
//   ORVIK_USB_VID, ORVIK_USB_PID            hexadecimal, "0x" optional, 1..FFFF
//   ORVIK_USB_CONTROL_TIMEOUT_MS            1..600000
//   ORVIK_USB_BULK_TIMEOUT_MS               1..600000
// A value that does not parse keeps the default, with a warning on standard error.

#include <cstdint>

namespace orvik::usb {

// Placeholder identifiers (a vendor id reserved for testing): set the scanner's real ones
// through the environment. The udev rule in usb_component/resources matches the same pair.
inline constexpr uint16_t kDefaultVendorId = 0x1209;
inline constexpr uint16_t kDefaultProductId = 0x0001;
// A control transfer is a few bytes: 5 s means the scanner is not answering.
inline constexpr uint32_t kDefaultControlTimeoutMs = 5000;
// A bulk transfer may carry a whole capture (about 92 MB at 1200 dpi in colour), which takes a
// few seconds at high speed.
inline constexpr uint32_t kDefaultBulkTimeoutMs = 30000;
inline constexpr uint32_t kMaxTimeoutMs = 600000;

struct UsbPortSettings {
  uint16_t vendor_id = kDefaultVendorId;
  uint16_t product_id = kDefaultProductId;
  uint32_t control_timeout_ms = kDefaultControlTimeoutMs;
  uint32_t bulk_timeout_ms = kDefaultBulkTimeoutMs;
};

// The defaults with the environment's overrides applied.
UsbPortSettings LoadUsbPortSettings();

}  // namespace orvik::usb
