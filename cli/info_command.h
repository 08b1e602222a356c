#pragma once
// orvik-cli info: finds and identifies the scanner as the main window's start-up does, and
// prints what the main window shows.

#include "cli/cli_command.h"

namespace orvik::cli {

class InfoCommand final : public CliCommand {
 public:
  std::string_view Name() const override { return "info"; }
  std::string_view Summary() const override;
  std::string_view Help() const override;
  int Run(CliContext& context, std::span<const std::string> args) override;
};

}  // namespace orvik::cli
