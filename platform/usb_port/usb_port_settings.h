#pragma once
// Settings of the USB port: which device is the scanner, how long a transfer may take, and how
// long a scan-data read waits for a scanner that stopped answering.
//
// Read when a device object is made, in this order, each later one overriding the earlier:
//   1. the defaults below;
//   2. the system-wide file <sysconfdir of the install prefix>/orvik/usb.conf;
//   3. the user's file $XDG_CONFIG_HOME/orvik/usb.conf (default ~/.config/orvik/usb.conf),
//      which `orvik-cli usb-setup VID:PID` writes;
//   4. the environment variables.
// Keys (file) and variables (environment):
//   vendor_id            ORVIK_USB_VID                 hexadecimal, "0x" optional, 1..FFFF
//   product_id           ORVIK_USB_PID                 hexadecimal, "0x" optional, 1..FFFF
//   control_timeout_ms   ORVIK_USB_CONTROL_TIMEOUT_MS  1..600000
//   bulk_timeout_ms      ORVIK_USB_BULK_TIMEOUT_MS     1..600000
//   read_stall_limit_ms  ORVIK_USB_READ_STALL_LIMIT_MS 1..3600000
// File format: UTF-8 text, one "key = value" a line; blank lines and lines starting with # are
// ignored. A value that does not parse, an unknown key or a line without "=" keeps what was
// there, with a warning on standard error naming the file and line. A missing file is no error;
// a file that cannot be read, is not a regular file or is larger than 64 KiB is used not at all,
// with a warning on standard error naming it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orvik::usb_port {

// Placeholder identifiers (a vendor id reserved for testing): set the scanner's real ones with
// `orvik-cli usb-setup`. The udev rule in usb_component/resources matches the same pair.
inline constexpr uint16_t kDefaultVendorId = 0x1209;
inline constexpr uint16_t kDefaultProductId = 0x0001;
// A control transfer is a few bytes: 5 s means the scanner is not answering.
inline constexpr uint32_t kDefaultControlTimeoutMs = 5000;
// A bulk transfer may carry a whole capture (about 92 MB at 1200 dpi in colour), which takes a
// few seconds at high speed.
inline constexpr uint32_t kDefaultBulkTimeoutMs = 30000;
inline constexpr uint32_t kMaxTimeoutMs = 600000;
// A processed read polls the scanner for as long as it answers; when no poll has been answered
// for a minute, the scanner is taken to be gone.
inline constexpr uint32_t kDefaultReadStallLimitMs = 60000;
inline constexpr uint32_t kMaxReadStallLimitMs = 3600000;

struct UsbPortSettings {
  uint16_t vendor_id = kDefaultVendorId;
  uint16_t product_id = kDefaultProductId;
  uint32_t control_timeout_ms = kDefaultControlTimeoutMs;
  uint32_t bulk_timeout_ms = kDefaultBulkTimeoutMs;
  uint32_t read_stall_limit_ms = kDefaultReadStallLimitMs;
};

// The settings from the defaults, the two files and the environment.
UsbPortSettings LoadUsbPortSettings();

// Applies the "key = value" lines of `text` to `settings`; warnings name `origin`.
void ApplyUsbPortSettingsText(std::string_view text, std::string_view origin,
                              UsbPortSettings& settings);

// Reads a settings file whole into `text`: true with its text, or with empty text when there is
// no file; false, with the reason in *error, when it cannot be read, is not a regular file or
// is larger than 64 KiB.
bool ReadUsbSettingsFile(const std::filesystem::path& path, std::string& text,
                         std::string* error = nullptr);

// `text` (a settings file) with its vendor_id and product_id lines set to these ids, keys that
// are missing added at the end; every other line, comments included, stays as it was.
std::string SetUsbIdsInText(std::string_view text, uint16_t vendor_id, uint16_t product_id);

// The files: the user's (nullopt without a usable home folder) and the system-wide one.
std::optional<std::filesystem::path> UserUsbSettingsPath();
std::filesystem::path SystemUsbSettingsPath();

// Parses "VID:PID" (hexadecimal, each 1..FFFF, "0x" optional).
std::optional<std::pair<uint16_t, uint16_t>> ParseUsbIds(std::string_view text);

// The text of a settings file holding `settings`.
std::string FormatUsbPortSettings(const UsbPortSettings& settings);

// The udev rule that gives the user at the seat access to a scanner with these ids.
std::string UdevRuleLine(uint16_t vendor_id, uint16_t product_id);

}  // namespace orvik::usb_port
