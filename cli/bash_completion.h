#pragma once
// The bash completion of orvik-cli, made from the commands' declarations: the commands, their
// subcommands, options, option values with a fixed few choices, and file or folder names where
// a file or folder is asked for. Installed as the completion of orvik-cli
// (`orvik-cli --completion bash`).

#include <string>

#include "cli/command_list.h"

namespace orvik::cli {

std::string BashCompletionScript(const CommandList& commands);

}  // namespace orvik::cli
