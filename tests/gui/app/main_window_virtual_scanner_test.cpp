// The main window over the platform's transports: the built USB component, found through the
// build tree's registration file, talking to the virtual scanner.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/calibration/calibration_tables.h"
#include "core/calibration/check_report.h"
#include "core/link/scanner_blocks.h"
#include "core/scan/calibration_check_run.h"
#include "core/settings/xml_app_settings.h"
#include "gui/app/application.h"
#include "gui/app/calibration_check_dlg.h"
#include "gui/app/main_window.h"
#include "gui/app/service_menu.h"
#include "gui/widgets/stop_request.h"
#include "protocol/virtual_scanner.h"
#include "tests/support/qt_controls.h"
#include "tests/support/scripted_operator.h"
#include "tests/support/temp_dir.h"
#include "tests/support/virtual_scanner_transport.h"
#include "usb_component/escape_dispatcher.h"

namespace orvik::gui::app {
namespace {

using testing::Control;
using testing::ScopedEnv;
using testing::ScriptedOperator;
using testing::TempDir;

namespace sb = protocol::settings_block;

// Presses Save... in `dialog`, chooses `folder` in the folder dialog and returns the text of the
// message that follows.
std::string SaveInto(QDialog& dialog, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  QPushButton* save = nullptr;
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (button->text() == "Save...") save = button;
  }
  if (save == nullptr) return "no Save...";
  std::string note;
  QTimer answer;
  answer.setInterval(10);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* files = qobject_cast<QFileDialog*>(modal)) {
      files->setDirectory(QString::fromStdString(folder.string()));
      QMetaObject::invokeMethod(files, "accept");
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      note = box->text().toStdString();
      box->accept();
    }
  });
  answer.start();
  save->click();
  return note;
}

// The lines of `text` that hold `what`.
int CountOf(const std::string& text, const std::string& what) {
  int count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

// The member names of a tar.gz archive, one a line, as the system's tar lists them.
std::string ArchiveListing(const std::filesystem::path& archive) {
  std::string listing;
  if (FILE* tar = ::popen(("tar -tzf '" + archive.string() + "' 2>&1").c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, tar) != nullptr) listing += buffer;
    ::pclose(tar);
  }
  return listing;
}

class MainWindowOnVirtualScanner : public ::testing::Test {
 protected:
  MainWindowServices Services() {
    MainWindowServices services = ProgramWindowServices(ui_, settings_xml_, scanner_xml_);
    services.run_modal = [this](QDialog&) {
      ++shown_;
      return 0;
    };
    return services;
  }

  TempDir home_;
  ScopedEnv registration_{"ORVIK_COM_SYSTEM_REGISTRATION", ORVIK_COM_BUILD_REGISTRATION};
  ScopedEnv config_{"XDG_CONFIG_HOME", (home_ / "config").c_str()};
  ScopedEnv state_{"XDG_STATE_HOME", (home_ / "state").c_str()};
  settings::CXMLAppSettings settings_xml_{home_ / "settings.xml"};
  settings::CXMLAppSettings scanner_xml_{home_ / "scanner.xml"};
  ScriptedOperator ui_;
  int shown_ = 0;
};

TEST_F(MainWindowOnVirtualScanner, StartsShowsTheScannerAndWritesThePowerSaveTime) {
  ScopedEnv profile(orvik::protocol::kVirtualScannerVariable, "model=61,firmware=2.10");
  CPlenvo4utilityDlg window(Services());
  ASSERT_TRUE(window.Initialise()) << (ui_.Messages().empty() ? "" : ui_.Messages().back());
  EXPECT_EQ(Control<QLineEdit>(window, 1062)->text(), "Kelto Brisko 42 M");
  EXPECT_EQ(Control<QLineEdit>(window, 1005)->text(), "V:  2.10");

  Control<QLineEdit>(window, 1004)->setText("241");
  QTest::mouseClick(Control<QPushButton>(window, 1028), Qt::LeftButton);
  EXPECT_EQ(ui_.Messages(), std::vector<std::string>{"Please enter an integer between 2 and 240."});
  EXPECT_EQ(ui_.PausesMs().back(), 2000);

  // The scanner holds what was written, with a checksum it accepted.
  std::array<uint8_t, protocol::block::kSettingsLength> block{};
  ASSERT_TRUE(link::ProgramScannerLink()->ReadSettingsBlock(block));
  EXPECT_EQ(link::BlockWord(block, sb::kPowerSaveSeconds), 14400);
  EXPECT_EQ(link::BlockWord(block, sb::kPowerSaveOn), 1);
  EXPECT_TRUE(commands::BlockCrcValid(block));
}

