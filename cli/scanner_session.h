#pragma once
// The start of every orvik-cli command that talks to the scanner: load the connection
// settings, publish the program's scanner link and identify the scanner, as the main window
// does when it opens.

#include "cli/cli_command.h"
#include "core/session/scanner_startup.h"

namespace orvik::cli {

struct ScannerSession {
  link::ScannerLink* link;  // the program-wide link
  session::StartupResult startup;
};

// Refusals have been shown through context.ui when this returns.
ScannerSession OpenScannerSession(CliContext& context);

// For the commands that write single values into the settings block (block 7): true when the
// session's read of it arrived whole with a valid checksum. Otherwise tells the operator
// (message 137, or for a damaged block link::kDamagedSettingsRefusal, which names the repair)
// and returns false: a command never writes a block whose read went wrong in the same run, even
// if a later read would succeed.
bool SettingsBlockArrived(CliContext& context, const ScannerSession& scanner_session);

}  // namespace orvik::cli
