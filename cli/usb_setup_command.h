#pragma once
// orvik-cli usb-setup VID:PID: names the scanner's USB ids in the user's port settings file and
// prints the udev rule that gives the user at the seat access to it.

#include "cli/cli_command.h"

namespace orvik::cli {

class UsbSetupCommand final : public CliCommand {
 public:
  std::string_view Name() const override { return "usb-setup"; }
  std::string_view Summary() const override;
  std::string_view Help() const override;
  int Run(CliContext& context, std::span<const std::string> args) override;
};

}  // namespace orvik::cli
