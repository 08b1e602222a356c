#pragma once
// orvik-cli calibrate: the main window's Calibrate button from a terminal, with an optional
// report of what a host calibration measured.

#include "cli/cli_command.h"

namespace orvik::cli {

class CalibrateCommand final : public CliCommand {
 public:
  std::string_view Name() const override { return "calibrate"; }
  std::string_view Summary() const override;
  std::string_view Help() const override;
  int Run(CliContext& context, std::span<const std::string> args) override;
};

}  // namespace orvik::cli
