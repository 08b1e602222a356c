#pragma once
// orvik-cli firmware: the firmware operations, one subcommand each ("install", ...). Every
// subcommand is one row of the table in firmware_command.cpp: its word, usage line, one-line
// summary and the function that runs it.

#include "cli/cli_command.h"

namespace orvik::cli {

struct FirmwareSubcommand {
  std::string_view name;
  std::string_view usage;    // the arguments after the word, e.g. "FILE.cab"
  std::string_view summary;  // one line
  int (*run)(CliContext& context, std::span<const std::string> args);
};

class FirmwareCommand final : public CliCommand {
 public:
  std::string_view Name() const override { return "firmware"; }
  std::string_view Summary() const override;
  std::string_view Help() const override;
  int Run(CliContext& context, std::span<const std::string> args) override;

 private:
  mutable std::string help_;
};

// firmware install FILE.cab: the Firmware Installation page's "Download" (file variant).
int RunFirmwareInstall(CliContext& context, std::span<const std::string> args);

}  // namespace orvik::cli
