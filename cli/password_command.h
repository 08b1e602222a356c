#pragma once
// orvik-cli factory-password: sets the password that opens the "Factory Interface" sheet of the
// dialog application. Only its salted hash is stored (see core/settings/factory_password.h).

#include "cli/cli_command.h"

namespace orvik::cli {

class PasswordCommand final : public CliCommand {
 public:
  const CommandDeclaration& Declaration() const override;

 protected:
  int Execute(CliContext& context, const ParsedCommand& command) override;
};

}  // namespace orvik::cli
