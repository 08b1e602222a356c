#pragma once
// orvik-cli factory-password: sets the password that opens the "Factory Interface" sheet of the
// dialog application. Only its salted hash is stored (see core/settings/factory_password.h).

#include "cli/cli_command.h"

namespace orvik::cli {

class PasswordCommand final : public CliCommand {
 public:
  std::string_view Name() const override { return "factory-password"; }
  std::string_view Summary() const override;
  std::string_view Help() const override;
  int Run(CliContext& context, std::span<const std::string> args) override;
};

}  // namespace orvik::cli
