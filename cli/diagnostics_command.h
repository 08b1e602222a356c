#pragma once
// orvik-cli diagnostics [--autocorrect]: the "Run diagnostics" button of the diagnostics page,
// with the values out of range named and an exit status a script can use.

#include "cli/cli_command.h"

namespace orvik::cli {

class DiagnosticsCommand final : public CliCommand {
 public:
  std::string_view Name() const override { return "diagnostics"; }
  std::string_view Summary() const override;
  std::string_view Help() const override;
  int Run(CliContext& context, std::span<const std::string> args) override;
};

}  // namespace orvik::cli
