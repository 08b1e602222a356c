/*
 * Holds what the commands share: Start checks the arguments, passes the factory gate where the
 * form asks for it and then runs Execute, and UsageError words a refusal.
 */
#include "cli/cli_command.h"

#include "cli/cli_texts.h"
#include "cli/factory_gate.h"

namespace orvik::cli {

bool CliCommand::WritesData(const ParsedCommand& command) const { return command.Has(kJsonOption); }

std::string CliCommand::CheckArguments(const ParsedCommand&) const { return {}; }

int CliCommand::Start(CliContext& context, const ParsedCommand& command) {
  if (const std::string why = CheckArguments(command); !why.empty()) {
    return UsageError(context.err, why);
  }
  // The gate comes after the argument check, so a wrong command line asks for no password; when it
  // is not passed, Execute does not run.
  if (command.form().factory && !PassFactoryGate(context, command.Has(kPasswordStdinOption))) {
    return kExitFailure;
  }
  return Execute(context, command);
}

int CliCommand::UsageError(std::ostream& err, std::string_view why) const {
  err << "orvik-cli: " << Name() << ": " << why << '\n'
      << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "Try '%1' for more information."),
                 {"orvik-cli help " + std::string(Name())})
      << '\n';
  return kExitUsage;
}

}  // namespace orvik::cli
