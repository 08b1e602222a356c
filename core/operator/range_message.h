#pragma once
// The message a number box shows for a value outside its accepted range, in English as the
// terminal face and orvik-cli show it (the dialog application shows its translation).

#include <cstdint>
#include <string>

namespace orvik::operators {

// "Please enter an integer between 2 and 240."
inline std::string RangeMessage(int32_t min, int32_t max) {
  return "Please enter an integer between " + std::to_string(min) + " and " + std::to_string(max) +
         ".";
}

}  // namespace orvik::operators