TEST_F(MainWindowOnVirtualScanner, RefusalsEndWithStatusZero) {
  struct Case {
    const char* profile;
    const char* registration;  // null: the build tree's
    const char* message;       // the last one shown
  };
  const std::string nowhere = (home_ / "none.conf").string();
  const Case cases[] = {
      {"model=52", nullptr, "Orvik scanner not detected - turn on scanner and restart software"},
      // Block 7 cannot be read (no stop), then block 23 comes back 1,000 bytes long.
      {"fail_bulk_in=1,short_read=1000", nullptr,
       "Error 100 - USB read failure - please attached the scanner to a different USB port"},
      // Without the component no transport finds a scanner.
      {"", nowhere.c_str(),
       "No scanner - turn on scanner and restart or change communication settings and restart "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profile);
    ScopedEnv profile(orvik::protocol::kVirtualScannerVariable, c.profile);
    ScopedEnv registration("ORVIK_COM_SYSTEM_REGISTRATION",
                           c.registration ? c.registration : ORVIK_COM_BUILD_REGISTRATION);
    ScriptedOperator ui;
    MainWindowServices services = Services();
    services.ui = &ui;
    CPlenvo4utilityApp app;
    EXPECT_EQ(app.Run(services), 0);
    ASSERT_FALSE(ui.Messages().empty());
    EXPECT_EQ(ui.Messages().back(), c.message);
  }
  EXPECT_EQ(shown_, 0);
}

TEST_F(MainWindowOnVirtualScanner, CalibrateRunsAHostCalibrationAndOffersItsReport) {
  // Firmware 1.03 calibrates on the host; time_scale=0 makes the scanner scan at once.
  ScopedEnv profile(orvik::protocol::kVirtualScannerVariable,
                    "time_scale=0,dim_pixels=3,seed=5,sheet=target");
  MainWindowServices services = Services();
  std::vector<QString> shown;  // the windows, in order
  int report_tabs = 0;
  services.run_modal = [&](QDialog& dialog) {
    shown.push_back(dialog.objectName());
    if (auto* tabs = dialog.findChild<QTabWidget*>()) report_tabs = tabs->count();
    // The check's window opens the report.
    if (auto* report = dialog.findChild<QPushButton*>(CCalibrationCheckDlg::kReportButtonName)) {
      QTest::mouseClick(report, Qt::LeftButton);
    }
    return 0;
  };
  CPlenvo4utilityDlg window(services);
  ASSERT_TRUE(window.Initialise());
  window.SetUpdatePending(true);
  QPushButton* calibrate = Control<QPushButton>(window, 1000);
  ASSERT_NE(calibrate, nullptr);
  ASSERT_TRUE(calibrate->isEnabled());

  // One question after "Complete", the check (taken); its window opens the report.
  ui_.AnswerTargetPrompt(true).Answer(true).AnswerTargetPrompt(true);
  QTest::mouseClick(calibrate, Qt::LeftButton);
  EXPECT_EQ(ui_.Messages(), std::vector<std::string>{"Complete"});
  EXPECT_FALSE(window.UpdatePending());
  EXPECT_EQ(shown, (std::vector<QString>{"calibration_check", "calibration_report"}));
  EXPECT_EQ(report_tabs, 2);  // 600 and 1200 dpi
  // The fixed waits of both procedures went through the pause service.
  int64_t paused = 0;
  for (int64_t ms : ui_.PausesMs()) paused += ms;
  EXPECT_GT(paused, 200000);

  std::array<uint8_t, protocol::block::kCalibrationLength> block{};
  ASSERT_TRUE(link::ProgramScannerLink()->ReadCalibrationBlock(block));
  for (int word : {0, 1, 2, 3, 8, 9}) EXPECT_EQ(link::BlockWord(block, 4 * word), 1) << word;

  // Cancel on the prompt: nothing more is shown or asked.
  ui_.AnswerTargetPrompt(false);
  QTest::mouseClick(calibrate, Qt::LeftButton);
  EXPECT_EQ(ui_.Messages().size(), 1u);
}

