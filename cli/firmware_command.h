#pragma once
// orvik-cli firmware: the firmware operations, one form each.
//
// install FILE.cab  the Firmware Installation page's "Download" (file variant).
// check   prints the firmware version the maker's server publishes and the scanner's, and
//         says by its exit status whether the published one is newer: 0 up to date,
//         kExitUpdateAvailable (100) newer firmware is published, 1 when either version cannot
//         be had (no server set, the server unreachable or not answering 200, a version text
//         that is not a version, the scanner refused).
// update  checks the same way; when newer firmware is published asks the main window's question
//         (--yes answers it), downloads the cabinet with a progress bar of the bytes received
//         and installs it with the installer's web variant. Exit 0 when nothing needed doing or
//         the installation went through, 1 otherwise.
//
// check and update ignore "AutoUpdateActive": that setting governs the check at the start of
// the dialog application, while these run because someone asked for them.

#include "cli/device_command.h"

namespace orvik::cli {

inline constexpr int kExitUpdateAvailable = 100;

class FirmwareCommand final : public ScannerCommand {
 public:
  const CommandDeclaration& Declaration() const override;

 protected:
  int Prepare(CliContext& context, const ParsedCommand& command) override;
  int Run(CliContext& context, const ParsedCommand& command,
          const ScannerSession& scanner_session) override;
};

// The forms' own work, in firmware_install.cpp and firmware_web_command.cpp.
int CheckFirmwareCabinet(CliContext& context, const std::string& cabinet);
int InstallFirmware(CliContext& context, const std::string& cabinet,
                    const ScannerSession& scanner_session);
int CheckFirmware(CliContext& context, bool json, const ScannerSession& scanner_session);
int UpdateFirmware(CliContext& context, const ScannerSession& scanner_session);

}  // namespace orvik::cli
