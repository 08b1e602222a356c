// Every window and sheet on a small or high-density screen: the test program runs on a 1920x1080
// screen at scale 2 and on a 1366x768 screen at scale 1 (tests/gui/app/CMakeLists.txt).

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>
#include <optional>
#include <string>

#include "core/settings/xml_app_settings.h"
#include "gui/app/about_dlg.h"
#include "gui/app/calibration_check_dlg.h"
#include "gui/app/calibration_report_dlg.h"
#include "gui/app/main_window.h"
#include "gui/pages/factory_password_dialog.h"
#include "gui/pages/factory_sheet.h"
#include "gui/pages/user_sheet.h"
#include "gui/widgets/qt_operator.h"
#include "gui/widgets/qt_pause_service.h"
#include "gui/widgets/screen_fit.h"
#include "gui/widgets/target_prompt.h"
#include "tests/support/block_scanner_transport.h"
#include "tests/support/qt_controls.h"
#include "tests/support/scripted_operator.h"
#include "tests/support/temp_dir.h"

namespace orvik::gui {
namespace {

using testing::Control;

class WindowFit : public ::testing::Test {
 protected:
  WindowFit() {
    scanner_.blocks[7] = testing::SealedBlock(512, 0);
    scanner_.blocks[23] = testing::SealedBlock(1024, 0x02);
  }

  // The screen's free area less the window manager's frame.
  static QSize Room() {
    return QGuiApplication::primaryScreen()->availableGeometry().size() -
           QSize(widgets::kWindowFrameAllowance / 2, widgets::kWindowFrameAllowance);
  }

  // The window opens within the screen; where its placed size fits, it opens at that size
  // without scroll bars, as on any larger screen. `placed`: the size the window was made for,
  // when it is not its size hint.
  static void ExpectFits(QWidget& window, std::optional<QSize> placed = std::nullopt) {
    window.show();
    QCoreApplication::processEvents();
    SCOPED_TRACE(window.objectName().toStdString() + " room " + std::to_string(Room().width()) +
                 "x" + std::to_string(Room().height()) + " size " + std::to_string(window.width()) +
                 "x" + std::to_string(window.height()));
    // A window placed by hand has no size hint: its placed size; a window of fixed size: that.
    const bool fixed = window.minimumSize() == window.maximumSize();
    const QSize natural = placed                        ? *placed
                          : fixed                       ? window.minimumSize()
                          : window.sizeHint().isValid() ? window.sizeHint()
                                                        : window.size();
    EXPECT_LE(window.width(), Room().width());
    EXPECT_LE(window.height(), Room().height());
    EXPECT_LE(window.minimumSize().width(), Room().width());
    EXPECT_LE(window.minimumSize().height(), Room().height());
    const bool fits = natural.width() <= Room().width() && natural.height() <= Room().height();
    if (fits) {
      EXPECT_EQ(window.size(), natural);
    }
    for (const QScrollArea* area : window.findChildren<QScrollArea*>()) {
      if (!fits) continue;
      EXPECT_FALSE(area->verticalScrollBar()->isVisible());
      EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    }
    // Every button can be reached: inside the window, or in a scroll area that brings it there.
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
      if (!button->isVisibleTo(&window)) continue;
      const QRect at(button->mapTo(&window, QPoint(0, 0)), button->size());
      bool scrolls = false;
      for (const QScrollArea* area : window.findChildren<QScrollArea*>()) {
        scrolls |= area->widget()->isAncestorOf(button);
      }
      if (!scrolls) {
        EXPECT_TRUE(window.rect().contains(at)) << button->text().toStdString();
      }
    }
  }

