#pragma once
// The factory password that opens the "Factory Interface" sheet.
//
// It is never stored in the clear: settings.xml holds, in section "Factory_Interface" under
// "PasswordHash", a salted Argon2id hash in its standard text form ("$argon2id$v=19$m=...").
// While that value is absent from a store that can be read the delivered password applies,
// itself kept only as a hash. A store that cannot be read or does not parse keeps the gate shut:
// a damaged file must not bring the delivered password back.
// A typed password is checked by hashing it with the stored salt and parameters and comparing in
// constant time; the check is exact (case and every character count).

#include <string>
#include <string_view>

#include "core/settings/app_settings.h"

namespace orvik::settings {

// The longest password the password box takes, in characters.
inline constexpr size_t kMaxFactoryPasswordLength = 31;

// The hash of the delivered password.
extern const std::string_view kDeliveredFactoryPasswordHash;

// True when `typed` is the factory password of `settings`. False for every other text; false
// also, with a message naming the file in *problem (when given; otherwise cleared), when the
// store cannot be read or parsed, or the stored value is not a hash with the parameters this
// program writes (a damaged setting opens nothing; set a new password to mend it).
bool FactoryPasswordMatches(IAppSettings& settings, std::string_view typed,
                            std::string* problem = nullptr);

enum class PasswordChange { kDone, kEmpty, kTooLong, kNotText, kHashFailed };

// Stores the hash of `password` (1 to 31 characters, printable, no line breaks) as the factory
// password. kDone when stored; the others name what was wrong, and nothing is written. A failure
// of the settings file itself throws CAppSettingsException.
PasswordChange SetFactoryPassword(IAppSettings& settings, std::string_view password);

// A new salted hash of `password`; empty when hashing failed (out of memory).
std::string HashFactoryPassword(std::string_view password);

}  // namespace orvik::settings
