#pragma once
// Settings of the program that have no place in the scanner's own files, each with one home:
// "settings.xml" in the settings folder (see settings_file_path.h), and a safe default when the
// value is absent.
//
//   section "Web", key "ServerBase"                the service web server, a full URL (default
//                                                  none: no web update check, and Help opens
//                                                  the manual shipped with the utility)
//   section "Factory_Interface", key "PasswordHash" the factory password (factory_password.h)
//   section "Scanner", key "RoutineTimeLimitSeconds" how long the program waits at most while a
//                                                  scanner routine (self calibration, automatic
//                                                  stitch) keeps the scanner busy (default 600)

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/settings/app_settings.h"

namespace orvik::settings {

inline constexpr int32_t kDefaultRoutineTimeLimitSeconds = 600;
inline constexpr std::string_view kHelpPath = "/manuals/utils/htmlhelp/index.html";

// One of the program's XML settings files ("settings.xml", "scanner.xml") in the settings
// folder, created on the first write; nullopt when the folder cannot be had (no home folder, a
// path too long, a file in a folder's place).
std::optional<std::filesystem::path> ProgramSettingsFile(std::wstring_view file_name);

// An IAppSettings over ProgramSettingsFile(file_name), or, when that has no place, an empty
// store in memory that reads nothing and keeps what is written until it is destroyed.
std::unique_ptr<IAppSettings> OpenProgramSettings(std::wstring_view file_name);

// The web server's base address from `settings`, without a closing slash so that paths can be
// appended; empty when no server is set (the default).
std::string WebServerBase(IAppSettings& settings);

// The bound of a scanner routine's busy wait, in milliseconds: RoutineTimeLimitSeconds when it
// is at least 1, else the default.
int64_t RoutineTimeLimitMs(IAppSettings& settings);

// The online help: the web server's base address followed by kHelpPath; empty when no server is
// set (Help then opens UserManualFile()).
std::string HelpAddress(IAppSettings& settings);

// The user manual shipped with the utility (index.html): the build tree's for a program run
// from the build tree, else the installed one (<datadir>/orvik-utilities/manual); nullopt when
// it is not there.
std::optional<std::filesystem::path> UserManualFile();

}  // namespace orvik::settings
