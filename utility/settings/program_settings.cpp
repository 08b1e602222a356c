/*
 * Opens the program's settings and reads single values with their fallbacks applied.
 * OpenProgramSettings asks ProgramSettingsFile for a path and builds an XML store on it, or a
 * store in memory when there is no path, so callers get a usable object either way. The reading
 * functions work on both kinds through IAppSettings.
 */
#include "utility/settings/program_settings.h"

#include <map>

#include "platform/text/wide_text.h"
#include "utility/settings/settings_file_path.h"
#include "utility/settings/xml_app_settings.h"

namespace orvik::settings {
namespace {

// The store used when the settings folder cannot be had: it holds values for one run.
class MemorySettings final : public IAppSettings {
 public:
  std::wstring GetString(std::wstring_view section, std::wstring_view key) override {
    const auto it = values_.find({std::wstring(section), std::wstring(key)});
    // A missing value is told by an exception because an empty string is a value that can be
    // stored.
    if (it == values_.end()) throw CAppSettingsException::FromSystemError(kErrorNotFound);
    return it->second;
  }
  void ListSections(StringList& list) override { list.clear(); }
  void ListKeys(std::wstring_view, StringList& list, bool) override { list.clear(); }
  void WriteString(std::wstring_view section, std::optional<std::wstring_view> key,
                   std::optional<std::wstring_view> text) override {
    // A second write to the same pair replaces the first; a call without key or text changes
    // nothing.
    if (key && text) values_[{std::wstring(section), std::wstring(*key)}] = std::wstring(*text);
  }
  void WriteSection(std::wstring_view, const StringList&) override {
    throw CAppSettingsException::FromSystemError(kErrorNotFound);
  }

 private:
  std::map<std::pair<std::wstring, std::wstring>, std::wstring> values_;
};

}  // namespace

std::optional<std::filesystem::path> ProgramSettingsFile(std::wstring_view file_name) {
  // Other exception types pass through to the caller.
  try {
    return SettingsFilePath(kCompanyName, kApplicationName, kSettingsVersion, file_name);
  } catch (const CAppSettingsException&) {
    return std::nullopt;
  }
}

std::unique_ptr<IAppSettings> OpenProgramSettings(std::wstring_view file_name) {
  if (auto path = ProgramSettingsFile(file_name)) {
    return std::make_unique<CXMLAppSettings>(std::move(*path));
  }
  return std::make_unique<MemorySettings>();
}

std::string WebServerBase(IAppSettings& settings) {
  // Trailing slashes are cut because HelpAddress appends its path directly: "host//" becomes
  // "host", and a lone "/" becomes empty and so takes the default.
  std::string base = text::WideToUtf8(settings.GetStringOrDefault(L"Web", L"ServerBase", L""));
  while (!base.empty() && base.back() == '/') base.pop_back();
  if (base.empty()) return std::string(kDefaultWebServerBase);
  return base;
}

int64_t RoutineTimeLimitMs(IAppSettings& settings) {
  int32_t seconds = settings.GetIntOrDefault(L"Scanner", L"RoutineTimeLimitSeconds",
                                             kDefaultRoutineTimeLimitSeconds);
  // Zero and negative values mean the default, not "no limit".
  if (seconds < 1) seconds = kDefaultRoutineTimeLimitSeconds;
  // Widened before multiplying: 3,000,000 s gives 3,000,000,000 ms, beyond the int32_t maximum of
  // 2,147,483,647.
  return int64_t{seconds} * 1000;
}

std::string HelpAddress(IAppSettings& settings) {
  return WebServerBase(settings) + std::string(kHelpPath);
}

}  // namespace orvik::settings
