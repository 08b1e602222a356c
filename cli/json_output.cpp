#include "cli/json_output.h"

#include <cstdio>

namespace orvik::cli {

void PrintJson(std::ostream& out, const nlohmann::json& object) {
  // Invalid UTF-8 in a text (a file name) is replaced, never a reason to print nothing.
  out << object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

std::string FirmwareVersionText(int32_t version) {
  char text[32];
  std::snprintf(text, sizeof text, "%d.%02d", version / 10000, version / 100 % 100);
  return text;
}

}  // namespace orvik::cli
