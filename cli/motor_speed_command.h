#pragma once
// orvik-cli motor-speed N: "Set Motor Speed" of the "Manual Stitch" page.

#include "cli/cli_command.h"

namespace orvik::cli {

class MotorSpeedCommand final : public CliCommand {
 public:
  std::string_view Name() const override { return "motor-speed"; }
  std::string_view Summary() const override;
  std::string_view Help() const override;
  int Run(CliContext& context, std::span<const std::string> args) override;
};

}  // namespace orvik::cli
