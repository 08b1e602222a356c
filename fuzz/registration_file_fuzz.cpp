// Parses component registration files. A file that parses must format to a text that parses to
// the same keys, and every lookup on it must stay within what was read.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/com/registration_file.h"

using orvik::com::RegistrationFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > RegistrationFile::kMaxFileBytes) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  RegistrationFile file;
  std::string error;
  if (RegistrationFile::Parse(text, &file, &error) != 0) return 0;

  RegistrationFile again;
  if (RegistrationFile::Parse(file.Format(), &again) != 0) std::abort();
  if (again.keys().size() != file.keys().size()) std::abort();
  for (const auto& key : file.keys()) {
    if (!again.HasKey(key.path)) std::abort();
    for (const auto& value : key.values) {
      if (again.GetValue(key.path, value.name) != value.data) std::abort();
    }
    (void)file.HasSubkeys(key.path);
  }
  // Edits of what was read keep the file whole.
  if (!file.keys().empty()) {
    const std::string first = file.keys().front().path;
    (void)file.SetValue(first, "Fuzz", "value");
    (void)file.RemoveKey(first);
    (void)file.Format();
  }
  return 0;
}
