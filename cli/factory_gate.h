#pragma once
// The factory password in front of the commands of the "Factory Interface" sheet, as the
// dialog application's password box guards the sheet: asked for before the scanner is touched,
// not echoed on a terminal, compared exactly with the factory password of settings.xml. With
// `--password-stdin` the first line of standard input is the password (for scripts).

#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_command.h"

namespace orvik::cli {

inline constexpr std::string_view kPasswordStdinOption = "--password-stdin";

// The lines the factory commands add to their help.
inline constexpr std::string_view kFactoryGateHelp =
    "Asks for the factory password first (not shown while typed); --password-stdin reads it\n"
    "from the first line of standard input instead. A wrong password changes nothing and\n"
    "exits with status 1.\n";

// Removes --password-stdin from `args`, gets the password and checks it. False, after saying so
// on the error stream, when it is wrong or none was given.
bool PassFactoryGate(CliContext& context, std::vector<std::string>& args);

}  // namespace orvik::cli
