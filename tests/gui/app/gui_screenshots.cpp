// orvik-gui-screenshots FOLDER [NAME]: pictures of the dialog application's windows for the
// README, taken on the virtual scanner, in the language of the locale (the program's built
// translations). With NAME only the main window is taken, into FOLDER/NAME; with --check NAME
// the window of a calibration check (the Check button). Run under a display
// server (scripts/screenshots.sh uses Xvfb).

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "core/settings/program_settings.h"
#include "core/settings/settings_file_path.h"
#include "gui/app/about_dlg.h"
#include "gui/app/application.h"
#include "gui/app/calibration_check_dlg.h"
#include "gui/app/main_window.h"
#include "gui/pages/factory_password_dialog.h"
#include "gui/pages/factory_sheet.h"
#include "gui/pages/sheet_tabs.h"
#include "gui/pages/user_sheet.h"
#include "gui/widgets/group_box_style.h"
#include "gui/widgets/qt_operator.h"
#include "gui/widgets/qt_pause_service.h"
#include "gui/widgets/target_prompt.h"
#include "tests/support/qt_controls.h"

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

// The screen's picture of `window` with whatever lies over it (the progress indicator is a
// window of its own).
bool SaveScreenArea(QWidget& window, const QDir& folder, const QString& name) {
  const QRect area = window.frameGeometry().adjusted(-4, -4, 4, 4);
  const QString path = folder.filePath(name);
  const bool saved =
      window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(path);
  std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
  return saved;
}

// Answers the dialogs of a calibration run as a person would, and takes the pictures of the
// target prompt and of the window while the 1200-dpi white capture runs.
class CalibrationPhotographer {
 public:
  CalibrationPhotographer(QWidget& window, orvik::gui::widgets::QtPauseService& pauses,
                          const QDir& folder)
      : window_(window), pauses_(pauses), folder_(folder) {
    timer_.setInterval(50);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
    timer_.start();
  }
  bool ok() const { return prompt_taken_ && running_taken_ && ok_; }

