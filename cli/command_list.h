#pragma once
// Every orvik-cli command, in the order the usage lists them.

#include <memory>
#include <string_view>
#include <vector>

#include "cli/cli_command.h"

namespace orvik::cli {

using CommandList = std::vector<std::unique_ptr<CliCommand>>;

CommandList AllCommands();

// The command named `name`, or null.
CliCommand* FindCommand(const CommandList& commands, std::string_view name);

}  // namespace orvik::cli
