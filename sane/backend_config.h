#pragma once
// The backend's configuration file, orvik.conf in SANE's configuration folder: the lines a SANE
// user expects of a backend's file, one a line, "#" to the end of a line a comment:
//   usb VENDOR PRODUCT   the USB ids of the scanner (hexadecimal, "0x" optional), above the
//                        USB port settings files; ORVIK_USB_VID or ORVIK_USB_PID set in the
//                        environment still win
//   net HOST:PORT        a network scanner (dotted IPv4 address and command port) to list
// The folder: each of SANE_CONFIG_DIR's colon-separated folders in turn (a trailing colon adds
// the built-in folder after them), else the built-in folder; the first orvik.conf found is read.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvik::sane_backend {

inline constexpr const char* kConfigFileName = "orvik.conf";
inline constexpr const char* kConfigDirVariable = "SANE_CONFIG_DIR";

struct BackendConfig {
  std::optional<std::pair<uint16_t, uint16_t>> usb_ids;
  std::vector<std::string> network_devices;  // device names: "net:HOST:PORT"
  // One a line that was not understood: "orvik.conf line 3: ..."; such a line is ignored.
  std::vector<std::string> problems;
};

BackendConfig ParseBackendConfig(std::string_view text);

// The folders searched, in order; `built_in` is the one the backend was installed with.
std::vector<std::filesystem::path> ConfigFolders(const char* config_dir_variable,
                                                 const std::filesystem::path& built_in);

// The configuration read from the first orvik.conf of the folders (empty without one); the
// problems go to the backend's log.
BackendConfig LoadBackendConfig();

// Puts the file's USB ids where the USB component reads them (its environment variables) unless
// the environment already names either.
void ApplyUsbIds(const BackendConfig& config);

}  // namespace orvik::sane_backend
