// The eight translation files against the program's texts: every text the program can show
// (as scripts/update-translations.sh collects them) has a finished translation in every file,
// and a translation keeps its source's placeholders and its number of accelerator marks.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Compares the texts extracted from the program with eight .ts files, one for each suffix here.
// ReadTs turns both sides into maps keyed by context and source, so an extracted text is found in
// a language file by plain lookup. Placeholders and Accelerators then reduce source and
// translation to values that can be compared with ==. A table test first checks these two helpers
// on fixed pairs, since the comparison over the real files is only as good as they are.
constexpr std::array kSuffixes = {"DE", "FRA", "CSY", "PLK", "PTB", "RUS", "CHS", "JPN"};

// Argument markers of a text, sorted: Qt's %1..%99 (also %L1) and %n, and printf conversions
// (%d, %5.2f, %lu, ...). "%%" is a percent sign, and so is "%" before a blank (French "100 %").
std::vector<std::string> Placeholders(const std::string& text) {
  std::vector<std::string> found;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%' || i + 1 >= text.size()) continue;
    size_t j = i + 1;
    if (text[j] == '%') {
      i = j;
      continue;
    }
    // Steps over the L so that the digit test below sees the number; the stored marker still
    // starts at the percent sign, so "%L1" and "%1" count as different.
    if (text[j] == 'L' && j + 1 < text.size() && isdigit(static_cast<unsigned char>(text[j + 1])))
      ++j;
    if (isdigit(static_cast<unsigned char>(text[j])) || text[j] == 'n') {
      size_t end = j + 1;
      // Takes the whole run of digits, so "%12" is one marker and not "%1" followed by a 2. For %n
      // the loop stops at once and the marker is two characters long.
      while (text[j] != 'n' && end < text.size() && isdigit(static_cast<unsigned char>(text[end])))
        ++end;
      found.push_back(text.substr(i, end - i));
      // One short of the end, because the for loop adds one.
      i = end - 1;
      continue;
    }
    // Reads a printf conversion in its fixed order: flags, width and precision, length, then the
    // letter. "%5.2f" passes "5.2" and ends at f; "%lu" passes l and ends at u. In "100 % fertig"
    // the blank is none of these, so nothing is stored and the scan goes on behind the percent
    // sign.
    size_t end = j;
    while (end < text.size() && std::string_view("-+#0").find(text[end]) != std::string::npos)
      ++end;
    while (end < text.size() &&
           (isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.' || text[end] == '*'))
      ++end;
    while (end < text.size() && std::string_view("hlzjtq").find(text[end]) != std::string::npos)
      ++end;
    if (end < text.size() &&
        std::string_view("diouxXeEfFgGcsp").find(text[end]) != std::string::npos) {
      found.push_back(text.substr(i, end - i + 1));
      i = end;
    }
  }
  // Sorting lets a translation reorder its arguments, while repeats stay in the list: "%1 %1" does
  // not equal "%1 %2".
  std::sort(found.begin(), found.end());
  return found;
}

// Accelerator marks: single "&" ("&&" is an ampersand).
int Accelerators(const std::string& text) {
  int count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') continue;
    // Skips the second half of a pair, so "Save && &quit" gives 1, not 3.
    if (i + 1 < text.size() && text[i + 1] == '&') {
      ++i;
    } else {
      ++count;
    }
  }
  return count;
}

struct Translation {
  std::string text;
  std::string type;  // "", "unfinished", "vanished", "obsolete"
};
using Key = std::pair<std::string, std::string>;  // context, source

// A file that cannot be loaded records a test failure and gives an empty map; the caller carries
// on. Elements or attributes that are absent read as empty strings, and a null language pointer is
// allowed.
std::map<Key, Translation> ReadTs(const std::string& path, std::string* language) {
  pugi::xml_document document;
  const auto loaded = document.load_file(path.c_str());
  EXPECT_TRUE(loaded) << path << ": " << loaded.description();
  if (language) *language = document.child("TS").attribute("language").value();
  std::map<Key, Translation> messages;
  for (const auto context : document.child("TS").children("context")) {
    const std::string name = context.child_value("name");
    for (const auto message : context.children("message")) {
      const auto translation = message.child("translation");
      // The context is part of the key, so the same source in two contexts needs two translations.
      // A repeated key keeps the last entry read.
      messages[{name, message.child_value("source")}] = {translation.child_value(),
                                                         translation.attribute("type").value()};
    }
  }
  return messages;
}

TEST(TranslationCompleteness, PlaceholderAndAcceleratorCheckSeesTheDifference) {
  struct Case {
    const char* source;
    const char* translation;
    bool same_placeholders;
    bool same_accelerators;
  };
  const Case cases[] = {
      {"between %1 and %2.", "zwischen %2 und %1.", true, true},
      {"between %1 and %2.", "zwischen %1 und %1.", false, true},
      {"%d of %s", "%s: %d", true, true},
      {"%5.2f mm, %lu lines", "%5.2f mm", false, true},
      {"100%% done", "100 % fertig", true, true},
      {"%n files", "%1 Dateien", false, true},
      {"Online &Help", "&Online-Hilfe", true, true},
      {"Online &Help", "Online-Hilfe", true, false},
      {"Save && &quit", "Speichern && beenden", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.translation);
    EXPECT_EQ(Placeholders(c.source) == Placeholders(c.translation), c.same_placeholders);
    EXPECT_EQ(Accelerators(c.source) == Accelerators(c.translation), c.same_accelerators);
  }
}

TEST(TranslationCompleteness, EveryTextHasAFinishedTranslationInEveryLanguage) {
  std::string ignored;
  const auto texts = ReadTs(ORVIK_EXTRACTED_TEXTS, &ignored);
  // With no texts the loops below would check nothing and the test would pass.
  ASSERT_FALSE(texts.empty()) << "no texts extracted into " << ORVIK_EXTRACTED_TEXTS;
  std::set<std::string> languages;
  for (const char* suffix : kSuffixes) {
    const std::string path =
        std::string(ORVIK_TRANSLATIONS_SOURCE_DIR) + "/orvik-utilities" + suffix + ".ts";
    std::string language;
    const auto translations = ReadTs(path, &language);
    // The insert fails when two files name the same language, for instance after a file was copied
    // for a new language and its header left as it was.
    EXPECT_TRUE(languages.insert(language).second) << path << ": language " << language;
    // Runs over the program's texts, so entries that exist only in a translation file are not
    // looked at.
    for (const auto& [key, unused] : texts) {
      const auto where = "orvik-utilities" + std::string(suffix) + ".ts, context " + key.first +
                         ", source \"" + key.second + "\"";
      const auto found = translations.find(key);
      if (found == translations.end()) {
        ADD_FAILURE() << where << ": missing (run scripts/update-translations.sh)";
        continue;
      }
      const Translation& translation = found->second;
      // An empty type means finished. These checks do not stop the test, so one run lists the
      // faults of all files.
      EXPECT_TRUE(translation.type.empty())
          << where << ": marked " << translation.type << " \"" << translation.text << "\"";
      EXPECT_FALSE(translation.text.empty()) << where << ": empty";
      EXPECT_EQ(Placeholders(translation.text), Placeholders(key.second))
          << where << ": placeholders of \"" << translation.text << "\"";
      EXPECT_EQ(Accelerators(translation.text), Accelerators(key.second))
          << where << ": accelerator marks of \"" << translation.text << "\"";
    }
  }
}

}  // namespace
