/*
 * Opens the program's link first and identifies the scanner over that same link; commands that
 * write settings then check here whether the settings read made at startup can be relied on.
 */
#include "cli/scanner_session.h"

#include "core/operator/string_table.h"
#include "core/session/program_link.h"

namespace orvik::cli {

ScannerSession OpenScannerSession(CliContext& context) {
  link::ScannerLink& link = session::OpenProgramLink(
      context.ui, context.make_link ? context.make_link(context.ui) : nullptr);
  return {&link, session::IdentifyScanner(link, context.ui)};
}

bool SettingsBlockArrived(CliContext& context, const ScannerSession& session) {
  if (session.startup.settings_whole) return true;
  context.ui.ShowMessage(operators::ids::kUsbReadFailure);
  return false;
}

}  // namespace orvik::cli
