#include "cli/scanner_session.h"

#include "core/settings/connection_settings.h"
#include "core/operator/string_table.h"

namespace orvik::cli {

ScannerSession OpenScannerSession(CliContext& context) {
  settings::LoadConnectionSettings();
  auto made = context.make_link ? context.make_link(context.ui) : nullptr;
  if (!made) made = std::make_unique<link::ScannerLink>(context.ui);
  link::ScannerLink* link = link::PublishScannerLink(std::move(made));
  return {link, app::IdentifyScanner(*link, context.ui)};
}

bool SettingsBlockArrived(CliContext& context, const ScannerSession& session) {
  if (session.startup.settings_whole) return true;
  context.ui.ShowMessage(ui::ids::kUsbReadFailure);
  return false;
}

}  // namespace orvik::cli
