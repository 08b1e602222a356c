#pragma once
// orvik-cli paper stage N | paper end N: the "Paper Staging" page.

#include "cli/cli_command.h"

namespace orvik::cli {

class PaperCommand final : public CliCommand {
 public:
  std::string_view Name() const override { return "paper"; }
  std::string_view Summary() const override;
  std::string_view Help() const override;
  int Run(CliContext& context, std::span<const std::string> args) override;
};

}  // namespace orvik::cli
