#include "core/settings/factory_password.h"

#include <sodium.h>

#include <optional>

#include "core/operator/translatable.h"
#include "core/operator/translation.h"
#include "core/settings/app_settings_exception.h"
#include "core/settings/settings_problem.h"
#include "platform/text/wide_text.h"

namespace orvik::settings {
namespace {

constexpr wchar_t kSection[] = L"Factory_Interface";
constexpr wchar_t kKey[] = L"PasswordHash";

bool SodiumReady() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}

// The stored hash; an empty text when the store holds none. nullopt, with *problem set, when
// the store cannot say (no access, a folder in the file's place, text that does not parse).
std::optional<std::string> StoredHash(IAppSettings& settings, std::string* problem) {
  try {
    return text::WideToUtf8(settings.GetString(kSection, kKey));
  } catch (const CAppSettingsException& e) {
    // No file, or a file without the section or the value: nothing was ever set.
    auto why = SettingsReadProblem(settings, e);
    if (!why) return std::string();
    if (problem) *problem = std::move(*why);
    return std::nullopt;
  }
}

}  // namespace

const std::string_view kDeliveredFactoryPasswordHash =
    "$argon2id$v=19$m=65536,t=2,p=1$6NrNeqq8RnxQFHV/WlLmRg$"
    "91cnTBu+8gnWzqrofw0FjsbStnLR/TU4kTllF1lJeTg";

std::string HashFactoryPassword(std::string_view password) {
  if (!SodiumReady()) return {};
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    return {};
  }
  return out;
}

bool FactoryPasswordMatches(IAppSettings& settings, std::string_view typed, std::string* problem) {
  if (problem) problem->clear();
  if (!SodiumReady()) return false;
  std::optional<std::string> stored = StoredHash(settings, problem);
  if (!stored) return false;
  if (stored->empty()) stored = std::string(kDeliveredFactoryPasswordHash);
  // Only a hash with exactly the parameters this program writes is checked: other costs (a
  // time parameter of 4294967295 runs for minutes) or another form open nothing.
  if (stored->size() >= crypto_pwhash_STRBYTES ||
      crypto_pwhash_str_needs_rehash(stored->c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                     crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    if (problem) {
      // Told to the operator alone, so in the language in use.
      *problem = operators::MakeTemplateText(
                     operators::kFixedTextContext,
                     ORVIK_TRANSLATE_NOOP("FixedText",
                                          "The factory password stored in the settings file %1 "
                                          "is damaged; set a new one."),
                     {SettingsStoreName(settings)})
                     .shown;
    }
    return false;
  }
  return crypto_pwhash_str_verify(stored->c_str(), typed.data(), typed.size()) == 0;
}

PasswordChange SetFactoryPassword(IAppSettings& settings, std::string_view password) {
  if (password.empty()) return PasswordChange::kEmpty;
  size_t characters = 0;  // UTF-8: every byte but the continuation bytes starts a character
  for (const char c : password) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return PasswordChange::kNotText;
    if ((byte & 0xC0) != 0x80) ++characters;
  }
  if (characters > kMaxFactoryPasswordLength) return PasswordChange::kTooLong;
  const std::string hash = HashFactoryPassword(password);
  if (hash.empty()) return PasswordChange::kHashFailed;
  settings.WriteString(kSection, kKey, text::Utf8ToWide(hash));
  return PasswordChange::kDone;
}

}  // namespace orvik::settings
