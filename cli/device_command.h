#pragma once
// The base of every orvik-cli command that talks to the scanner: it opens the session once
// (connection settings, the program's link, the scanner identified as the main window does),
// ends the command with status 1 when the scanner was refused, and hands the session to Run.
//
// When the command line writes data to standard output (--json, raw bytes), what the program's
// components print to the standard output descriptor meanwhile goes to standard error, and the
// command's result reaches standard output only once the scanner has been let go.

#include "cli/cli_command.h"
#include "cli/scanner_session.h"

namespace orvik::cli {

class ScannerCommand : public CliCommand {
 protected:
  // Checks made before the scanner is touched (a file to read, a folder to write, a range);
  // anything but kExitOk ends the command with that status.
  virtual int Prepare(CliContext& context, const ParsedCommand& command);
  // Runs with the scanner found, supported and identified.
  virtual int Run(CliContext& context, const ParsedCommand& command,
                  const ScannerSession& scanner_session) = 0;

 private:
  int Execute(CliContext& context, const ParsedCommand& command) final;
  int RunSession(CliContext& context, const ParsedCommand& command);
};

}  // namespace orvik::cli
