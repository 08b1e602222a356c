/*
 * Keeps the factory password as a one-way hash in the settings and checks typed passwords against
 * it. SetFactoryPassword tests the text, hashes it through HashFactoryPassword and writes the
 * result under the section and key that FactoryPasswordMatches reads; while that value is missing
 * or empty, the built-in hash is compared instead. Hashing and checking both need libsodium, which
 * SodiumReady starts once.
 */
#include "utility/settings/factory_password.h"

#include <sodium.h>

#include "platform/text/wide_text.h"

namespace orvik::settings {
namespace {

constexpr wchar_t kSection[] = L"Factory_Interface";
constexpr wchar_t kKey[] = L"PasswordHash";

bool SodiumReady() {
  // sodium_init returns 1 when the library is already running, hence >= 0. The static keeps the
  // first outcome, a failure included, for the whole process.
  static const bool ready = sodium_init() >= 0;
  return ready;
}

}  // namespace

const std::string_view kDeliveredFactoryPasswordHash =
    "$argon2id$v=19$m=65536,t=2,p=1$6NrNeqq8RnxQFHV/WlLmRg$"
    "91cnTBu+8gnWzqrofw0FjsbStnLR/TU4kTllF1lJeTg";

std::string HashFactoryPassword(std::string_view password) {
  if (!SodiumReady()) return {};
  char out[crypto_pwhash_STRBYTES];
  // Each call draws a new salt, so one password gives a different string every time: compare by
  // verifying, not by hashing again.
  if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    return {};
  }
  return out;
}

bool FactoryPasswordMatches(IAppSettings& settings, std::string_view typed) {
  if (!SodiumReady()) return false;
  std::string stored = text::WideToUtf8(settings.GetStringOrDefault(kSection, kKey, L""));
  if (stored.empty()) stored = kDeliveredFactoryPasswordHash;
  // A value that is not a hash in the form this library writes opens nothing.
  if (stored.size() >= crypto_pwhash_STRBYTES ||
      crypto_pwhash_str_needs_rehash(stored.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                     crypto_pwhash_MEMLIMIT_INTERACTIVE) < 0) {
    // Reached on -1, an unreadable hash; 1 means a valid hash with other cost limits, which is
    // still verified below.
    return false;
  }
  return crypto_pwhash_str_verify(stored.c_str(), typed.data(), typed.size()) == 0;
}

PasswordChange SetFactoryPassword(IAppSettings& settings, std::string_view password) {
  if (password.empty()) return PasswordChange::kEmpty;
  size_t characters = 0;  // UTF-8: every byte but the continuation bytes starts a character
  for (const char c : password) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return PasswordChange::kNotText;
    // "é" is 0xC3 0xA9: masking gives 0xC0, counted, then 0x80, skipped, so two bytes make one
    // character.
    if ((byte & 0xC0) != 0x80) ++characters;
  }
  if (characters > kMaxFactoryPasswordLength) return PasswordChange::kTooLong;
  const std::string hash = HashFactoryPassword(password);
  // Nothing has been written yet, so the earlier password stays in force.
  if (hash.empty()) return PasswordChange::kHashFailed;
  settings.WriteString(kSection, kKey, text::Utf8ToWide(hash));
  return PasswordChange::kDone;
}

}  // namespace orvik::settings
