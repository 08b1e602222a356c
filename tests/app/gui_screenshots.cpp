// orvik-gui-screenshots FOLDER: pictures of the dialog application's windows for the README,
// taken on the virtual scanner. Run under a display server (scripts/screenshots.sh uses Xvfb).

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <cstdio>

#include "utility/app/about_dlg.h"
#include "utility/app/plenvo4utility_dlg.h"
#include "utility/pages/factory_sheet.h"
#include "utility/pages/pass_dlg.h"
#include "utility/pages/tab_sheet_class.h"
#include "utility/pages/utilities_dlg.h"
#include "utility/settings/program_settings.h"
#include "utility/settings/settings_file_path.h"
#include "utility/ui/qt_operator.h"
#include "utility/ui/qt_pause_service.h"

namespace {

bool Save(QWidget& window, const QDir& folder, const QString& name) {
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return false;
  QTest::qWait(200);
  const QString path = folder.filePath(name);
  const bool saved = window.grab().save(path);
  std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
  window.hide();
  return saved;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: orvik-gui-screenshots FOLDER\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  orvik::ui::QtPauseService pauses;
  orvik::ui::QtOperator ui(pauses);
  const auto settings_xml =
      orvik::settings::OpenProgramSettings(orvik::settings::kSettingsFileName);
  const auto scanner_xml = orvik::settings::OpenProgramSettings(orvik::settings::kScannerFileName);
  orvik::app::MainWindowServices services;
  services.ui = &ui;
  services.settings_xml = settings_xml.get();
  services.scanner_xml = scanner_xml.get();
  services.run_modal = [](QDialog&) { return 0; };

  orvik::app::CPlenvo4utilityDlg window(services);
  if (!window.Initialise()) return 1;
  bool ok = Save(window, folder, "main-window.png");

  orvik::pages::CUtilitiesDlg user_sheet(&window);
  ok &= Save(user_sheet, folder, "user-interface-sheet.png");
  orvik::pages::CPassDlg password([](std::string_view) { return false; }, &window);
  password.findChild<QLineEdit*>("password_edit")->setText("k482");
  ok &= Save(password, folder, "password-box.png");
  orvik::pages::CFactorySheet factory_sheet(&window);
  ok &= Save(factory_sheet, folder, "factory-interface-sheet.png");
  orvik::app::CAboutDlg about(&window);
  ok &= Save(about, folder, "about-box.png");

  // The pages, each on its sheet's tab.
  const auto save_tab = [&](QDialog& sheet, orvik::pages::CTabSheetClass& tabs, int index,
                            const QString& name) {
    sheet.show();
    tabs.TabBar()->setCurrentIndex(index);
    return Save(sheet, folder, name);
  };
  ok &= save_tab(user_sheet, user_sheet.Tabs(), 1, "diagnostics-page.png");
  ok &= save_tab(user_sheet, user_sheet.Tabs(), 2, "rewind-speed-page.png");
  ok &= save_tab(factory_sheet, factory_sheet.Tabs(), 0, "manual-stitch-page.png");
  ok &= save_tab(factory_sheet, factory_sheet.Tabs(), 1, "paper-staging-page.png");
  return ok ? 0 : 1;
}
