#include "cli/scanner_session.h"

#include "utility/settings/connection_settings.h"

namespace orvik::cli {

ScannerSession OpenScannerSession(CliContext& context) {
  settings::LoadConnectionSettings();
  auto made = context.make_link ? context.make_link(context.ui) : nullptr;
  if (!made) made = std::make_unique<link::ScannerLink>(context.ui);
  link::ScannerLink* link = link::PublishScannerLink(std::move(made));
  return {link, app::IdentifyScanner(*link, context.ui)};
}

}  // namespace orvik::cli