TEST_F(MainWindowOnVirtualScanner, CheckShowsTheVerdictBeforeAndAfterACalibration) {
  // The calibration target is the sheet in the scanner.
  ScopedEnv profile(orvik::protocol::kVirtualScannerVariable, "time_scale=0,sheet=target");
  MainWindowServices services = Services();
  std::vector<std::string> shown;  // object name and verdict of each window shown
  std::string saved_note;
  services.run_modal = [&](QDialog& dialog) {
    auto* verdict = dialog.findChild<QLabel*>(CCalibrationCheckDlg::kVerdictName);
    const bool report = dialog.findChild<QPushButton*>(CCalibrationCheckDlg::kReportButtonName);
    // Save... into a folder: the window says where the files went.
    if (saved_note.empty()) saved_note = SaveInto(dialog, home_ / "check");
    shown.push_back(dialog.objectName().toStdString() + " " +
                    (verdict ? verdict->text().toStdString() : "") + (report ? " +report" : ""));
    return 0;
  };
  CPlenvo4utilityDlg window(services);
  ASSERT_TRUE(window.Initialise());
  QPushButton* check = Control<QPushButton>(window, 1090);
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->text(), "Check");

  ui_.AnswerTargetPrompt(true);
  QTest::mouseClick(check, Qt::LeftButton);
  EXPECT_EQ(shown, std::vector<std::string>{"calibration_check Fail"});
  EXPECT_EQ(saved_note, "The report was saved in " + (home_ / "check").string() + ".");
  EXPECT_TRUE(std::filesystem::exists(home_ / "check" / calibration::kCheckCsvName));
  EXPECT_FALSE(ui_.WaitCursorShown());
  ASSERT_FALSE(ui_.progress_reports().empty());
  EXPECT_EQ(ui_.progress_reports().back().step, scan::kCheckColourStep);

  // Calibrate and take the check it offers after "Complete": no second question, and the
  // check's window offers the calibration's report.
  shown.clear();
  ui_.AnswerTargetPrompt(true).Answer(true).AnswerTargetPrompt(true);
  QTest::mouseClick(Control<QPushButton>(window, 1000), Qt::LeftButton);
  EXPECT_EQ(ui_.Messages(), std::vector<std::string>{"Complete"});
  EXPECT_EQ(shown, std::vector<std::string>{"calibration_check Pass +report"});

  // A cancelled prompt scans nothing and shows nothing.
  shown.clear();
  ui_.AnswerTargetPrompt(false);
  QTest::mouseClick(check, Qt::LeftButton);
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(ui_.Messages().size(), 1u);
}

TEST_F(MainWindowOnVirtualScanner, CheckOfAnotherSheetGivesNoVerdict) {
  // The virtual scanner's test chart in place of the target: the reason, and no verdict window.
  ScopedEnv profile(orvik::protocol::kVirtualScannerVariable, "time_scale=0,sheet=page");
  CPlenvo4utilityDlg window(Services());
  ASSERT_TRUE(window.Initialise());
  ui_.AnswerTargetPrompt(true);
  QTest::mouseClick(Control<QPushButton>(window, 1090), Qt::LeftButton);
  EXPECT_EQ(ui_.Messages(),
            std::vector<std::string>{"No check: the sheet is not the calibration target"});
  EXPECT_EQ(shown_, 0);
  EXPECT_FALSE(ui_.WaitCursorShown());
}

