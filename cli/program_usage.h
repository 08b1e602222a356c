#pragma once
// orvik-cli's own usage: the global options and the list of commands.

#include <ostream>
#include <string_view>

#include "cli/command_list.h"

namespace orvik::cli {

void PrintProgramUsage(std::ostream& out, const CommandList& commands);

// A wrong program command line (before or instead of the command word): the one thing that is
// wrong and where to read more, on `err`; returns the usage status 2.
int ProgramUsageError(std::ostream& err, std::string_view why);

}  // namespace orvik::cli
