#include "cli/scanner_session.h"

#include "utility/settings/connection_settings.h"

namespace orvik::cli {

ScannerSession OpenScannerSession(CliContext& context) {
  settings::LoadConnectionSettings();
  auto& link = link::PublishScannerLink(context.make_link(context.ui));
  return {&link, app::IdentifyScanner(link, context.ui)};
}

}  // namespace orvik::cli