// Stop while a calibration runs: every control but Stop is disabled meanwhile, the run ends at its
// next safe point as a terminal's Ctrl-C ends it ("Failed" with its reason, the failure row, the
// linear tone tables back), and the window is usable again afterwards.
TEST_F(MainWindowOnVirtualScanner, StopEndsTheCalibrationAtItsNextSafePoint) {
  struct Case {
    const char* what;
    const char* firmware;
    int stop_at_pause;                 // Stop is pressed after this many pauses
    std::vector<int32_t> state_words;  // words 0 to 5, 8, 9 of block 23 afterwards
    bool tones_sent;                   // the run had sent tone tables before the stop
  };
  const Case cases[] = {
      {"after the clearing write of block 23", "1.03", 1, {0, 0, 0, 0, 40, 50, 1, 0}, false},
      {"in the 600-dpi procedure", "1.03", 20, {0, 0, 0, 0, 40, 50, 1, 0}, true},
      {"in the 1200-dpi procedure", "1.03", 80, {0, 0, 0, 0, 40, 50, 1, 0}, true},
      {"while the scanner calibrates itself", "1.07", 4, {5, 5, 5, 5, 40, 50, 5, 5}, false},
  };
  constexpr size_t kStateWords[] = {0, 1, 2, 3, 4, 5, 8, 9};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto clock = std::make_shared<clock::VirtualClock>();
    ScriptedOperator ui(clock);
    auto scanner = testing::MakeVirtualScanner(
        std::string("noise=0,selfcal_ms=60000,firmware=") + c.firmware, clock);
    MainWindowServices services = Services();
    services.ui = &ui;
    services.make_link = [&](operators::IOperatorInterface& window_ui) {
      return testing::VirtualScannerLink(window_ui, scanner, *clock);
    };
    CPlenvo4utilityDlg window(services);
    ASSERT_TRUE(window.Initialise());
    window.show();
    // Known state words in block 23, to see which row the run leaves.
    auto block = scanner->Block(23)->bytes;
    const int32_t words[] = {5, 5, 5, 5, 40, 50, 5, 5};
    for (size_t i = 0; i < 8; ++i) link::SetBlockWord(block, 4 * kStateWords[i], words[i]);
    link::SealBlock(block);
    ASSERT_TRUE(link::ProgramScannerLink()->WriteBlock(block, 23));

    auto* calibrate = Control<QPushButton>(window, 1000);
    auto* stop = window.findChild<QPushButton*>(CPlenvo4utilityDlg::kStopButtonName);
    ASSERT_NE(stop, nullptr);
    EXPECT_FALSE(stop->isVisible());
    int pauses = 0;
    bool held = true;
    ui.AnswerStopRequested([] { return widgets::StopWasRequested(); });
    ui.OnPause([&](int64_t, std::string_view) {
      if (++pauses != c.stop_at_pause) return;
      // What the person sees mid-run: the controls disabled, Stop offered.
      for (int id : {1000, 1090, 1028, 1, 2, 1069}) {
        held = held && !Control<QWidget>(window, id)->isEnabled();
      }
      held = held && !Control<QLineEdit>(window, 1004)->isEnabled() && stop->isVisible() &&
             stop->isEnabled();
      QTest::mouseClick(stop, Qt::LeftButton);
    });
    ui.AnswerTargetPrompt(true);
    QTest::mouseClick(calibrate, Qt::LeftButton);
    ui.OnPause({});

    EXPECT_TRUE(held);
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{"Failed"});  // no check offered
    EXPECT_EQ(ui.FailureReasons(), std::vector<std::string>{"the calibration was stopped"});
    std::vector<int32_t> state;
    for (size_t word : kStateWords) {
      state.push_back(link::BlockWord(scanner->Block(23)->bytes, 4 * word));
    }
    EXPECT_EQ(state, c.state_words);
    if (c.tones_sent) {
      std::vector<uint8_t> colour(protocol::block::kColourToneTableLength);
      std::vector<uint8_t> mono(protocol::block::kGreyToneTableLength);
      calibration::FillToneTable(calibration::ToneContent::kLinear, colour);
      calibration::FillToneTable(calibration::ToneContent::kLinear, mono);
      ASSERT_NE(scanner->Block(10), nullptr);
      EXPECT_EQ(scanner->Block(10)->bytes, colour);
      if (scanner->Block(11) != nullptr) {
        EXPECT_EQ(scanner->Block(11)->bytes, mono);
      }
    }
    // Afterwards: the controls back, Stop gone, and no stop left over for the next run.
    EXPECT_TRUE(calibrate->isEnabled());
    EXPECT_FALSE(stop->isVisible());
    EXPECT_FALSE(widgets::StopWasRequested());
  }
}

