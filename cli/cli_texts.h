#pragma once
// orvik-cli's own texts (its help, usage errors and labels) in the language in use.
//
// A text is marked where it is written with ORVIK_TRANSLATE_NOOP(kCliTextContext's value, ...),
// so that scripts/update-translations.sh collects it into the window's translation files, and
// looked up when it is shown. Placeholders %1 to %9 stand for what is filled in after the
// lookup (a name, a number), so that a translation may put them where its language wants them.
// JSON keys and data are never looked up: they stay English.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/operator/translatable.h"

namespace orvik::cli {

inline constexpr char kCliTextContext[] = "OrvikCli";

// The text in the language in use; `english` itself without a translation.
std::string CliText(std::string_view english);

// The same with %1, %2, ... replaced by `values`, in order (a placeholder without a value stays).
std::string CliText(std::string_view english, std::initializer_list<std::string_view> values);

// The reason of a failed save (an errno, or files::kNotRegularFile) in the language in use.
std::string FileErrorText(int error);

// Fills %1, %2, ... of `pattern` with `values`.
std::string FillPlaceholders(std::string_view pattern,
                             std::initializer_list<std::string_view> values);
std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& values);

// The columns `text` (UTF-8) takes on a terminal: a wide character (Chinese, Japanese) two, a
// combining one none.
size_t DisplayWidth(std::string_view text);

// `text` followed by blanks up to `width` columns, and at least one.
std::string PaddedTo(std::string_view text, size_t width);

}  // namespace orvik::cli
