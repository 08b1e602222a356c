#pragma once
// orvik-cli scan: scans a page to an image file through the SANE backend's scan path
// (sane/scanner_device.h), with a progress bar of the lines received.

#include "cli/cli_command.h"

namespace orvik::cli {

// The whole command: arguments, scan, file. Returns the exit status.
int RunScanCommand(CliContext& context, std::span<const std::string> args);
std::string_view ScanCommandHelp();

class ScanCommand final : public CliCommand {
 public:
  std::string_view Name() const override { return "scan"; }
  std::string_view Summary() const override { return "scan a page to a PNG, PNM or TIFF file"; }
  std::string_view Help() const override { return ScanCommandHelp(); }
  int Run(CliContext& context, std::span<const std::string> args) override {
    return RunScanCommand(context, args);
  }
};

}  // namespace orvik::cli
