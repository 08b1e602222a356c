#pragma once
// orvik-cli scan: scans a page to an image file through the scan path the SANE backend uses
// too (core/scan/page_scanner.h), with a progress bar of the lines received.

#include <span>
#include <string>

#include "cli/cli_command.h"

namespace orvik::cli {

class ScanCommand final : public CliCommand {
 public:
  const CommandDeclaration& Declaration() const override;
  std::string CheckArguments(const ParsedCommand& command) const override;

 protected:
  int Execute(CliContext& context, const ParsedCommand& command) override;
};

// The command line after the word "scan", parsed against the declaration and run.
int RunScanCommand(CliContext& context, std::span<const std::string> args);

}  // namespace orvik::cli
