#pragma once
// orvik-cli calibrate: the main window's Calibrate button from a terminal, with an optional
// report of what a host calibration measured.

#include "cli/device_command.h"

namespace orvik::cli {

class CalibrateCommand final : public ScannerCommand {
 public:
  const CommandDeclaration& Declaration() const override;

 protected:
  int Prepare(CliContext& context, const ParsedCommand& command) override;
  int Run(CliContext& context, const ParsedCommand& command,
          const ScannerSession& scanner_session) override;
};

}  // namespace orvik::cli
