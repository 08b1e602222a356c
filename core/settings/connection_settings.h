#pragma once
// The connection settings file "UtilityConnect.dat": whether the scanner is looked for over
// Ethernet first, and where. The program only reads it; no part of it writes the file.
//
// Layout, 28 bytes, integers little-endian:
//   offset  0, 1 byte    UseEthernet    0: no Ethernet; any other value: try Ethernet first
//   offset  1, 3 bytes   not used
//   offset  4, 16 bytes  scanner address, text up to the first zero byte (a dotted IPv4 address)
//   offset 20, 4 bytes   CommandPort    signed 32-bit, the first port for the Ethernet transport
//   offset 24, 4 bytes   DataPort       signed 32-bit, the second port
// Bytes past offset 27 are ignored. A file shorter than 28 bytes counts as absent.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace orvik::settings {

struct ConnectionSettings {
  bool UseEthernet = false;
  int32_t CommandPort = 0;
  int32_t DataPort = 0;
  // The scanner's address as dotted IPv4 text of at most 15 characters; empty when the field
  // holds anything else.
  std::string ScannerAddress;
};

inline constexpr size_t kConnectionSettingsSize = 28;
inline constexpr char kConnectionSettingsFileName[] = "UtilityConnect.dat";

// The program's data folder, "PlenvoData" under $XDG_CONFIG_HOME (see platform/paths/user_dirs.h);
// nullopt when the user has no home folder. The folder is never created.
std::optional<std::filesystem::path> DataFolder();

// Decodes the fields of a file's content; nullopt when `bytes` holds fewer than 28 bytes.
std::optional<ConnectionSettings> DecodeConnectionSettings(std::span<const uint8_t> bytes);

// Reads `file` into `settings`. When the file is missing, unreadable, not a plain file or shorter
// than 28 bytes, only UseEthernet is cleared and the other values are kept.
void LoadConnectionSettings(ConnectionSettings& settings, const std::filesystem::path& file);

// The program-wide values (false, 0, 0 and no address until loaded); they last for the whole run.
ConnectionSettings& GetConnectionSettings();

// Reads DataFolder()/"UtilityConnect.dat" into GetConnectionSettings(). Shows no message.
void LoadConnectionSettings();

}  // namespace orvik::settings