// The Help menu records the wire from the chosen file on, through every operation until Stop,
// without the factory password; the scan data's bytes only when asked for, with the warning in
// the file dialog's title. Its service report holds what orvik-cli report holds, this record
// among them.
TEST_F(MainWindowOnVirtualScanner, HelpMenuRecordsTheWireAndMakesAServiceReport) {
  ScopedEnv profile(orvik::protocol::kVirtualScannerVariable, "time_scale=0");
  ScopedEnv no_record(usb_port::kEscapeRecordVariable, "");
  MainWindowServices services = Services();
  int sheets = 0;
  services.run_modal = [&sheets](QDialog& dialog) {
    // The password box takes the delivered password; the factory sheet closes at once.
    if (dialog.property("templateId").toInt() == 139) ++sheets;
    if (dialog.property("templateId").toInt() != 130) return 0;
    QTest::keyClicks(Control<QLineEdit>(dialog, 1005), "k482");
    QTest::mouseClick(Control<QPushButton>(dialog, 1), Qt::LeftButton);
    return 0;
  };
  CPlenvo4utilityDlg window(services);
  ASSERT_TRUE(window.Initialise());
  const QString title = window.windowTitle();
  auto* record = window.findChild<QAction*>(ServiceMenu::kRecordName);
  auto* record_bytes = window.findChild<QAction*>(ServiceMenu::kRecordScanDataName);
  auto* stop = window.findChild<QAction*>(ServiceMenu::kStopRecordName);
  auto* report = window.findChild<QAction*>(ServiceMenu::kReportName);
  ASSERT_TRUE(record && record_bytes && stop && report);
  EXPECT_FALSE(stop->isVisible());

  // A cancelled dialog and a file that cannot be written start nothing.
  ui_.AnswerFile(std::nullopt).AnswerFile(home_ / "no/such/folder.rec");
  record->trigger();
  record->trigger();
  EXPECT_EQ(ui_.Messages(), std::vector<std::string>{"The record cannot be written to " +
                                                     (home_ / "no/such/folder.rec").string() +
                                                     ": No such file or directory"});
  EXPECT_EQ(window.windowTitle(), title);

  const std::filesystem::path wire = home_ / "wire.rec";
  ui_.AnswerFile(wire);
  record->trigger();
  EXPECT_EQ(ui_.FileCaptions().back().find("confidential"), std::string::npos);
  EXPECT_EQ(window.windowTitle(),
            title + " - recording the wire to " + QString::fromStdString(wire.string()));
  EXPECT_TRUE(stop->isVisible());
  EXPECT_FALSE(record->isVisible());
  // Apply, and the factory sheet behind the password.
  Control<QLineEdit>(window, 1004)->setText("30");
  QTest::mouseClick(Control<QPushButton>(window, 1028), Qt::LeftButton);
  QTest::mouseClick(&window, Qt::RightButton, {}, QPoint(5, 200));
  EXPECT_EQ(sheets, 1);

  const std::filesystem::path archive = home_ / "report.tar.gz";
  ui_.AnswerFile(archive);
  report->trigger();
  ASSERT_EQ(ui_.Messages().size(), 2u);
  EXPECT_TRUE(
      ui_.Messages().back().starts_with("The service report was written to " + archive.string()))
      << ui_.Messages().back();
  const std::string listing = ArchiveListing(archive);
  for (const char* name : {"README.txt", "versions.txt", "block7.bin", "block23.bin", "blocks.txt",
                           "settings_check.txt", "trace.log", "usb_port.txt", "connection.txt",
                           "records/1-wire.rec"}) {
    EXPECT_NE(listing.find(std::string("orvik-report/") + name + "\n"), std::string::npos)
        << name << "\n"
        << listing;
  }

  stop->trigger();
  EXPECT_EQ(window.windowTitle(), title);
  EXPECT_TRUE(record->isVisible());
  const std::string text = testing::ReadFileText(wire);
  // A header for each component object: the one made at the start, the report's.
  EXPECT_EQ(CountOf(text, "{\"orvik_escape_record\":1,\"scan_data\":\"checksum\"}\n"), 2);
  EXPECT_GE(CountOf(text, "\"code\":1151,"), 1);  // Apply's block write
  EXPECT_GE(CountOf(text, "\"code\":1150,"), 4);  // the sheet's and the report's block reads
  EXPECT_EQ(text.find("k482"), std::string::npos);
  EXPECT_EQ(text.find("6b343832"), std::string::npos);
  // Nothing after Stop.
  QTest::mouseClick(Control<QPushButton>(window, 1028), Qt::LeftButton);
  EXPECT_EQ(testing::ReadFileText(wire), text);

  // With the scan data's bytes: the dialog warns, and the record says so in its header.
  const std::filesystem::path bytes = home_ / "bytes.rec";
  ui_.AnswerFile(bytes);
  record_bytes->trigger();
  EXPECT_NE(ui_.FileCaptions().back().find("a scanned page may be confidential"),
            std::string::npos);
  stop->trigger();
  EXPECT_TRUE(testing::ReadFileText(bytes).starts_with(
      "{\"orvik_escape_record\":1,\"scan_data\":\"bytes\"}\n"));
  EXPECT_EQ(ui_.Messages().size(), 2u);
}

