#include "gui/app/main_window_services.h"

#include <QDesktopServices>

#include "core/firmware/web_firmware_update.h"
#include "core/firmware/web_update.h"
#include "core/session/program_link.h"
#include "core/settings/connection_settings.h"

namespace orvik::app {

MainWindowServices ProgramWindowServices(ui::IOperatorInterface& ui,
                                         settings::IAppSettings& settings_xml,
                                         settings::IAppSettings& scanner_xml) {
  MainWindowServices services;
  services.ui = &ui;
  services.settings_xml = &settings_xml;
  services.scanner_xml = &scanner_xml;
  services.make_link = [](ui::IOperatorInterface& link_ui) { return MakeProgramLink(link_ui); };
  services.load_connection_settings = [] { settings::LoadConnectionSettings(); };
  services.today = [] { return Today(); };
  services.open_url = [](const QUrl& address) { QDesktopServices::openUrl(address); };
  services.run_modal = [](QDialog& dialog) { return dialog.exec(); };
  services.check_web_firmware = [](const firmware::WebSettings& web,
                                   std::optional<int32_t> firmware_version) {
    return firmware::CheckWebFirmwareVersion(web, firmware::KnownVersionNumber(firmware_version));
  };
  services.download_and_install_firmware = [](settings::IAppSettings& settings,
                                              link::ScannerLink& link,
                                              ui::IOperatorInterface& operator_ui) {
    firmware::DownloadAndInstallWebFirmware(settings, link, operator_ui);
  };
  return services;
}

}  // namespace orvik::app
