#pragma once
// The program's texts in the user's language outside the window application.
//
// orvik-cli and the SANE backend read message catalogues that the build makes from the window's
// own translation files (gui/resources/translations/*.ts), one per language, through the C
// library's message catalogues, so the terminal and a scanning program speak the window's
// language without a second copy of its texts. A text is looked up by its context and English
// source, as the window looks it up ("StringTable", "FixedText", "SaneOptions", ...). A text
// without a finished translation, a language without a catalogue and a missing catalogue all
// leave the English text.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace orvik::operators {

// The catalogues' domain: <folder>/<language>/LC_MESSAGES/orvik-utilities.mo.
inline constexpr char kTranslationDomain[] = "orvik-utilities";

// Points the domain at the build tree's catalogues when the running program lies in a build
// tree, at the installed ones otherwise. Takes nothing from the locale: a library calls it and
// then follows the locale its program set.
void BindTranslations();

// For a program: messages in the language of the user's locale (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG, as the C library reads them) and written in its character set (LC_CTYPE); numbers stay
// in the "C" form, so data reads the same in every language. Then BindTranslations. A locale
// that is not installed leaves English.
void UseUserLanguage();

// The translation of `source` in `context` in the language in use; `source` itself without one.
std::string Translate(std::string_view context, std::string_view source);

// A string-table text in the language in use; "(message N)" for an id the table lacks.
std::string TranslatedTableText(int string_id);

// A fixed text (translatable.h) in the language in use. A text "lead: detail" without a
// translation of its own is the lead's translation followed by the detail's, as the window
// shows it.
std::string TranslatedFixedText(std::string_view text);

// `pattern` with %1 to %9 replaced by `values`, in order (a placeholder without a value stays).
std::string FillTemplate(std::string_view pattern, std::span<const std::string_view> values);
std::string FillTemplate(std::string_view pattern, std::initializer_list<std::string_view> values);

// A text with changing parts, marked as its template (%1, %2, ...), made once in English (for
// logs, files and JSON) and once in the language in use (for the operator).
struct TemplateText {
  std::string english;
  std::string shown;
};
TemplateText MakeTemplateText(std::string_view context, std::string_view pattern,
                              std::initializer_list<std::string_view> values = {});

}  // namespace orvik::operators
