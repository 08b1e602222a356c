#pragma once
// Small helpers for the arguments of orvik-cli's commands.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvik::cli {

// A signed decimal 32-bit integer, the whole text (an optional leading '-' or '+'); nullopt for
// anything else, including numbers that do not fit.
std::optional<int32_t> ParseInt32(std::string_view text);

// `count` integers separated by commas ("1,2,3,4,5"); nullopt when the text is not exactly that.
std::optional<std::vector<int32_t>> ParseIntegerList(std::string_view text, size_t count);

}  // namespace orvik::cli
