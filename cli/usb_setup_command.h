#pragma once
// orvik-cli usb-setup VID:PID: names the scanner's USB ids in the user's port settings file and
// prints the udev rule that gives the user at the seat access to it.

#include "cli/cli_command.h"

namespace orvik::cli {

class UsbSetupCommand final : public CliCommand {
 public:
  const CommandDeclaration& Declaration() const override;
  std::string CheckArguments(const ParsedCommand& command) const override;

 protected:
  int Execute(CliContext& context, const ParsedCommand& command) override;
};

}  // namespace orvik::cli
