/*
 * Looks texts up in the language in use, fills in their placeholders and lays them out in terminal
 * columns. CliText translates first and fills afterwards, so a filled-in name is not itself looked
 * up; PaddedTo counts through DisplayWidth.
 */
#include "cli/cli_texts.h"

#include <cstring>
#include <cwchar>
#include <vector>

#include "core/operator/translation.h"
#include "platform/files/atomic_replace.h"

namespace orvik::cli {

std::string CliText(std::string_view english) {
  return operators::Translate(kCliTextContext, english);
}

std::string CliText(std::string_view english, std::initializer_list<std::string_view> values) {
  return FillPlaceholders(CliText(english), values);
}

std::string FileErrorText(int error) {
  // The system's own reasons come in the language of the C library's messages already.
  return error == files::kNotRegularFile
             ? CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "not a regular file"))
             : std::strerror(error);
}

std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& values) {
  // Views into values, which outlives the call that uses them.
  const std::vector<std::string_view> filled(values.begin(), values.end());
  return operators::FillTemplate(pattern, filled);
}

std::string FillPlaceholders(std::string_view pattern,
                             std::initializer_list<std::string_view> values) {
  return operators::FillTemplate(pattern, values);
}

size_t DisplayWidth(std::string_view text) {
  size_t width = 0;
  std::mbstate_t state{};
  for (size_t i = 0; i < text.size();) {
    wchar_t c = 0;
    const size_t length = std::mbrtowc(&c, text.data() + i, text.size() - i, &state);
    // A zero length (a NUL) must be handled here too, or i would not advance.
    if (length == 0 || length == static_cast<size_t>(-1) || length == static_cast<size_t>(-2)) {
      // Not a character of the locale's set: one column a byte, and start afresh.
      state = {};
      ++width;
      ++i;
      continue;
    }
    const int columns = ::wcwidth(c);
    // wcwidth gives -1 for a character that cannot be printed, which then adds nothing.
    width += columns > 0 ? static_cast<size_t>(columns) : 0;
    i += length;
  }
  return width;
}

std::string PaddedTo(std::string_view text, size_t width) {
  const size_t used = DisplayWidth(text);
  // "ab" gets three blanks at width 5, but one at width 2.
  return std::string(text) + std::string(used < width ? width - used : 1, ' ');
}

}  // namespace orvik::cli
