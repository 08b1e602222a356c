// orvik-gui-screenshots FOLDER [NAME]: pictures of the dialog application's windows for the
// README, taken on the virtual scanner, in the language of the locale (the program's built
// translations). With NAME only the main window is taken, into FOLDER/NAME. Run under a display
// server (scripts/screenshots.sh uses Xvfb).

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <cstdio>

#include "utility/app/about_dlg.h"
#include "utility/app/plenvo4utility_app.h"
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

// Shows the window, grabs its contents into a file in the folder and hides it again. False means
// that the window was not exposed in time or the file could not be written; only the second prints
// a line.
bool Save(QWidget& window, const QDir& folder, const QString& name) {
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return false;
  // Exposure only says that the window is on screen; these 200 ms keep the event loop running so
  // that pending painting can finish before the grab.
  QTest::qWait(200);
  const QString path = folder.filePath(name);
  const bool saved = window.grab().save(path);
  std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
  window.hide();
  return saved;
}

}  // namespace

// Exits with 2 for wrong arguments, 1 when the window cannot be initialised or a picture fails,
// and 0 otherwise. The language is loaded before any window is built.
int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: orvik-gui-screenshots FOLDER [NAME]\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  orvik::app::CPlenvo4utilityApp app;
  app.ChooseLanguage();
  app.LoadLanguageResources(QStringLiteral(ORVIK_TRANSLATIONS_BUILD_DIR "/orvik-utilities"));
  orvik::ui::QtPauseService pauses;
  orvik::ui::QtOperator ui(pauses);
  const auto settings_xml =
      orvik::settings::OpenProgramSettings(orvik::settings::kSettingsFileName);
  const auto scanner_xml = orvik::settings::OpenProgramSettings(orvik::settings::kScannerFileName);
  orvik::app::MainWindowServices services;
  services.ui = &ui;
  // The services hold plain pointers, so both settings objects and the operator must outlive the
  // window. Being declared before it, they are destroyed after it.
  services.settings_xml = settings_xml.get();
  services.scanner_xml = scanner_xml.get();
  // Returns at once without showing the dialog, so nothing the main window opens this way can wait
  // for a user.
  services.run_modal = [](QDialog&) { return 0; };

  orvik::app::CPlenvo4utilityDlg window(services);
  if (!window.Initialise()) return 1;
  if (argc == 3) return Save(window, folder, QString::fromLocal8Bit(argv[2])) ? 0 : 1;
  bool ok = Save(window, folder, "main-window.png");

  // This and the later dialogs have the main window as parent but live on the stack. Declared
  // after it, they are destroyed first and leave its child list before it would delete them.
  orvik::pages::CUtilitiesDlg user_sheet(&window);
  // The &= operator always evaluates its right side, so one failed picture does not stop the later
  // ones, yet still makes the exit status 1.
  ok &= Save(user_sheet, folder, "user-interface-sheet.png");
  orvik::pages::CPassDlg password([](std::string_view) { return false; }, &window);
  // The name must match the object name of the line edit inside CPassDlg, since findChild returns
  // null when it finds none.
  password.findChild<QLineEdit*>("password_edit")->setText("k482");
  ok &= Save(password, folder, "password-box.png");
  orvik::pages::CFactorySheet factory_sheet(&window);
  ok &= Save(factory_sheet, folder, "factory-interface-sheet.png");
  orvik::app::CAboutDlg about(&window);
  ok &= Save(about, folder, "about-box.png");
  return ok ? 0 : 1;
}
