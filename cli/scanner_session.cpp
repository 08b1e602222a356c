#include "cli/scanner_session.h"

#include "core/link/write_check.h"
#include "core/operator/string_table.h"
#include "core/session/program_link.h"

namespace orvik::cli {

ScannerSession OpenScannerSession(CliContext& context) {
  link::ScannerLink& link = session::OpenProgramLink(
      context.ui, context.make_link ? context.make_link(context.ui) : nullptr);
  return {&link, session::IdentifyScanner(link, context.ui)};
}

bool SettingsBlockArrived(CliContext& context, const ScannerSession& scanner_session) {
  if (scanner_session.startup.SettingsWhole()) return true;
  if (scanner_session.startup.settings_damaged) {
    context.ui.ShowText(link::kDamagedSettingsRefusal);
  } else {
    context.ui.ShowMessage(operators::ids::kUsbReadFailure);
  }
  return false;
}

}  // namespace orvik::cli
