#pragma once
// orvik-cli blocks dump: the named fields of the scanner's settings and calibration blocks, with
// the checksum verdict of each.
// orvik-cli blocks read ID LENGTH [-o FILE]: the raw bytes of any block the scanner keeps.

#include "cli/cli_command.h"

namespace orvik::cli {

class BlocksCommand final : public CliCommand {
 public:
  std::string_view Name() const override { return "blocks"; }
  std::string_view Summary() const override;
  std::string_view Help() const override;
  int Run(CliContext& context, std::span<const std::string> args) override;
};

}  // namespace orvik::cli
