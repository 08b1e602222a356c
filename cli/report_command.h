#pragma once
// orvik-cli report: the service report (core/diagnostics/service_report.h), one archive (tar.gz)
// with what a developer needs to understand a scanner that misbehaves: versions and identity,
// blocks 7 and 23 raw and decoded, the settings check, the activity log, the component's trace
// log, the USB port and connection settings, the last escape records, and a README naming each
// file. It only reads from the scanner.

#include "cli/cli_command.h"

namespace orvik::cli {

class ReportCommand final : public CliCommand {
 public:
  const CommandDeclaration& Declaration() const override;

 protected:
  int Execute(CliContext& context, const ParsedCommand& command) override;
};

}  // namespace orvik::cli