 private:
  void Look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* prompt = qobject_cast<orvik::gui::widgets::CCalibrateDialog*>(modal)) {
      if (!prompt_taken_) {
        QTest::qWait(200);
        ok_ &= prompt->grab().save(folder_.filePath("target-prompt.png"));
        std::printf("wrote %s\n", qPrintable(folder_.filePath("target-prompt.png")));
        prompt_taken_ = true;
      }
      prompt->accept();
      return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      QAbstractButton* answer = box->button(QMessageBox::Yes);
      if (answer == nullptr) answer = box->button(QMessageBox::Ok);
      if (answer != nullptr) answer->click();
      return;
    }
    QWidget* indicator =
        orvik::testing::ShownWidget(orvik::gui::widgets::QtPauseService::kIndicatorName);
    if (indicator == nullptr || running_taken_) return;
    const QLabel* step = indicator->findChild<QLabel*>();
    if (step != nullptr && step->text() == "Colour white, 1200 dpi") {
      running_taken_ = true;
      ok_ &= SaveScreenArea(window_, folder_, "calibration-running.png");
    }
  }

  QWidget& window_;
  orvik::gui::widgets::QtPauseService& pauses_;
  QDir folder_;
  QTimer timer_;
  bool prompt_taken_ = false;
  bool running_taken_ = false;
  bool ok_ = true;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  orvik::gui::widgets::InstallProgramStyle();
  const bool check = argc == 4 && QString::fromLocal8Bit(argv[2]) == "--check";
  if (argc != 2 && argc != 3 && !check) {
    std::fprintf(stderr, "usage: orvik-gui-screenshots FOLDER [NAME | --check NAME]\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  orvik::gui::app::CPlenvo4utilityApp app;
  app.ChooseLanguage();
  app.LoadLanguageResources(QStringLiteral(ORVIK_TRANSLATIONS_BUILD_DIR "/orvik-utilities"));
  orvik::gui::widgets::QtPauseService pauses;
  // The calibration's four minutes of fixed waits, shortened a hundredfold.
  orvik::operators::ScaledPauseService quick_pauses(pauses, 0.01);
  orvik::gui::widgets::QtOperator ui(quick_pauses);
  const auto settings_xml =
      orvik::settings::OpenProgramSettings(orvik::settings::kSettingsFileName);
  const auto scanner_xml = orvik::settings::OpenProgramSettings(orvik::settings::kScannerFileName);
  orvik::gui::app::MainWindowServices services =
      orvik::gui::app::ProgramWindowServices(ui, *settings_xml, *scanner_xml);
  bool report_ok = false;
  bool check_ok = false;
  services.run_modal = [&](QDialog& dialog) {
    if (dialog.objectName() == "calibration_report") {
      dialog.resize(1000, 660);
      report_ok = Save(dialog, folder, "calibration-report.png");
    }
    // After a calibration the check's window opens the calibration's report.
    if (!check && dialog.objectName() == "calibration_check") {
      if (auto* report = dialog.findChild<QAbstractButton*>(
              orvik::gui::app::CCalibrationCheckDlg::kReportButtonName)) {
        report->click();
      }
    }
    if (check && dialog.objectName() == "calibration_check") {
      dialog.resize(1000, 660);
      check_ok = Save(dialog, folder, QString::fromLocal8Bit(argv[3]));
    }
    return 0;
  };

  orvik::gui::app::CPlenvo4utilityDlg window(services);
  if (!window.Initialise()) return 1;
  if (check) {
    // The Check button with the target prompt answered OK; the check's window is the picture.
    QTimer answer;
    answer.setInterval(50);
    QObject::connect(&answer, &QTimer::timeout, [] {
      if (auto* prompt = qobject_cast<orvik::gui::widgets::CCalibrateDialog*>(
              QApplication::activeModalWidget())) {
        prompt->accept();
      }
    });
    answer.start();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    window.OnCheck();
    return check_ok ? 0 : 1;
  }
  if (argc == 3) return Save(window, folder, QString::fromLocal8Bit(argv[2])) ? 0 : 1;
  bool ok = Save(window, folder, "main-window.png");
  // The Help menu open, with the record of the wire and the service report.
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  if (auto* bar = window.findChild<QMenuBar*>()) {
    for (QAction* entry : bar->actions()) {
      QMenu* help = entry->menu();
      if (help == nullptr) continue;
      help->popup(
          window.mapToGlobal(QPoint(bar->actionGeometry(entry).left(), bar->geometry().bottom())));
      QTest::qWait(300);
      const QRect area =
          window.frameGeometry().united(help->frameGeometry()).adjusted(-4, -4, 4, 4);
      const QString path = folder.filePath("help-menu.png");
      const bool saved = window.screen()
                             ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                             .save(path);
      std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
      ok &= saved;
      help->hide();
      break;
    }
  }
  window.hide();

  // The sheets over the link the window published, as the window opens them.
  const orvik::adjustments::PageServices sheet_services{.ui = &ui,
                                                        .link = orvik::link::ProgramScannerLink()};
  orvik::gui::pages::CUtilitiesDlg user_sheet(sheet_services, &window);
  ok &= Save(user_sheet, folder, "user-interface-sheet.png");
  // The Firmware Installation page with a cabinet chosen, and the window shown while it installs.
  orvik::gui::pages::CUtilitiesDlg firmware_sheet(sheet_services, &window);
  firmware_sheet.findChild<QLineEdit*>("path_edit")
      ->setText("/home/service/firmware/orvik-virtual-firmware-1.07.cab");
  ok &= Save(firmware_sheet, folder, "firmware-installation-page.png");
  {
    const orvik::operators::ProgressWindow progress(ui, orvik::operators::kFirmwareDownloading);
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->property("templateId") == QVariant(146) && top->isVisible()) {
        ok &= Save(*top, folder, "firmware-progress-window.png");
      }
    }
  }
  orvik::gui::pages::CPassDlg password([](std::string_view) { return false; }, &window);
  password.findChild<QLineEdit*>("password_edit")->setText("k482");
  ok &= Save(password, folder, "password-box.png");
  orvik::gui::pages::CFactorySheet factory_sheet(sheet_services, &window);
  ok &= Save(factory_sheet, folder, "factory-interface-sheet.png");
  orvik::gui::app::CAboutDlg about(&window);
  ok &= Save(about, folder, "about-box.png");

  // A host calibration on the virtual scanner (its profile has time_scale=0).
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  CalibrationPhotographer photographer(window, pauses, folder);
  window.OnCalibrate();
  ok &= photographer.ok() && report_ok;
  // The pages, each on its sheet's tab.
  const auto save_tab = [&](QDialog& sheet, orvik::gui::pages::CTabSheetClass& tabs, int index,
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
