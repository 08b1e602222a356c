/*
 * Turns the text of a configuration file into a BackendConfig and hands its USB ids on through the
 * process environment. LoadBackendConfig walks the folders from ConfigFolders, stops at the first
 * one that holds the file, checks it and passes its whole text to ParseBackendConfig. A bad line
 * does not stop the parsing: it becomes a problem text, which LoadBackendConfig then logs.
 * ApplyUsbIds is a separate step, run by the caller on the loaded result.
 */
#include "sane/backend_config.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/usb_port/usb_port_settings.h"
#include "sane/backend_log.h"
#include "sane/scanner_device.h"

#ifndef ORVIK_SANE_CONFIG_DIR
#define ORVIK_SANE_CONFIG_DIR "/etc/sane.d"
#endif

namespace orvik::sane_backend {
namespace {

// A configuration file is a few lines; anything larger is not one.
constexpr std::uintmax_t kMaxConfigBytes = 64 * 1024;

// Splits at runs of whitespace, so tabs, indentation and the carriage return of a CRLF line end
// stay out of the words; a blank line gives none.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

}  // namespace

BackendConfig ParseBackendConfig(std::string_view text) {
  BackendConfig config;
  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without a final newline the rest is the last line, and removing all of it ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) {
      line = line.substr(0, hash);
    }
    const std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    auto problem = [&](const std::string& what) {
      config.problems.push_back(std::string(kConfigFileName) + " line " + std::to_string(number) +
                                ": " + what);
    };
    if (words[0] == "usb") {
      const auto ids =
          words.size() == 3 ? usb_port::ParseUsbIds(words[1] + ":" + words[2]) : std::nullopt;
      if (!ids) {
        problem("expected \"usb VENDOR PRODUCT\" with two hexadecimal ids from 1 to FFFF");
        continue;
      }
      // A later usb line replaces an earlier one, while net lines add up in file order, repeats
      // included.
      config.usb_ids = ids;
    } else if (words[0] == "net") {
      const std::string name = words.size() == 2 ? "net:" + words[1] : std::string();
      if (name.empty() || !ParseDeviceName(name.c_str())) {
        problem("expected \"net HOST:PORT\" with a dotted IPv4 address and a port from 1 to 65535");
        continue;
      }
      config.network_devices.push_back(name);
    } else {
      problem("unknown line \"" + words[0] + " ...\" (usb and net lines are understood)");
    }
  }
  return config;
}

std::vector<std::filesystem::path> ConfigFolders(const char* config_dir_variable,
                                                 const std::filesystem::path& built_in) {
  if (config_dir_variable == nullptr) return {built_in};
  std::vector<std::filesystem::path> folders;
  std::string_view list = config_dir_variable;
  // Decided before the loop uses up the list. "/a::/b:" gives /a, /b and then the built-in folder,
  // the empty piece being skipped; an empty variable gives the built-in folder alone.
  const bool add_built_in = list.empty() || list.ends_with(':');
  while (!list.empty()) {
    const size_t colon = list.find(':');
    const std::string_view folder = list.substr(0, colon);
    if (!folder.empty()) folders.emplace_back(folder);
    list.remove_prefix(colon == std::string_view::npos ? list.size() : colon + 1);
  }
  if (add_built_in) folders.push_back(built_in);
  return folders;
}

BackendConfig LoadBackendConfig() {
  for (const auto& folder : ConfigFolders(std::getenv(kConfigDirVariable), ORVIK_SANE_CONFIG_DIR)) {
    const std::filesystem::path path = folder / kConfigFileName;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) continue;
    // A file refused here ends the search with an empty configuration; later folders are not
    // tried. The type is tested before the file is opened, since opening a pipe could block.
    if (!std::filesystem::is_regular_file(path, error) ||
        std::filesystem::file_size(path, error) > kMaxConfigBytes || error) {
      Log(LogLevel::kError, path.string() + ": not a configuration file; not read");
      return {};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
      Log(LogLevel::kError, path.string() + ": cannot be read");
      return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    BackendConfig config = ParseBackendConfig(text.str());
    for (const auto& problem : config.problems) Log(LogLevel::kError, problem);
    return config;
  }
  return {};
}

void ApplyUsbIds(const BackendConfig& config) {
  // Both ids from one place: a pair half from the environment and half from the file would
  // name a device neither meant.
  if (!config.usb_ids || std::getenv("ORVIK_USB_VID") != nullptr ||
      std::getenv("ORVIK_USB_PID") != nullptr) {
    // A variable set to an empty value counts as set too.
    return;
  }
  // Holds four digits and the terminator: an id of 0x1a2 becomes "01a2". setenv copies the text,
  // so one buffer serves both ids.
  char text[8];
  std::snprintf(text, sizeof text, "%04x", config.usb_ids->first);
  ::setenv("ORVIK_USB_VID", text, /*overwrite=*/1);
  std::snprintf(text, sizeof text, "%04x", config.usb_ids->second);
  ::setenv("ORVIK_USB_PID", text, /*overwrite=*/1);
}

}  // namespace orvik::sane_backend
