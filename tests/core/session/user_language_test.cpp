// Choosing the user-interface language and its translation file from the locale.

#include "core/session/user_language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace orvik::session {
namespace {

// An identifier holds the primary language in its low ten bits and the sublanguage above them:
// 0x0C07 is language 7, German, with sublanguage 3, Austria. The encoding after the dot and the
// modifier after @ do not count, a bare "fr" gets the identifier for France, and names without a
// known language give 0.
TEST(UserLanguage, LocaleNamesGiveWindowsLanguageIdentifiers) {
  const std::pair<const char*, uint16_t> cases[] = {
      {"de_DE.UTF-8", 0x0407},
      {"de_AT", 0x0C07},
      {"zh_CN.UTF-8", 0x0804},
      {"zh_TW", 0x0404},
      {"en_US.UTF-8", 0x0409},
      {"en_GB", 0x0809},
      {"fr", 0x040C},
      {"cs_CZ", 0x0405},
      {"pl_PL@euro", 0x0415},
      {"pt_BR.UTF-8", 0x0416},
      {"ru_RU", 0x0419},
      {"ja_JP", 0x0411},
      {"C", 0},
      {"POSIX", 0},
      {"", 0},
      {"xx_YY", 0},
  };
  for (const auto& [locale, id] : cases) EXPECT_EQ(LanguageIdFromLocale(locale), id) << locale;
}

TEST(UserLanguage, ThePrimaryLanguageChoosesTheFile) {
  // The sublanguage is ignored: 0x0404 and 0x0804 share the primary language 4 and so the same
  // file, and 0x0816, Portuguese of Portugal, gets the PTB file.
  const std::pair<uint16_t, const char*> cases[] = {
      {0x0407, "orvik-utilitiesDE.qm"},  {0x0C07, "orvik-utilitiesDE.qm"},
      {0x0804, "orvik-utilitiesCHS.qm"}, {0x0404, "orvik-utilitiesCHS.qm"},
      {0x0405, "orvik-utilitiesCSY.qm"}, {0x040C, "orvik-utilitiesFRA.qm"},
      {0x0411, "orvik-utilitiesJPN.qm"}, {0x0415, "orvik-utilitiesPLK.qm"},
      {0x0816, "orvik-utilitiesPTB.qm"}, {0x0419, "orvik-utilitiesRUS.qm"},
  };
  for (const auto& [id, file] : cases) {
    EXPECT_EQ(TranslationFileName("orvik-utilities", id), file) << id;
  }
  for (const uint16_t english : {0x0409, 0x0410, 0x0000}) {  // English, Italian, unknown
    // No value means that there is no translation file to load, which is so for an unsupported
    // language as well as for English.
    EXPECT_EQ(TranslationFileName("orvik-utilities", english), std::nullopt) << english;
  }
}

TEST(UserLanguage, TheFirstSetVariableOfLanguageLcAllLcMessagesLangDecides) {
  struct Case {
    std::map<std::string, std::string> env;
    uint16_t id;
  };
  // Each of the first four cases adds a variable that outranks those before it. "pl:en" is a list
  // whose first entry decides, giving 0x0415. A variable set to an empty string is passed over, so
  // the fifth case falls through to LANG.
  const Case cases[] = {
      {{{"LANG", "de_DE.UTF-8"}}, 0x0407},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}}, 0x040C},
      {{{"LANG", "de_DE"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "ru_RU"}}, 0x0419},
      {{{"LANG", "de_DE"}, {"LC_ALL", "ru_RU"}, {"LANGUAGE", "pl:en"}}, 0x0415},
      {{{"LANG", "de_DE"}, {"LANGUAGE", ""}, {"LC_ALL", ""}}, 0x0407},
      {{{"LANG", "C.UTF-8"}}, 0},
      {{}, 0},
  };
  for (const Case& c : cases) {
    // Like the C function, this gives a null pointer for an unset variable and so keeps it
    // distinct from an empty one. The pointers refer to strings in c.env, which outlives the call.
    const auto getenv = [&](const char* name) -> const char* {
      const auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(UserInterfaceLanguage(getenv), c.id);
  }
}

}  // namespace
}  // namespace orvik::session
