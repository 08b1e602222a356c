#pragma once
// orvik-cli checksum FILE...: the block and image checksums of files.

#include "cli/cli_command.h"

namespace orvik::cli {

class ChecksumCommand final : public CliCommand {
 public:
  std::string_view Name() const override { return "checksum"; }
  std::string_view Summary() const override;
  std::string_view Help() const override;
  int Run(CliContext& context, std::span<const std::string> args) override;
};

}  // namespace orvik::cli
