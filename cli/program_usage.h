#pragma once
// orvik-cli's own usage: the global options and the list of commands.

#include <ostream>

#include "cli/command_list.h"

namespace orvik::cli {

void PrintProgramUsage(std::ostream& out, const CommandList& commands);

}  // namespace orvik::cli
