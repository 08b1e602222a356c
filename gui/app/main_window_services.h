#pragma once
// MainWindowServices: what the main window takes from its surroundings, and the program's own
// set of them (ProgramWindowServices), made once where the program starts. The window calls each
// service as it is, without a fallback of its own; a test starts from the program's set and
// replaces the services it stands in for.

#include <QDialog>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/firmware/web_settings.h"
#include "core/link/scanner_link.h"
#include "core/operator/operator_interface.h"
#include "core/session/update_bookkeeping.h"
#include "core/settings/app_settings.h"

namespace orvik::gui::app {

struct MainWindowServices {
  // Messages, questions, the wait cursor and the pauses.
  operators::IOperatorInterface* ui = nullptr;
  // "settings.xml" (read) and "scanner.xml" (the first-run record).
  settings::IAppSettings* settings_xml = nullptr;
  settings::IAppSettings* scanner_xml = nullptr;
  // Makes the link the window publishes as the program's (OpenProgramLink).
  std::function<std::unique_ptr<link::ScannerLink>(operators::IOperatorInterface& ui)> make_link;
  // Reads the connection settings, before the link is made.
  std::function<void()> load_connection_settings;
  // Today's date, for the automatic-update bookkeeping.
  std::function<session::LocalDate()> today;
  // Opens an address on the desktop; the outcome is neither checked nor reported.
  std::function<void(const QUrl& address)> open_url;
  // Runs a dialog modally and returns its result.
  std::function<int(QDialog& dialog)> run_modal;
  // The automatic-update check: true when the server of `web` publishes firmware newer than
  // `firmware_version` (the scanner's, when the start-up read it). It runs on a thread of its
  // own, so it touches neither a settings store nor the link.
  std::function<bool(const firmware::WebSettings& web, std::optional<int32_t> firmware_version)>
      check_web_firmware;
  // Downloads the firmware the server of `settings_xml` publishes and installs it over `link`.
  std::function<void(settings::IAppSettings& settings_xml, link::ScannerLink& link,
                     operators::IOperatorInterface& ui)>
      download_and_install_firmware;
};

// The program's services: `ui` and the two settings stores as given (they must outlive the
// window), a link over the platform's transports with the activity log, the user's connection
// settings file, the system date, the desktop, QDialog::exec, and the maker's web server for the
// check and the download.
MainWindowServices ProgramWindowServices(operators::IOperatorInterface& ui,
                                         settings::IAppSettings& settings_xml,
                                         settings::IAppSettings& scanner_xml);

}  // namespace orvik::gui::app
