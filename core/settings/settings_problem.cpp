/*
 * Turns a failed settings read into message text that names the store, or into nothing when the
 * error code just means that no value is stored.
 */
#include "core/settings/settings_problem.h"

#include "core/settings/xml_app_settings.h"

namespace orvik::settings {
namespace {

// Puts the system error in the low 16 bits of a failure HRESULT: 1168 (0x490) becomes 0x80070490.
constexpr HResult SystemCode(uint32_t error) { return static_cast<HResult>(0x80070000u | error); }

}  // namespace

std::string SettingsStoreName(IAppSettings& settings) {
  if (const auto* xml = dynamic_cast<const CXMLAppSettings*>(&settings)) {
    return "\"" + xml->path().string() + "\"";
  }
  return "in memory";
}

std::optional<std::string> SettingsReadProblem(IAppSettings& settings,
                                               const CAppSettingsException& error) {
  if (error.code() == SystemCode(kErrorFileNotFound) ||
      error.code() == SystemCode(kErrorNotFound)) {
    return std::nullopt;
  }
  const std::string name = SettingsStoreName(settings);
  const std::string what = error.what();
  // A message that already holds the store's name is passed on unchanged, so the name does not
  // appear twice.
  return what.find(name) != std::string::npos
             ? what
             : "The settings file " + name + " cannot be read: " + what;
}

}  // namespace orvik::settings
