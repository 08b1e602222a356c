/*
 * Turns argument text into integers strictly: ParseIntegerList cuts the text at its commas and
 * hands each piece to ParseInt32, and one bad piece refuses the whole list.
 */
#include "cli/command_arguments.h"

#include <charconv>

namespace orvik::cli {

std::optional<int32_t> ParseInt32(std::string_view text) {
  // One sign at most: "+5" is 5, while "+-5" and "++5" are no numbers.
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('+') || text.starts_with('-')) return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit, so "12x" is refused by the end
  // check.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::vector<int32_t>> ParseIntegerList(std::string_view text, size_t count) {
  std::vector<int32_t> values;
  for (;;) {
    const size_t comma = text.find(',');
    const auto value = ParseInt32(text.substr(0, comma));
    if (!value) return std::nullopt;
    values.push_back(*value);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  // An empty piece has already failed above, so "1,2," never gets here.
  if (values.size() != count) return std::nullopt;
  return values;
}

}  // namespace orvik::cli
