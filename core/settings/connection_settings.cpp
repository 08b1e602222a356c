/*
 * Reads a small fixed-layout binary file into one settings object shared by the whole program. The
 * loader finds the folder, reads the bytes and decodes them into a separate object, so a file is
 * taken whole or not at all. Code that needs current values calls the loader first, then looks at
 * the shared object.
 */
#include "core/settings/connection_settings.h"

#include <arpa/inet.h>
#include <fcntl.h>

#include <algorithm>
#include <vector>

#include "platform/bytes/little_endian.h"
#include "platform/files/unique_fd.h"
#include "platform/paths/user_dirs.h"

namespace orvik::settings {
namespace {

constexpr size_t kUseEthernetOffset = 0;
constexpr size_t kAddressOffset = 4;
constexpr size_t kAddressSize = 16;
constexpr size_t kCommandPortOffset = 20;
constexpr size_t kDataPortOffset = 24;
constexpr size_t kMaxAddressChars = 15;

// Dotted-quad text only (inet_pton: four decimal parts 0 to 255, no leading zeros, nothing else);
// anything else counts as no address.
std::string AddressAt(std::span<const uint8_t> bytes) {
  const auto field = bytes.subspan(kAddressOffset, kAddressSize);
  // A field with no zero byte gives all 16 characters, which the length test below refuses; four
  // three-digit parts with three dots need only 15.
  const auto end = std::find(field.begin(), field.end(), uint8_t{0});
  const std::string text(field.begin(), end);
  in_addr parsed{};
  if (text.size() > kMaxAddressChars || ::inet_pton(AF_INET, text.c_str(), &parsed) != 1) return {};
  return text;
}

}  // namespace

std::optional<std::filesystem::path> DataFolder() {
  const auto config = paths::ConfigHome();
  if (!config) return std::nullopt;
  return *config / "PlenvoData";
}

std::optional<ConnectionSettings> DecodeConnectionSettings(std::span<const uint8_t> bytes) {
  if (bytes.size() < kConnectionSettingsSize) return std::nullopt;
  ConnectionSettings settings;
  settings.UseEthernet = bytes[kUseEthernetOffset] != 0;
  settings.ScannerAddress = AddressAt(bytes);
  settings.CommandPort = orvik::bytes::LoadLeInt32(bytes, kCommandPortOffset);
  settings.DataPort = orvik::bytes::LoadLeInt32(bytes, kDataPortOffset);
  return settings;
}

void LoadConnectionSettings(ConnectionSettings& settings, const std::filesystem::path& file) {
  std::vector<uint8_t> bytes;
  const files::UniqueFd fd = files::OpenRegularFile(file, O_RDONLY);
  std::optional<ConnectionSettings> loaded;
  if (fd.valid() && files::ReadAll(fd.get(), bytes, kConnectionSettingsSize)) {
    loaded = DecodeConnectionSettings(bytes);
  }
  if (loaded) {
    // Replaces all fields, so an address that did not decode also clears an earlier one. In the
    // other branch the ports and address of a previous load stay.
    settings = *loaded;
  } else {
    settings.UseEthernet = false;
  }
}

// The object is made on the first call and returned by reference, so holders see later reloads.
ConnectionSettings& GetConnectionSettings() {
  static ConnectionSettings settings;
  return settings;
}

void LoadConnectionSettings() {
  const auto folder = DataFolder();
  if (!folder) {
    GetConnectionSettings().UseEthernet = false;
    return;
  }
  LoadConnectionSettings(GetConnectionSettings(), *folder / kConnectionSettingsFileName);
}

}  // namespace orvik::settings
