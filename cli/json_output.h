#pragma once
// The JSON object of a command's --json: snake_case keys, printed with two-space indents and a
// closing newline.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

namespace orvik::cli {

void PrintJson(std::ostream& out, const nlohmann::json& object);

// A firmware version number (major * 10000 + minor * 100 + patch) as "1.03".
std::string FirmwareVersionText(int32_t version);

}  // namespace orvik::cli
