#pragma once
// orvik-cli stitch show | set | auto: the stitch values of the "Manual Stitch" page and the
// automatic stitch routine of the diagnostics page.

#include "cli/cli_command.h"

namespace orvik::cli {

class StitchCommand final : public CliCommand {
 public:
  std::string_view Name() const override { return "stitch"; }
  std::string_view Summary() const override;
  std::string_view Help() const override;
  int Run(CliContext& context, std::span<const std::string> args) override;
};

}  // namespace orvik::cli
