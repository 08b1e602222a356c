#pragma once
// orvik-cli checksum FILE...: the block and image checksums of files.

#include "cli/cli_command.h"

namespace orvik::cli {

class ChecksumCommand final : public CliCommand {
 public:
  const CommandDeclaration& Declaration() const override;

 protected:
  int Execute(CliContext& context, const ParsedCommand& command) override;
};

}  // namespace orvik::cli
