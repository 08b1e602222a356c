#pragma once
// Reading a secret (a password) from orvik-cli's input: not echoed while the terminal itself is
// the input.

#include <optional>
#include <string>
#include <string_view>

#include "cli/cli_command.h"

namespace orvik::cli {

// Prints `prompt` (when not empty) and reads one line without echo; a closing CR is dropped.
// nullopt at the end of the input.
std::optional<std::string> ReadSecret(CliContext& context, std::string_view prompt);

}  // namespace orvik::cli
