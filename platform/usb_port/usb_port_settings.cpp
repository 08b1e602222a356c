#include "platform/usb_port/usb_port_settings.h"

#include <fcntl.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/files/unique_fd.h"
#include "platform/paths/user_dirs.h"

#ifndef ORVIK_USB_SYSTEM_SETTINGS_FILE
#error "the build sets ORVIK_USB_SYSTEM_SETTINGS_FILE from the install prefix"
#endif

namespace orvik::usb_port {
namespace {

// Larger files are not settings files: they are refused whole.
constexpr size_t kMaxFileBytes = 64 * 1024;

std::optional<uint32_t> ParseNumber(std::string_view text, int base, uint32_t lo, uint32_t hi) {
  if (base == 16 && (text.starts_with("0x") || text.starts_with("0X"))) text.remove_prefix(2);
  uint32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < lo || value > hi) return std::nullopt;
  return value;
}

struct Field {
  const char* key;
  const char* variable;
  int base;
  uint32_t lo;
  uint32_t hi;
};
constexpr Field kFields[] = {
    {"vendor_id", "ORVIK_USB_VID", 16, 1, 0xFFFF},
    {"product_id", "ORVIK_USB_PID", 16, 1, 0xFFFF},
    {"control_timeout_ms", "ORVIK_USB_CONTROL_TIMEOUT_MS", 10, 1, kMaxTimeoutMs},
    {"bulk_timeout_ms", "ORVIK_USB_BULK_TIMEOUT_MS", 10, 1, kMaxTimeoutMs},
    {"read_stall_limit_ms", "ORVIK_USB_READ_STALL_LIMIT_MS", 10, 1, kMaxReadStallLimitMs},
};

uint32_t Get(const UsbPortSettings& s, size_t field) {
  const uint32_t values[] = {s.vendor_id, s.product_id, s.control_timeout_ms, s.bulk_timeout_ms,
                             s.read_stall_limit_ms};
  return values[field];
}

void Set(UsbPortSettings& s, size_t field, uint32_t value) {
  switch (field) {
    case 0:
      s.vendor_id = static_cast<uint16_t>(value);
      break;
    case 1:
      s.product_id = static_cast<uint16_t>(value);
      break;
    case 2:
      s.control_timeout_ms = value;
      break;
    case 3:
      s.bulk_timeout_ms = value;
      break;
    default:
      s.read_stall_limit_ms = value;
      break;
  }
}

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

void ApplyFile(const std::filesystem::path& path, UsbPortSettings& settings) {
  std::string text;
  std::string error;
  if (!ReadUsbSettingsFile(path, text, &error)) {
    std::fprintf(stderr, "%s: %s; none of its settings is used\n", path.c_str(), error.c_str());
    return;
  }
  ApplyUsbPortSettingsText(text, path.string(), settings);
}

}  // namespace

void ApplyUsbPortSettingsText(std::string_view text, std::string_view origin,
                              UsbPortSettings& settings) {
  size_t line_number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = Trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++line_number;
    if (line.empty() || line.front() == '#') continue;
    const size_t equals = line.find('=');
    bool applied = false;
    if (equals != std::string_view::npos) {
      const std::string_view key = Trim(line.substr(0, equals));
      const std::string_view value = Trim(line.substr(equals + 1));
      for (size_t i = 0; i < std::size(kFields); ++i) {
        if (key != kFields[i].key) continue;
        if (auto number = ParseNumber(value, kFields[i].base, kFields[i].lo, kFields[i].hi)) {
          Set(settings, i, *number);
          applied = true;
        }
      }
    }
    if (!applied) {
      std::fprintf(stderr, "%.*s:%zu: not a valid setting; ignored\n",
                   static_cast<int>(origin.size()), origin.data(), line_number);
    }
  }
}

bool ReadUsbSettingsFile(const std::filesystem::path& path, std::string& text, std::string* error) {
  text.clear();
  // Opened without waiting, so a FIFO in the file's place cannot hold the program up.
  const files::UniqueFd file = files::OpenRegularFile(path, O_RDONLY);
  if (!file.valid()) {
    if (errno == ENOENT) return true;
    if (error) *error = errno == EINVAL ? "not a regular file" : std::strerror(errno);
    return false;
  }
  std::vector<uint8_t> bytes;
  if (!files::ReadAll(file.get(), bytes, kMaxFileBytes + 1)) {
    if (error) *error = std::strerror(errno);
    return false;
  }
  if (bytes.size() > kMaxFileBytes) {
    if (error) *error = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
    return false;
  }
  text.assign(bytes.begin(), bytes.end());
  return true;
}

