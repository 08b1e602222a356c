/*
 * Builds the same kinds of text in the app namespace, with model names from a table held here.
 * IsSupportedModel does not consult that table but repeats its code ranges, so a model added to
 * one must be added to the other.
 */
#include "core/session/main_window_texts.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "core/operator/translatable.h"

namespace orvik::app {
namespace {

struct ModelRange {
  int32_t first;
  // Names not listed are empty views, which is how a range shorter than nine ends.
  std::array<std::string_view, 9> names;  // by code from `first`; empty past the range
};

constexpr ModelRange kModelRanges[] = {
    {40,
     {"Kelto42 M", "Kelto42 C", "Kelto42 E", "Kelto36 M", "Kelto36 C", "Kelto36 E", "Kelto25 M",
      "Kelto25 C", "Kelto25 E"}},
    {49, {"Kelto40 M", "Kelto40 C", "Kelto40 E"}},
    {61,
     {"Kelto Brisko 42 M", "Kelto Brisko 42 C", "Kelto Brisko 42 E", "Kelto Brisko 36 M",
      "Kelto Brisko 36 C", "Kelto Brisko 36 E", "Kelto Brisko 25 M", "Kelto Brisko 25 C",
      "Kelto Brisko 25 E"}},
    {90, {"Kelto42 MFP", "Kelto36 MFP", "Kelto25 MFP", "Orvik25", "Orvik36"}},
};

}  // namespace

bool IsSupportedModel(int32_t model_code) {
  return (model_code >= 40 && model_code <= 51) || (model_code >= 61 && model_code <= 69) ||
         (model_code >= 90 && model_code <= 94);
}

std::string ModelName(int32_t model_code) {
  for (const auto& range : kModelRanges) {
    // Taken in 64 bits, since subtracting from a very low code could overflow 32 bits.
    const int64_t index = int64_t{model_code} - range.first;
    // An index inside the array can still lie past a short range: code 52 gives index 3 in the
    // range from 49, finds an empty name, matches no other range and ends as "no scanner".
    if (index >= 0 && index < static_cast<int64_t>(range.names.size()) &&
        !range.names[static_cast<size_t>(index)].empty()) {
      return std::string(range.names[static_cast<size_t>(index)]);
    }
  }
  return ORVIK_TRANSLATE_NOOP("FixedText", "no scanner");
}

std::string FirmwareText(int32_t version) {
  if (version < 0) return "V: ?.??";
  char text[32];
  if (version > 999'999) {
    std::snprintf(text, sizeof text, "V: %d.%02d", version / 10000, (version % 10000) / 100);
    return text;
  }
  // This digit stands alone, which holds because larger numbers have returned above: 123400 gives
  // 1 here, then 2, 3 and 4, so "V: 12.34".
  const int hundred_thousands = version / 100000;
  std::string result = "V: ";
  result += hundred_thousands == 0 ? ' ' : static_cast<char>('0' + hundred_thousands);
  result += static_cast<char>('0' + (version % 100000) / 10000);
  result += '.';
  result += static_cast<char>('0' + (version % 10000) / 1000);
  result += static_cast<char>('0' + (version % 1000) / 100);
  return result;
}

std::string UtilityVersionText(int major, int minor, int build) {
  char text[48];
  // The mask makes a major or build of 256 show as 0.
  std::snprintf(text, sizeof text, "V: %d.%d.%d ", major & 0xFF, minor, build & 0xFF);
  return text;
}

std::string UtilityVersionText() {
  return UtilityVersionText(ORVIK_VERSION_MAJOR, ORVIK_VERSION_MINOR, ORVIK_VERSION_PATCH);
}

}  // namespace orvik::app
