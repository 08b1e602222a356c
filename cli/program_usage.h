#pragma once
// orvik-cli's own usage: the global options and the list of commands.

#include <ostream>
#include <string_view>

#include "cli/command_list.h"

namespace orvik::cli {

void PrintProgramUsage(std::ostream& out, const CommandList& commands);

// The usage's option lines and its closing paragraph on signals and output, in English (the
// manual page takes them as they are).
extern const std::string_view kProgramOptionsHelp;
extern const std::string_view kProgramStopsHelp;

// A wrong program command line (before or instead of the command word): the one thing that is
// wrong and where to read more, on `err`; returns the usage status 2.
int ProgramUsageError(std::ostream& err, std::string_view why);

}  // namespace orvik::cli
