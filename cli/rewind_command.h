#pragma once
// orvik-cli rewind slow|fast: the "Rewind speed" page.

#include "cli/cli_command.h"

namespace orvik::cli {

class RewindCommand final : public CliCommand {
 public:
  std::string_view Name() const override { return "rewind"; }
  std::string_view Summary() const override;
  std::string_view Help() const override;
  int Run(CliContext& context, std::span<const std::string> args) override;
};

}  // namespace orvik::cli
