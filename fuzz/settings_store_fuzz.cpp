// Loads the settings store from a file of any content and reads everything it lists. Only the
// store's own exception may come out; a file that loads lists sections and keys that read back.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/settings/app_settings_exception.h"
#include "core/settings/xml_app_settings.h"

namespace {

std::filesystem::path g_file;

// Runs at exit and removes the whole temporary folder, not just the file; the error code overload
// keeps a failed removal from throwing.
void RemoveFolder() {
  std::error_code ignored;
  if (!g_file.empty()) std::filesystem::remove_all(g_file.parent_path(), ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "settings_store_fuzz.XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so pattern names the real folder from here on.
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  g_file = std::filesystem::path(pattern) / "settings.xml";
  std::atexit(RemoveFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using orvik::settings::CAppSettingsException;
  using orvik::settings::StringList;
  {
    // The inner scope closes the stream, so the bytes are flushed before the store is given the
    // path.
    std::ofstream out(g_file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  orvik::settings::CXMLAppSettings store(g_file);
  store.SetAutoSave(false);
  // An exception of any other type leaves this function and ends the run as a finding.
  try {
    StringList sections;
    store.ListSections(sections);
    for (const auto& section : sections) {
      StringList keys;
      store.ListKeys(section, keys, false);
      // Each key is read as text, binary, list and integer whatever it holds, so mismatched
      // conversions run too.
      for (const auto& key : keys) {
        (void)store.GetStringOrDefault(section, key, L"");
        std::vector<uint8_t> bytes;
        (void)store.TryGetBinary(section, key, bytes);
        StringList list;
        (void)store.TryGetStringList(section, key, list);
        (void)store.GetIntOrDefault(section, key, 0);
      }
      StringList with_values;
      store.ListKeys(section, with_values, true);
    }
  } catch (const CAppSettingsException&) {
  }
  return 0;
}
