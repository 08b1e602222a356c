/*
 * Formats the scanner's name, its firmware version and the program's own version as short texts
 * for display; the functions keep no state.
 */
#include "core/session/display_texts.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "core/operator/translatable.h"
#include "protocol/model_table.h"

namespace orvik::session {

std::string ModelName(int32_t model_code) {
  const std::string_view name = protocol::ModelNameOf(model_code);
  if (name.empty()) return ORVIK_TRANSLATE_NOOP("FixedText", "no scanner");
  return std::string(name);
}

// The last two digits are dropped, not rounded: 123456 gives "V: 12.34". Below 100000 a blank
// replaces the leading digit to keep the width, so 12345 gives "V:  1.23". Above 999999 one
// character cannot hold the leading part, so 1234567 is printed as "V: 123.45".
std::string FirmwareText(int32_t version) {
  if (version < 0) return "V: ?.??";
  char text[32];
  if (version > 999'999) {
    std::snprintf(text, sizeof text, "V: %d.%02d", version / 10000, (version % 10000) / 100);
    return text;
  }
  const int hundred_thousands = version / 100000;
  std::string result = "V: ";
  result += hundred_thousands == 0 ? ' ' : static_cast<char>('0' + hundred_thousands);
  result += static_cast<char>('0' + (version % 100000) / 10000);
  result += '.';
  result += static_cast<char>('0' + (version % 10000) / 1000);
  result += static_cast<char>('0' + (version % 1000) / 100);
  return result;
}

// Only the low byte of `major` and `build` is shown, so 256 reads as 0; `minor` is printed whole.
// The text ends in a blank.
std::string UtilityVersionText(int major, int minor, int build) {
  char text[48];
  std::snprintf(text, sizeof text, "V: %d.%d.%d ", major & 0xFF, minor, build & 0xFF);
  return text;
}

std::string UtilityVersionText() {
  return UtilityVersionText(ORVIK_VERSION_MAJOR, ORVIK_VERSION_MINOR, ORVIK_VERSION_PATCH);
}

std::string UtilityVersionNumber() {
  return std::to_string(ORVIK_VERSION_MAJOR) + '.' + std::to_string(ORVIK_VERSION_MINOR) + '.' +
         std::to_string(ORVIK_VERSION_PATCH);
}

}  // namespace orvik::session
