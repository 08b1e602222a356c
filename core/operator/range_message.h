#pragma once
// The message a number box shows for a value outside its accepted range, as the terminal face
// and orvik-cli show it: in the language in use (translation.h), from the number box's own text.

#include <cstdint>
#include <string>
#include <utility>

#include "core/operator/translatable.h"
#include "core/operator/translation.h"

namespace orvik::operators {

inline constexpr char kRangeMessageTemplate[] =
    ORVIK_TRANSLATE_NOOP("IntegerBox", "Please enter an integer between %1 and %2.");

// "Please enter an integer between 2 and 240."
inline std::string RangeMessage(int32_t min, int32_t max) {
  std::string text = Translate("IntegerBox", kRangeMessageTemplate);
  for (const auto& [mark, value] : {std::pair{"%1", min}, std::pair{"%2", max}}) {
    if (const size_t at = text.find(mark); at != std::string::npos) {
      text.replace(at, 2, std::to_string(value));
    }
  }
  return text;
}

}  // namespace orvik::operators