std::string SetUsbIdsInText(std::string_view text, uint16_t vendor_id, uint16_t product_id) {
  char vendor[32];
  char product[32];
  std::snprintf(vendor, sizeof vendor, "vendor_id = %04x", vendor_id);
  std::snprintf(product, sizeof product, "product_id = %04x", product_id);
  bool vendor_done = false;
  bool product_done = false;
  std::string result;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    const bool has_end = end != std::string_view::npos;
    text = has_end ? text.substr(end + 1) : std::string_view{};
    const bool cr = line.ends_with('\r');
    const std::string_view content = Trim(line);
    const size_t equals = content.find('=');
    const std::string_view key = content.starts_with('#') || equals == std::string_view::npos
                                     ? std::string_view{}
                                     : Trim(content.substr(0, equals));
    // Every line of the key is rewritten, so that no later one overrides the new value.
    if (key == "vendor_id") {
      result += vendor;
      vendor_done = true;
    } else if (key == "product_id") {
      result += product;
      product_done = true;
    } else {
      result += cr ? line.substr(0, line.size() - 1) : line;
    }
    if (cr) result += '\r';
    if (has_end) result += '\n';
  }
  if (!result.empty() && !result.ends_with('\n')) result += '\n';
  if (!vendor_done) result += std::string(vendor) + '\n';
  if (!product_done) result += std::string(product) + '\n';
  return result;
}

std::optional<std::filesystem::path> UserUsbSettingsPath() {
  const auto config = paths::ConfigHome();
  if (!config) return std::nullopt;
  return *config / "orvik" / "usb.conf";
}

std::filesystem::path SystemUsbSettingsPath() { return ORVIK_USB_SYSTEM_SETTINGS_FILE; }

UsbPortSettings LoadUsbPortSettings() {
  UsbPortSettings settings;
  ApplyFile(SystemUsbSettingsPath(), settings);
  if (const auto user = UserUsbSettingsPath()) ApplyFile(*user, settings);
  for (size_t i = 0; i < std::size(kFields); ++i) {
    const char* text = std::getenv(kFields[i].variable);
    if (text == nullptr) continue;
    if (auto value = ParseNumber(text, kFields[i].base, kFields[i].lo, kFields[i].hi)) {
      Set(settings, i, *value);
    } else {
      std::fprintf(stderr, "%s=\"%s\" is not valid; using %u\n", kFields[i].variable, text,
                   static_cast<unsigned>(Get(settings, i)));
    }
  }
  return settings;
}

std::optional<std::pair<uint16_t, uint16_t>> ParseUsbIds(std::string_view text) {
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const auto vid = ParseNumber(text.substr(0, colon), 16, 1, 0xFFFF);
  const auto pid = ParseNumber(text.substr(colon + 1), 16, 1, 0xFFFF);
  if (!vid || !pid) return std::nullopt;
  return std::pair{static_cast<uint16_t>(*vid), static_cast<uint16_t>(*pid)};
}

std::string FormatUsbPortSettings(const UsbPortSettings& settings) {
  char text[512];
  std::snprintf(text, sizeof text,
                "# USB settings of the Orvik scanner utilities (written by orvik-cli usb-setup).\n"
                "vendor_id = %04x\n"
                "product_id = %04x\n"
                "control_timeout_ms = %u\n"
                "bulk_timeout_ms = %u\n"
                "read_stall_limit_ms = %u\n",
                settings.vendor_id, settings.product_id, settings.control_timeout_ms,
                settings.bulk_timeout_ms, settings.read_stall_limit_ms);
  return text;
}

std::string UdevRuleLine(uint16_t vendor_id, uint16_t product_id) {
  char text[160];
  std::snprintf(text, sizeof text,
                "SUBSYSTEM==\"usb\", ENV{DEVTYPE}==\"usb_device\", ATTR{idVendor}==\"%04x\", "
                "ATTR{idProduct}==\"%04x\", TAG+=\"uaccess\"",
                vendor_id, product_id);
  return text;
}

}  // namespace orvik::usb_port
