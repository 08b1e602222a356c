#pragma once
// orvik-cli firmware check | update: the web update from a terminal.
//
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
// Both ignore "AutoUpdateActive": that setting governs the check at the start of the dialog
// application, while these run because someone asked for them.

#include <span>
#include <string>
#include <string_view>

#include "cli/cli_command.h"
#include "core/firmware/version_text.h"

namespace orvik::cli {

inline constexpr int kExitUpdateAvailable = 100;

int RunFirmwareCheck(CliContext& context, std::span<const std::string> args);
int RunFirmwareUpdate(CliContext& context, std::span<const std::string> args);

// The paragraphs of the firmware command's help that explain the two.
std::string_view FirmwareWebHelp();

// A version as the scanner's firmware box shows it: the minor with two digits ("2.05").
std::string VersionText(const firmware::FirmwareVersion& version);

}  // namespace orvik::cli
