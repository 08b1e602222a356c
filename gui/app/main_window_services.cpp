/*
 * Fills a MainWindowServices with the caller's three objects as plain pointers and with lambdas
 * that forward to the session, settings and firmware functions or to Qt. No lambda captures
 * anything: what a service works on arrives as an argument at each call, so only the three
 * pointers tie the set to outside lifetimes.
 */
#include "gui/app/main_window_services.h"

#include <QDesktopServices>

#include "core/firmware/web_firmware_update.h"
#include "core/firmware/web_update.h"
#include "core/session/program_link.h"
#include "core/settings/connection_settings.h"

namespace orvik::gui::app {

MainWindowServices ProgramWindowServices(operators::IOperatorInterface& ui,
                                         settings::IAppSettings& settings_xml,
                                         settings::IAppSettings& scanner_xml) {
  MainWindowServices services;
  services.ui = &ui;
  services.settings_xml = &settings_xml;
  services.scanner_xml = &scanner_xml;
  services.make_link = [](operators::IOperatorInterface& link_ui) {
    return session::MakeProgramLink(link_ui);
  };
  services.load_connection_settings = [] { settings::LoadConnectionSettings(); };
  services.today = [] { return session::Today(); };
  services.open_url = [](const QUrl& address) { QDesktopServices::openUrl(address); };
  services.run_modal = [](QDialog& dialog) { return dialog.exec(); };
  // With both inputs passed in and nothing captured, the window can run this on its own thread;
  // `web` is a reference and must stay alive until the call returns.
  services.check_web_firmware = [](const firmware::WebSettings& web,
                                   std::optional<int32_t> firmware_version) {
    return firmware::CheckWebFirmwareVersion(web, firmware::KnownVersionNumber(firmware_version));
  };
  services.download_and_install_firmware = [](settings::IAppSettings& settings,
                                              link::ScannerLink& link,
                                              operators::IOperatorInterface& operator_ui) {
    firmware::DownloadAndInstallWebFirmware(settings, link, operator_ui);
  };
  return services;
}

}  // namespace orvik::gui::app
