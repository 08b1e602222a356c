#pragma once
// orvik-cli blocks dump: the named fields of the scanner's settings and calibration blocks, with
// the checksum verdict of each.
// orvik-cli blocks read ID LENGTH [-o FILE]: the raw bytes of any block the scanner keeps.

#include "cli/device_command.h"

namespace orvik::cli {

class BlocksCommand final : public ScannerCommand {
 public:
  const CommandDeclaration& Declaration() const override;
  // Raw bytes go to standard output when no file is given.
  bool WritesData(const ParsedCommand& command) const override;
  std::string CheckArguments(const ParsedCommand& command) const override;

 protected:
  int Prepare(CliContext& context, const ParsedCommand& command) override;
  int Run(CliContext& context, const ParsedCommand& command,
          const ScannerSession& scanner_session) override;
};

}  // namespace orvik::cli
