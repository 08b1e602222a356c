#pragma once
// The user-interface language: chosen once at start from the user's locale, as a 16-bit
// language identifier (primary language in the low 10 bits, sublanguage above them), and the
// translation file that goes with its primary language.
//
// Only the low 8 bits choose the translation, so every variant of a language (German in Germany
// 0x0407 and in Austria 0x0C07) shares one file:
//    4 Chinese "CHS"   5 Czech "CSY"    7 German "DE"    12 French "FRA"
//   17 Japanese "JPN" 21 Polish "PLK"  22 Portuguese "PTB" 25 Russian "RUS"
// Every other language is shown in English, the program's own texts.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orvik::session {

// The identifier of a POSIX locale name ("de_AT.UTF-8", "zh_TW", "pt", "C"); 0 when the language
// is not known (which means English).
uint16_t LanguageIdFromLocale(std::string_view locale);

// The language of the user's locale: the first of LANGUAGE (its first entry), LC_ALL,
// LC_MESSAGES and LANG that is set and not empty; 0 when none is. `getenv` reads a variable
// (null when unset); tests hand in their own.
uint16_t UserInterfaceLanguage(const std::function<const char*(const char*)>& getenv =
                                   [](const char* name) { return std::getenv(name); });

// The suffix of the translation of `language_id` ("DE"), or nullopt for English.
std::optional<std::string_view> TranslationSuffix(uint16_t language_id);

// The translation file of `language_id` for the program file `program_name`:
// "orvik-utilitiesDE.qm". nullopt for English.
std::optional<std::string> TranslationFileName(std::string_view program_name, uint16_t language_id);

}  // namespace orvik::session
