#pragma once
// orvik-cli power-save MINUTES: the main window's "Apply" of the power-save time.

#include "cli/cli_command.h"

namespace orvik::cli {

class PowerSaveCommand final : public CliCommand {
 public:
  std::string_view Name() const override { return "power-save"; }
  std::string_view Summary() const override;
  std::string_view Help() const override;
  int Run(CliContext& context, std::span<const std::string> args) override;
};

}  // namespace orvik::cli
