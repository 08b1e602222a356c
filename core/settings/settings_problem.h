#pragma once
// How the messages name a settings store that cannot be read, the same wherever a setting is
// looked up (the factory gate, the web update).

#include <optional>
#include <string>

#include "core/settings/app_settings.h"
#include "core/settings/app_settings_exception.h"

namespace orvik::settings {

// The store's file in double quotes, or "in memory" for a store without one.
std::string SettingsStoreName(IAppSettings& settings);

// Why reading from `settings` failed with `error`, naming its file ("The settings file "..."
// does not parse: ..."). nullopt when the failure only means nothing is stored there: no file,
// or no such section or value.
std::optional<std::string> SettingsReadProblem(IAppSettings& settings,
                                               const CAppSettingsException& error);

}  // namespace orvik::settings
