#pragma once
// The factory password in front of the commands of the "Factory Interface" sheet, as the
// dialog application's password box guards the sheet: asked for before the scanner is touched,
// not echoed on a terminal, compared exactly with the factory password of settings.xml. With
// `--password-stdin` the first line of standard input is the password (for scripts).

#include "cli/cli_command.h"

namespace orvik::cli {

// Gets the password (from the first line of the input when `from_stdin`, otherwise asked for)
// and checks it. False, after saying so on the error stream, when it is wrong or none was given.
bool PassFactoryGate(CliContext& context, bool from_stdin);

}  // namespace orvik::cli