  testing::TempDir dir_;
  settings::CXMLAppSettings settings_xml_{dir_ / "settings.xml"};
  settings::CXMLAppSettings scanner_xml_{dir_ / "scanner.xml"};
  testing::BlockScannerState scanner_;
  testing::ScriptedOperator ui_;
};

TEST_F(WindowFit, EveryWindowFitsTheScreen) {
  app::MainWindowServices services = app::ProgramWindowServices(ui_, settings_xml_, scanner_xml_);
  services.make_link = [this](operators::IOperatorInterface& ui) {
    return testing::BlockScannerLink(ui, scanner_);
  };
  services.load_connection_settings = [] {};
  services.today = [] { return session::LocalDate{24, 6, 2024}; };
  services.run_modal = [](QDialog&) { return 0; };
  app::CPlenvo4utilityDlg window(services);
  ASSERT_TRUE(window.Initialise());
  ExpectFits(window);
  // Utilities, Help and Exit are in view without scrolling, whatever the screen.
  for (int id : {1, 1069, 2}) {
    const QPushButton* button = Control<QPushButton>(window, id);
    ASSERT_NE(button, nullptr);
    const QRect at(button->mapTo(&window, QPoint(0, 0)), button->size());
    EXPECT_TRUE(window.rect().contains(at)) << id;
    for (const QScrollArea* area : window.findChildren<QScrollArea*>()) {
      if (!area->widget()->isAncestorOf(button)) continue;
      const QRect view(area->viewport()->mapTo(&window, QPoint(0, 0)), area->viewport()->size());
      EXPECT_TRUE(view.contains(at)) << id;
    }
  }
  // The status line with the progress of a calibration lies inside the window.
  const QWidget* status = window.findChild<QWidget*>(widgets::QtPauseService::kStatusLineName);
  ASSERT_NE(status, nullptr);
  EXPECT_TRUE(window.rect().contains(QRect(status->mapTo(&window, QPoint(0, 0)), status->size())));

  const adjustments::PageServices sheet_services{.ui = &ui_, .link = link::ProgramScannerLink()};
  pages::CUtilitiesDlg user(sheet_services);
  ExpectFits(user);
  pages::CFactorySheet factory(sheet_services);
  ExpectFits(factory);
  pages::CPassDlg password([](std::string_view) { return false; });
  ExpectFits(password);
  app::CAboutDlg about;
  ExpectFits(about);
  widgets::CCalibrateDialog prompt;
  ExpectFits(prompt);
  app::CCalibrationReportDlg report{calibration::CalibrationReport{}};
  ExpectFits(report, QSize(960, 640));
  app::CCalibrationCheckDlg check{calibration::CheckResult{}};
  ExpectFits(check, QSize(960, 640));
}

// The progress of a page's operation shows inside its sheet, and the firmware window stands in
// front of the sheet, whole on the screen, its title uncut, with the progress inside it.
TEST_F(WindowFit, ProgressStaysInsideTheWindowThatStartedIt) {
  const auto link = testing::BlockScannerLink(ui_, scanner_);
  ASSERT_TRUE(link->Connect());
  pages::CUtilitiesDlg sheet({.ui = &ui_, .link = link.get()});
  sheet.show();
  sheet.activateWindow();
  QApplication::setActiveWindow(&sheet);
  QCoreApplication::processEvents();
  widgets::QtPauseService pauses;
  widgets::QtOperator window_ui(pauses);
  const auto inside = [](const QWidget& window, const QWidget& widget) {
    return window.rect().contains(QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size()));
  };

  pauses.Progress("Automatic stitch", 0, 0);
  QWidget* indicator = testing::ShownWidget(widgets::QtPauseService::kIndicatorName);
  ASSERT_NE(indicator, nullptr);
  EXPECT_EQ(indicator->window(), &sheet);
  EXPECT_TRUE(inside(sheet, *indicator));
  pauses.EndProgress();

  const operators::ProgressWindow progress(window_ui, operators::kFirmwareDownloading);
  QWidget* firmware = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && testing::TemplateId(*top) == 146) firmware = top;
  }
  ASSERT_NE(firmware, nullptr);
  // Owned by the sheet: the window system keeps it in front of the sheet.
  EXPECT_EQ(firmware->parentWidget(), &sheet);
  ASSERT_NE(firmware->windowHandle(), nullptr);
  EXPECT_EQ(firmware->windowHandle()->transientParent(), sheet.windowHandle());
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(screen.contains(firmware->frameGeometry()))
      << firmware->frameGeometry().y() << " " << firmware->height();
  const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
  EXPECT_EQ(firmware->windowTitle(), "Firmware downloading");
  EXPECT_GT(firmware->width(),
            metrics.horizontalAdvance(firmware->windowTitle()) + 4 * metrics.height());
  pauses.Progress("Writing the firmware", 1, 2);
  indicator = testing::ShownWidget(widgets::QtPauseService::kIndicatorName);
  ASSERT_NE(indicator, nullptr);
  EXPECT_EQ(indicator->window(), firmware);
  EXPECT_TRUE(inside(*firmware, *indicator));
  pauses.EndProgress();
}

}  // namespace
}  // namespace orvik::gui