// Started with ORVIK_ESCAPE_RECORD, the window records from its start and shows it; Stop ends
// the record there.
TEST_F(MainWindowOnVirtualScanner, RecordFromTheEnvironmentShowsAndStops) {
  ScopedEnv profile(orvik::protocol::kVirtualScannerVariable, "time_scale=0");
  const std::filesystem::path wire = home_ / "started.rec";
  ScopedEnv record(usb_port::kEscapeRecordVariable, wire.c_str());
  CPlenvo4utilityDlg window(Services());
  ASSERT_TRUE(window.Initialise());
  EXPECT_TRUE(window.windowTitle().endsWith(" - recording the wire to " +
                                            QString::fromStdString(wire.string())));
  window.findChild<QAction*>(ServiceMenu::kStopRecordName)->trigger();
  EXPECT_EQ(window.windowTitle(), "Orvik Utilities");
  const std::string text = testing::ReadFileText(wire);
  EXPECT_EQ(CountOf(text, "\"orvik_escape_record\""), 1);
  EXPECT_GE(CountOf(text, "\"code\":1150,"), 2);  // the start-up's block reads
  QTest::mouseClick(Control<QPushButton>(window, 1028), Qt::LeftButton);
  EXPECT_EQ(testing::ReadFileText(wire), text);
}

}  // namespace
}  // namespace orvik::gui::app
