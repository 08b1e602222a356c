// orvik-utilities: the dialog application.
#include <QApplication>

#include "utility/app/plenvo4utility_app.h"
#include "utility/app/virtual_time_scale.h"
#include "utility/settings/program_settings.h"
#include "utility/settings/settings_file_path.h"
#include "utility/ui/qt_operator.h"
#include "utility/ui/qt_pause_service.h"

int main(int argc, char* argv[]) {
  // Must exist before the windows, and before applicationFilePath below, which needs the
  // application object.
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("orvik-utilities"));

  orvik::app::CPlenvo4utilityApp app;
  app.ChooseLanguage();
  app.LoadLanguageResources(QApplication::applicationFilePath());

  // Each of these three objects is built on the one before it, so this order also makes them go
  // away in reverse, users first.
  orvik::ui::QtPauseService window_pauses;
  orvik::ui::ScaledPauseService pauses(window_pauses, orvik::app::VirtualTimeScale());
  orvik::ui::QtOperator ui(pauses);
  const auto settings_xml =
      orvik::settings::OpenProgramSettings(orvik::settings::kSettingsFileName);
  const auto scanner_xml = orvik::settings::OpenProgramSettings(orvik::settings::kScannerFileName);

  orvik::app::MainWindowServices services;
  services.ui = &ui;
  // The services get plain pointers; settings_xml and scanner_xml keep ownership here and live
  // until Run has returned.
  services.settings_xml = settings_xml.get();
  services.scanner_xml = scanner_xml.get();
  return app.Run(std::move(services));
}
