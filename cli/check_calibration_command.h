#pragma once
// orvik-cli check-calibration: scans the target again and says how evenly the calibration came
// out (core/scan/calibration_check_run.h), with an optional report of the column profile.

#include "cli/device_command.h"

namespace orvik::cli {

class CheckCalibrationCommand final : public ScannerCommand {
 public:
  const CommandDeclaration& Declaration() const override;

 protected:
  int Prepare(CliContext& context, const ParsedCommand& command) override;
  int Run(CliContext& context, const ParsedCommand& command,
          const ScannerSession& scanner_session) override;
};

}  // namespace orvik::cli
