#pragma once
// orvik-cli stitch show | set | auto: the stitch values of the "Manual Stitch" page and the
// automatic stitch of the diagnostics page.

#include "cli/device_command.h"

namespace orvik::cli {

class StitchCommand final : public ScannerCommand {
 public:
  const CommandDeclaration& Declaration() const override;
  std::string CheckArguments(const ParsedCommand& command) const override;

 protected:
  int Run(CliContext& context, const ParsedCommand& command,
          const ScannerSession& scanner_session) override;
};

}  // namespace orvik::cli
