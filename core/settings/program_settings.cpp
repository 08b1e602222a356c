/*
 * Opens the program's settings store and answers some fixed questions from it. The store is the
 * XML file when its path can be worked out, and otherwise one held in memory; callers see only
 * IAppSettings. The readers further down accept either kind and supply a default for a missing
 * value. The manual is looked up on disk without any settings.
 */
#include "core/settings/program_settings.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "core/settings/settings_file_path.h"
#include "core/settings/xml_app_settings.h"
#include "platform/paths/program_location.h"
#include "platform/text/wide_text.h"

#ifndef ORVIK_MANUAL_INSTALL_DIR
#error "the build sets ORVIK_MANUAL_INSTALL_DIR from the install prefix"
#endif

namespace orvik::settings {
namespace {

// The store used when the settings folder cannot be had: it holds values for one run, with the
// same contract as the file store (document order, deletions, and "not found" for a missing
// root, section or value).
class MemorySettings final : public IAppSettings {
 public:
  std::wstring GetString(std::wstring_view section, std::wstring_view key) override {
    return FindValue(FindSection(section), key)->second;
  }
  void ListSections(StringList& list) override {
    list.clear();
    // Deleting the last section leaves has_root_ set: such a store lists as empty, while one never
    // written to throws.
    if (!has_root_) ThrowNotFound();
    for (const auto& [name, values] : sections_) list.push_back(name);
  }
  void ListKeys(std::wstring_view section, StringList& list, bool with_values) override {
    list.clear();
    for (const auto& [key, text] : FindSection(section)->second) {
      list.push_back(with_values ? key + L'=' + text : key);
    }
  }
  void WriteString(std::wstring_view section, std::optional<std::wstring_view> key,
                   std::optional<std::wstring_view> text) override {
    if (!key) {
      sections_.erase(FindSection(section));
      return;
    }
    if (!text) {
      auto found = FindSection(section);
      // Both lookups come before the erase, so a missing section or value throws with nothing
      // changed. A section that loses its last value stays, empty.
      found->second.erase(FindValue(found, *key));
      return;
    }
    has_root_ = true;
    auto found = std::find_if(sections_.begin(), sections_.end(),
                              [&](const Section& s) { return s.first == section; });
    // insert may move the vector's storage, so found has to take the iterator it returns. Adding
    // at the end keeps document order.
    if (found == sections_.end())
      found = sections_.insert(sections_.end(), {std::wstring(section), {}});
    auto& values = found->second;
    auto value =
        std::find_if(values.begin(), values.end(), [&](const Value& v) { return v.first == *key; });
    if (value == values.end()) {
      values.emplace_back(std::wstring(*key), std::wstring(*text));
    } else {
      value->second = std::wstring(*text);
    }
  }
  void WriteSection(std::wstring_view section, const StringList& entries) override {
    // Looked up first so that a missing section throws before anything changes.
    auto found = FindSection(section);
    std::vector<Value> values;
    for (const std::wstring& entry : entries) {
      // "a=b=c" becomes key "a" with value "b=c". Repeated keys are all kept, and lookups then
      // find the first.
      const size_t equals = entry.find(L'=');
      if (equals == std::wstring::npos) {
        values.emplace_back(entry, L"");
      } else {
        values.emplace_back(entry.substr(0, equals), entry.substr(equals + 1));
      }
    }
    found->second = std::move(values);
  }

 private:
  using Value = std::pair<std::wstring, std::wstring>;
  using Section = std::pair<std::wstring, std::vector<Value>>;

  [[noreturn]] static void ThrowNotFound() {
    throw CAppSettingsException::FromSystemError(kErrorNotFound);
  }
  std::vector<Section>::iterator FindSection(std::wstring_view section) {
    auto found = std::find_if(sections_.begin(), sections_.end(),
                              [&](const Section& s) { return s.first == section; });
    if (found == sections_.end()) ThrowNotFound();
    return found;
  }
  static std::vector<Value>::iterator FindValue(std::vector<Section>::iterator section,
                                                std::wstring_view key) {
    auto& values = section->second;
    auto found =
        std::find_if(values.begin(), values.end(), [&](const Value& v) { return v.first == key; });
    if (found == values.end()) ThrowNotFound();
    return found;
  }

  bool has_root_ = false;  // the file store's root exists once something was written
  std::vector<Section> sections_;
};

}  // namespace

std::optional<std::filesystem::path> ProgramSettingsFile(std::wstring_view file_name) {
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
  // Each call makes its own empty store, so values written through one are not seen through
  // another and go when it is destroyed.
  return std::make_unique<MemorySettings>();
}

std::string WebServerBase(IAppSettings& settings) {
  // A base made only of slashes ends up empty, which HelpAddress treats the same as no server set.
  std::string base = text::WideToUtf8(settings.GetStringOrDefault(L"Web", L"ServerBase", L""));
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

int64_t RoutineTimeLimitMs(IAppSettings& settings) {
  int32_t seconds = settings.GetIntOrDefault(L"Scanner", L"RoutineTimeLimitSeconds",
                                             kDefaultRoutineTimeLimitSeconds);
  // Catches zero and negative limits, and also text without digits, which reads as 0 instead of
  // bringing the default by itself.
  if (seconds < 1) seconds = kDefaultRoutineTimeLimitSeconds;
  // Widened before multiplying: 3000000 seconds make 3000000000 ms, beyond a signed 32-bit value.
  return int64_t{seconds} * 1000;
}

std::string HelpAddress(IAppSettings& settings) {
  const std::string base = WebServerBase(settings);
  if (base.empty()) return {};
  return base + std::string(kHelpPath);
}

std::optional<std::filesystem::path> UserManualFile() {
  std::vector<std::filesystem::path> candidates;
  if (const auto tree = paths::BuildTreeOfProgram()) {
    // Comes first, so a program run from its build tree shows that tree's manual before an
    // installed one.
    candidates.push_back(*tree / "docs" / "manual" / "index.html");
  }
  candidates.emplace_back(ORVIK_MANUAL_INSTALL_DIR "/index.html");
  for (const auto& candidate : candidates) {
    // With an error_code the check does not throw on a file system error; a candidate that cannot
    // be examined counts as absent and the next is tried.
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}

}  // namespace orvik::settings
