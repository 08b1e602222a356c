/*
 * Finds the translation file for the user's language. The environment gives a locale name, the
 * tables turn it into a language number, and the number's primary part picks a file suffix. A
 * result of 0 means no language was recognised, and it leads to no translation file.
 */
#include "core/session/user_language.h"

#include <array>
#include <cstdlib>

namespace orvik::session {
namespace {

// Primary language numbers by ISO 639-1 code.
struct Primary {
  std::string_view code;
  uint16_t id;
};
// Several codes may share a number, as nb, nn and no do, so a number does not lead back to one
// code.
constexpr std::array kPrimary = {
    Primary{"ar", 1},  Primary{"bg", 2},  Primary{"ca", 3},  Primary{"zh", 4},  Primary{"cs", 5},
    Primary{"da", 6},  Primary{"de", 7},  Primary{"el", 8},  Primary{"en", 9},  Primary{"es", 10},
    Primary{"fi", 11}, Primary{"fr", 12}, Primary{"he", 13}, Primary{"hu", 14}, Primary{"is", 15},
    Primary{"it", 16}, Primary{"ja", 17}, Primary{"ko", 18}, Primary{"nl", 19}, Primary{"nb", 20},
    Primary{"nn", 20}, Primary{"no", 20}, Primary{"pl", 21}, Primary{"pt", 22}, Primary{"ro", 24},
    Primary{"ru", 25}, Primary{"hr", 26}, Primary{"sk", 27}, Primary{"sq", 28}, Primary{"sv", 29},
    Primary{"th", 30}, Primary{"tr", 31}, Primary{"uk", 34}, Primary{"sl", 36}, Primary{"et", 37},
    Primary{"lv", 38}, Primary{"lt", 39},
};

// Sublanguages other than the default (1), by language and territory.
struct Sub {
  std::string_view locale;
  uint16_t sub;
};
// Matched against the whole language_TERRITORY name; a locale not listed here, such as de_DE,
// keeps sublanguage 1.
constexpr std::array kSub = {
    Sub{"zh_TW", 1}, Sub{"zh_CN", 2}, Sub{"zh_HK", 3}, Sub{"zh_SG", 4}, Sub{"de_CH", 2},
    Sub{"de_AT", 3}, Sub{"de_LU", 4}, Sub{"de_LI", 5}, Sub{"en_GB", 2}, Sub{"fr_BE", 2},
    Sub{"fr_CA", 3}, Sub{"fr_CH", 4}, Sub{"pt_PT", 2}, Sub{"es_MX", 2},
};

struct Translation {
  uint16_t primary;
  std::string_view suffix;
};
// Keyed by primary language alone, so pt_PT and pt_BR both get PTB.
constexpr std::array kTranslations = {
    Translation{4, "CHS"},  Translation{5, "CSY"},  Translation{7, "DE"},   Translation{12, "FRA"},
    Translation{17, "JPN"}, Translation{21, "PLK"}, Translation{22, "PTB"}, Translation{25, "RUS"},
};

// Compares plain ASCII, so the answer does not depend on the C locale and a negative char is
// harmless.
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

}  // namespace

// The sublanguage goes above the low ten bits and the primary number into them. "de_CH.UTF-8" is
// cut to "de_CH", whose language "de" is 7 and sublanguage 2, giving 2 << 10 | 7 = 2055. A
// language not in the table gives 0.
uint16_t LanguageIdFromLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  locale = locale.substr(0, locale.find_first_of(".@"));
  const std::string_view language = locale.substr(0, locale.find('_'));
  if (language.size() < 2 || language.size() > 3 || !IsLower(language[0]) ||
      !IsLower(language[1])) {
    return 0;  // "C", "POSIX" and anything else that names no language
  }
  for (const auto& primary : kPrimary) {
    if (primary.code != language) continue;
    uint16_t sub = 1;
    for (const auto& entry : kSub) {
      if (entry.locale == locale) sub = entry.sub;
    }
    return static_cast<uint16_t>(sub << 10 | primary.id);
  }
  return 0;
}

uint16_t UserInterfaceLanguage(const std::function<const char*(const char*)>& getenv) {
  // The first variable with a usable value decides, even when its locale is unknown: LC_ALL set to
  // "C" gives 0 and LANG is not looked at.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = getenv(name);
    if (value == nullptr || *value == '\0') continue;
    std::string_view text(value);
    // LANGUAGE is a list of preferences separated by colons; the first one counts.
    if (std::string_view(name) == "LANGUAGE") text = text.substr(0, text.find(':'));
    // A LANGUAGE that starts with a colon has an empty first entry, so the next variable is tried.
    if (text.empty()) continue;
    return LanguageIdFromLocale(text);
  }
  return 0;
}

std::optional<std::string_view> TranslationSuffix(uint16_t language_id) {
  // Drops the sublanguage, which starts at bit 10: 2055 becomes 7 and finds "DE". The mask keeps
  // eight bits, enough while the primary numbers in the tables stay below 256.
  const auto primary = static_cast<uint16_t>(language_id & 0xFF);
  for (const auto& translation : kTranslations) {
    if (translation.primary == primary) return translation.suffix;
  }
  return std::nullopt;
}

std::optional<std::string> TranslationFileName(std::string_view program_name,
                                               uint16_t language_id) {
  const auto suffix = TranslationSuffix(language_id);
  if (!suffix) return std::nullopt;
  // The suffix follows the name with no separator: "utils" and "DE" give "utilsDE.qm".
  return std::string(program_name) + std::string(*suffix) + ".qm";
}

}  // namespace orvik::session
