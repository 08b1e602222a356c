#pragma once
// Where the program's XML settings files lie: a folder of its own under the roaming
// application-data folder ($XDG_CONFIG_HOME, see platform/paths/user_dirs.h).

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace orvik::settings {

inline constexpr std::wstring_view kCompanyName = L"Vantoro";
inline constexpr std::wstring_view kApplicationName = L"Orvik Utilities";
inline constexpr std::wstring_view kSettingsVersion = L"1.1";
inline constexpr std::wstring_view kSettingsFileName = L"settings.xml";
inline constexpr std::wstring_view kScannerFileName = L"scanner.xml";

// Longest path returned, in characters.
inline constexpr size_t kMaxSettingsPathChars = 259;

// $XDG_CONFIG_HOME/company/application[/version]/file_name (no version folder when `version` is
// empty). The application-data folder is created (mode 0700) when missing, and so is each of the
// company, application and version folders. Throws CAppSettingsException, before any folder is
// made when it can tell in advance:
//   - no application-data folder (no home folder): system error 3;
//   - a path longer than kMaxSettingsPathChars: system error 206;
//   - something that is not a folder in a folder's place: system error 82;
//   - a folder that cannot be created: the system error of the failure.
std::filesystem::path SettingsFilePath(std::wstring_view company, std::wstring_view application,
                                       std::wstring_view version, std::wstring_view file_name);

}  // namespace orvik::settings
