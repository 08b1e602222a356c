#pragma once
// orvik-cli info: finds and identifies the scanner as the main window's start-up does, and
// prints what the main window shows.

#include "cli/device_command.h"

namespace orvik::cli {

class InfoCommand final : public ScannerCommand {
 public:
  const CommandDeclaration& Declaration() const override;

 protected:
  int Run(CliContext& context, const ParsedCommand& command,
          const ScannerSession& scanner_session) override;
};

}  // namespace orvik::cli
