#pragma once
// The start of every orvik-cli command that talks to the scanner: load the connection
// settings, publish the program's scanner link and identify the scanner, as the main window
// does when it opens.

#include "cli/cli_command.h"
#include "utility/app/scanner_startup.h"

namespace orvik::cli {

struct ScannerSession {
  link::ScannerLink* link;  // the program-wide link
  app::StartupResult startup;
};

// Refusals have been shown through context.ui when this returns.
ScannerSession OpenScannerSession(CliContext& context);

}  // namespace orvik::cli
