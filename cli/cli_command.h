#pragma once
// One orvik-cli subcommand, and what every subcommand is given.
//
// A command declares what it takes (cli/command_declaration.h); the program parses the command
// line against the declaration, prints the usage and the help from it, asks for the factory
// password when the form is behind it, and only then calls Execute with the parsed command. A
// command that talks to the scanner derives from ScannerCommand (cli/device_command.h), which
// opens the session and passes it to the command's Run.

#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/command_declaration.h"
#include "cli/command_line.h"
#include "core/link/scanner_link.h"
#include "core/operator/operator_interface.h"

namespace orvik::cli {

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // the operation failed or the scanner was refused
inline constexpr int kExitUsage = 2;    // the command line was wrong

struct CliContext {
  std::istream& in;
  // The command's results, and nothing else: `ui` shows messages, questions and progress on
  // `err`.
  std::ostream& out;
  std::ostream& err;
  // Where `ui` writes: `err`.
  std::ostream& display;
  operators::IOperatorInterface& ui;
  // Makes the scanner link (empty: the program's link, core/session/program_link.h; a test
  // injects others).
  std::function<std::unique_ptr<link::ScannerLink>(operators::IOperatorInterface&)> make_link;
  // Whether `out` is a terminal (a person watching) rather than a pipe or a file.
  bool out_is_terminal = false;
  // The factor the virtual scanner's time_scale puts on pauses; 1 for a real scanner.
  double time_scale = 1.0;
};

class CliCommand {
 public:
  virtual ~CliCommand() = default;

  virtual const CommandDeclaration& Declaration() const = 0;
  // True when this command line writes data (JSON, raw bytes) to standard output, so that the
  // operator's messages must go to standard error. By default: when --json is given.
  virtual bool WritesData(const ParsedCommand& command) const;

  std::string_view Name() const { return Declaration().name; }
  std::string_view Summary() const { return Declaration().summary; }
  std::string Help() const { return HelpText(Declaration()); }

  // Checks of the arguments beyond their declaration (a list of five numbers, a range): the
  // reason the command line is wrong, or empty.
  virtual std::string CheckArguments(const ParsedCommand& command) const;

  // Refuses a wrong command line (CheckArguments), passes the factory gate when the form is
  // behind it, then executes. Returns the exit status.
  int Start(CliContext& context, const ParsedCommand& command);

  // The one way a command line is refused: the reason and where to read more on `err`, status 2.
  int UsageError(std::ostream& err, std::string_view why) const;

 protected:
  virtual int Execute(CliContext& context, const ParsedCommand& command) = 0;
};

}  // namespace orvik::cli
