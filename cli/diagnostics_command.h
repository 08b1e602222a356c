#pragma once
// orvik-cli diagnostics [--autocorrect]: the "Run diagnostics" button of the diagnostics page,
// with the values out of range named and an exit status a script can use.

#include "cli/device_command.h"

namespace orvik::cli {

class DiagnosticsCommand final : public ScannerCommand {
 public:
  const CommandDeclaration& Declaration() const override;

 protected:
  int Run(CliContext& context, const ParsedCommand& command,
          const ScannerSession& scanner_session) override;
};

}  // namespace orvik::cli
