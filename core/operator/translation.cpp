#include "core/operator/translation.h"

#include <libintl.h>

#include <clocale>
#include <filesystem>
#include <system_error>

#include "core/operator/string_table.h"
#include "core/operator/terminal_operator.h"
#include "core/operator/translatable.h"
#include "platform/paths/program_location.h"

namespace orvik::operators {
namespace {

// The catalogues are converted from the translation files with the file's context in front of
// each source as "<context>|" (the part after the bar would tell apart equal sources of one
// context; the files have none), then the catalogues' context separator.
std::string CatalogueKey(std::string_view context, std::string_view source) {
  std::string key;
  key.reserve(context.size() + 2 + source.size());
  key.append(context);
  key += '|';
  key += '\004';
  key.append(source);
  return key;
}

std::filesystem::path CatalogueFolder() {
  if (const auto tree = paths::BuildTreeOfProgram()) {
    std::error_code error;
    auto folder = *tree / "locale";
    if (std::filesystem::is_directory(folder, error)) return folder;
  }
  return ORVIK_LOCALE_DIR;
}

}  // namespace

void BindTranslations() { ::bindtextdomain(kTranslationDomain, CatalogueFolder().c_str()); }

void UseUserLanguage() {
  // Only these two categories: LC_NUMERIC and the rest stay "C", so a decimal point in output
  // that scripts read never turns into a comma.
  std::setlocale(LC_MESSAGES, "");
  std::setlocale(LC_CTYPE, "");
  BindTranslations();
}

std::string Translate(std::string_view context, std::string_view source) {
  if (source.empty()) return {};
  const std::string key = CatalogueKey(context, source);
  // The lookup hands back its argument itself when the catalogue has no translation.
  const char* found = ::dgettext(kTranslationDomain, key.c_str());
  if (found == nullptr || found == key.c_str()) return std::string(source);
  return found;
}

std::string TranslatedTableText(int string_id) {
  const auto english = EnglishString(string_id);
  if (!english) return MessageText(string_id);
  return Translate("StringTable", *english);
}

std::string TranslatedFixedText(std::string_view text) {
  std::string whole = Translate(kFixedTextContext, text);
  // A reason or a system's error text joined after ": " is looked up apart from its lead.
  const size_t joint = text.find(": ");
  if (joint == std::string_view::npos || whole != text) return whole;
  return Translate(kFixedTextContext, text.substr(0, joint + 2)) +
         Translate(kFixedTextContext, text.substr(joint + 2));
}

std::string FillTemplate(std::string_view pattern, std::span<const std::string_view> values) {
  std::string out;
  out.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const size_t index = static_cast<size_t>(next - '1');
    if (pattern[i] == '%' && next >= '1' && next <= '9' && index < values.size()) {
      out += values[index];
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

std::string FillTemplate(std::string_view pattern, std::initializer_list<std::string_view> values) {
  return FillTemplate(pattern, std::span<const std::string_view>(values.begin(), values.size()));
}

TemplateText MakeTemplateText(std::string_view context, std::string_view pattern,
                              std::initializer_list<std::string_view> values) {
  return {FillTemplate(pattern, values), FillTemplate(Translate(context, pattern), values)};
}

}  // namespace orvik::operators
