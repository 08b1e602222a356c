// The main window's automatic firmware-update question: the start-up check against a loopback
// HTTPS server, timer 1 and the actions that cancel the question within its two seconds.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "core/session/update_question.h"
#include "core/settings/xml_app_settings.h"
#include "gui/app/main_window.h"
#include "gui/app/service_menu.h"
#include "gui/widgets/input_hold.h"
#include "gui/widgets/qt_operator.h"
#include "gui/widgets/qt_pause_service.h"
#include "tests/core/firmware/https_test_server.h"
#include "tests/support/block_scanner_transport.h"
#include "tests/support/qt_controls.h"
#include "tests/support/scripted_operator.h"
#include "tests/support/temp_dir.h"

namespace orvik::gui::app {
namespace {

using testing::BlockScannerState;
using testing::Control;
using testing::ScriptedOperator;
using testing::TempDir;
using testing::UiEvent;
using namespace std::chrono_literals;

// Long enough for timer 1 (2,000 ms) to have fired on a busy machine.
constexpr int kPastTimerMs = 2600;

// A web check that finds newer firmware at once.
bool kNewerFirmware(const firmware::WebSettings&, std::optional<int32_t>) { return true; }

// Fixture for a window whose scanner reports firmware 2.10 and serves blocks 7 and 23. Tests pick
// the web check's answer, open a window, and read the outcome from the scripted operator's events
// and from downloads_.
class MainWindowUpdate : public ::testing::Test {
 protected:
  MainWindowUpdate() {
    scanner_.blocks[7] = testing::SealedBlock(512);
    scanner_.blocks[23] = testing::SealedBlock(1024, 0x02);
    scanner_.firmware_major = 2;
    scanner_.firmware_minor = 10;
    settings_xml_.WriteInt(L"Auto_Update", L"day", 3);  // no first-run record
  }

  // The program's own services, with the scanner link, the date, the dialogs and the download
  // replaced. check_web_firmware is left as the program sets it: most tests put a stub there,
  // while MainWindowWebCheck lets it reach the test server. The lambdas capture the fixture, so a
  // window must not outlive it.
  MainWindowServices Services() {
    MainWindowServices services = ProgramWindowServices(ui_, settings_xml_, scanner_xml_);
    services.make_link = [this](operators::IOperatorInterface& ui) {
      return testing::BlockScannerLink(ui, scanner_);
    };
    services.load_connection_settings = [] {};
    services.today = [] { return session::LocalDate{24, 6, 2024}; };
    // Returns at once without showing the dialog, so the password box behind a right click cannot
    // block a test.
    services.run_modal = [](QDialog&) { return 0; };
    services.download_and_install_firmware = [this](settings::IAppSettings&, link::ScannerLink&,
                                                    operators::IOperatorInterface&) {
      ++downloads_;
    };
    return services;
  }

  std::unique_ptr<CPlenvo4utilityDlg> Open(MainWindowServices services) {
    auto window = std::make_unique<CPlenvo4utilityDlg>(std::move(services));
    EXPECT_TRUE(window->Initialise());
    window->show();
    return window;
  }
  // Opens the window and waits for the start-up's web check to answer.
  std::unique_ptr<CPlenvo4utilityDlg> OpenChecked(MainWindowServices services) {
    // qWaitFor keeps the event loop turning, so the window can receive the answer. A check still
    // running after 10 s fails the expectation, but the window is returned all the same.
    auto window = Open(std::move(services));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->UpdateCheckRunning(); }, 10'000));
    return window;
  }

  // A window whose start-up check found newer firmware.
  std::unique_ptr<CPlenvo4utilityDlg> OpenWithUpdate() {
    // Must be written before the window opens, because the check is decided at start-up and runs
    // only for the value 1.
    settings_xml_.WriteInt(L"Auto_Update", L"AutoUpdateActive", 1);
    auto services = Services();
    services.check_web_firmware = kNewerFirmware;
    auto window = OpenChecked(std::move(services));
    EXPECT_TRUE(window->UpdatePending());
    return window;
  }

  // Counts over the whole test, not per window, since the operator outlives the windows. It also
  // checks the wording of each question it finds.
  int Questions() const {
    int n = 0;
    for (const auto& e : ui_.events()) {
      if (e.kind == UiEvent::Kind::kQuestion) {
        EXPECT_EQ(e.text, session::kUpdateQuestionText);
        ++n;
      }
    }
    return n;
  }

  // dir_ stands before the two settings files because their initialisers build paths from it.
  // Members are built in this order and destroyed in reverse, so the folder goes last.
  TempDir dir_;
  settings::CXMLAppSettings settings_xml_{dir_ / "settings.xml"};
  settings::CXMLAppSettings scanner_xml_{dir_ / "scanner.xml"};
  BlockScannerState scanner_;
  ScriptedOperator ui_;
  int downloads_ = 0;
};

TEST_F(MainWindowUpdate, TheQuestionComesTwoSecondsAfterStartUp) {
  // The answer is queued before the window opens because the question arrives from a timer while
  // the test is waiting.
  ui_.Answer(true);
  const auto window = OpenWithUpdate();
  EXPECT_EQ(Questions(), 0);  // not before the timer
  EXPECT_TRUE(QTest::qWaitFor([&] { return Questions() == 1; }, 10'000));
  EXPECT_EQ(downloads_, 1);
  EXPECT_FALSE(window->UpdatePending());
  QTest::qWait(kPastTimerMs);  // timer 1 runs once
  EXPECT_EQ(Questions(), 1);
}

TEST_F(MainWindowUpdate, NoToTheQuestionDownloadsNothing) {
  ui_.Answer(false);
  const auto window = OpenWithUpdate();
  EXPECT_TRUE(QTest::qWaitFor([&] { return Questions() == 1; }, 10'000));
  EXPECT_EQ(downloads_, 0);
  // A refusal uses up the pending state too, just as an accepted question does.
  EXPECT_FALSE(window->UpdatePending());
}

// Each round opens a fresh window, while the operator and the download count carry over. Zero
// after the second round therefore covers both.
TEST_F(MainWindowUpdate, ApplyOrARightClickWithinTwoSecondsCancelsTheQuestion) {
  const std::pair<const char*, std::function<void(CPlenvo4utilityDlg&)>> actions[] = {
      {"Apply",
       [](CPlenvo4utilityDlg& w) {
         QTest::mouseClick(Control<QPushButton>(w, 1028), Qt::LeftButton);
       }},
      {"right click",
       [](CPlenvo4utilityDlg& w) { QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(5, 200)); }},
  };
  for (const auto& [name, act] : actions) {
    SCOPED_TRACE(name);
    const auto window = OpenWithUpdate();
    act(*window);
    EXPECT_FALSE(window->UpdatePending());
    QTest::qWait(kPastTimerMs);
    EXPECT_EQ(Questions(), 0);
    EXPECT_EQ(downloads_, 0);
  }
}

// A slow server: the window opens and keeps handling events while the check runs; timer 1's
// time passes without a question, which comes once the answer is in.
TEST_F(MainWindowUpdate, TheWindowAnswersWhileTheWebCheckRuns) {
  ui_.Answer(false);
  settings_xml_.WriteInt(L"Auto_Update", L"AutoUpdateActive", 1);
  // Atomic because the test writes it while the check's thread reads it. Declared before the
  // window, so it is destroyed after it.
  std::atomic<bool> answer{false};
  auto services = Services();
  services.check_web_firmware = [&answer](const firmware::WebSettings&, std::optional<int32_t>) {
    // The loop gives up after 2000 steps of 5 ms, about 10 s, so a test that fails early cannot
    // leave the thread waiting forever. That is still well beyond the 2.6 s wait below.
    for (int i = 0; i < 2000 && !answer; ++i) std::this_thread::sleep_for(5ms);
    return true;
  };
  // Open, not OpenChecked, which would wait for the very answer this test holds back.
  const auto window = Open(std::move(services));
  EXPECT_TRUE(window->UpdateCheckRunning());
  bool handled = false;
  QTimer::singleShot(0, window.get(), [&] { handled = true; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return handled; }, 2'000));
  QLineEdit* minutes = Control<QLineEdit>(*window, 1004);
  minutes->clear();
  QTest::keyClicks(minutes, "45");
  EXPECT_EQ(minutes->text(), "45");
  QTest::qWait(kPastTimerMs);
  EXPECT_TRUE(window->UpdateCheckRunning());
  EXPECT_EQ(Questions(), 0);
  // The record entries, which change the environment the check's thread reads, wait for it.
  auto* record = window->findChild<QAction*>(ServiceMenu::kRecordName);
  auto* help = qobject_cast<QMenu*>(record->parent());
  ASSERT_NE(help, nullptr);
  // The entry's state is brought up to date when the menu is about to show. Sending the signal by
  // hand does this without a popup, and it has to be sent again once the check is over.
  emit help->aboutToShow();
  EXPECT_FALSE(record->isEnabled());

  answer = true;
  EXPECT_TRUE(QTest::qWaitFor([&] { return Questions() == 1; }, 10'000));
  EXPECT_FALSE(window->UpdatePending());
  emit help->aboutToShow();
  EXPECT_TRUE(record->isEnabled());
}

// Timer 1 fires while a procedure pauses (input is held then): the question waits for the end
// of the pause, and then takes a click.
TEST_F(MainWindowUpdate, TheQuestionWaitsUntilThePauseHasEnded) {
  // The real pause service and operator take the script's place, because the test needs a real
  // message box and real held input. Both are declared before the window that uses them.
  gui::widgets::QtPauseService pauses;
  gui::widgets::QtOperator qt_ui(pauses);
  settings_xml_.WriteInt(L"Auto_Update", L"AutoUpdateActive", 1);
  auto services = Services();
  services.ui = &qt_ui;
  services.check_web_firmware = kNewerFirmware;
  const auto window = OpenChecked(std::move(services));
  ASSERT_TRUE(window->UpdatePending());

  bool opened_in_pause = false;
  bool forced = false;
  QElapsedTimer since;
  since.start();
  QTimer clicker;
  // The message box runs its own event loop, so the test body stands still while it is open. This
  // timer still fires inside that loop and is what finds and clicks the box.
  QObject::connect(&clicker, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    if (gui::widgets::InputHeld()) opened_in_pause = true;
    // Shorter than the 10 s wait below, which could not end by itself while the box's loop is
    // running.
    if (since.elapsed() > 8'000) {  // the click never got through: end it, and fail
      forced = true;
      box->done(QMessageBox::No);
      return;
    }
    if (QAbstractButton* no = box->button(QMessageBox::No)) QTest::mouseClick(no, Qt::LeftButton);
  });
  clicker.start(50);

  // The pause lasts 2,600 ms and timer 1 needs 2,000 ms from start-up, so it expires while input
  // is held.
  pauses.Pause(kPastTimerMs, "Storing the settings block");  // timer 1 falls inside
  EXPECT_TRUE(window->UpdatePending());                      // not asked inside the pause
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window->UpdatePending(); }, 10'000));
  EXPECT_FALSE(opened_in_pause);
  EXPECT_FALSE(forced);
  EXPECT_EQ(downloads_, 0);
}

// Runs the program's own web check against a loopback HTTPS server. One server serves the whole
// suite, while settings and scanner are new for each test.
class MainWindowWebCheck : public MainWindowUpdate {
 protected:
  static void SetUpTestSuite() { server_ = std::make_unique<testing::HttpsTestServer>(); }
  static void TearDownTestSuite() { server_.reset(); }
  void SetUp() override {
    // A fatal failure here keeps the test body from running without a server.
    ASSERT_TRUE(server_->ok());
    settings_xml_.WriteString(L"Web", L"CaFile", server_->CaFile().wstring());
  }
  // Takes effect for windows opened afterwards. The prefix selects the server's reply, such as a
  // version text or a status code.
  void Publish(const std::string& prefix) {
    settings_xml_.WriteString(L"Web", L"ServerBase",
                              std::filesystem::path(server_->Base(prefix)).wstring());
  }

  static std::unique_ptr<testing::HttpsTestServer> server_;
  // Keeps requests to the loopback server away from a proxy set in the environment. Both spellings
  // are set because programs differ in which one they read.
  testing::ScopedEnv no_proxy_{"no_proxy", "127.0.0.1,localhost"};
  testing::ScopedEnv no_proxy_upper_{"NO_PROXY", "127.0.0.1,localhost"};
};

std::unique_ptr<testing::HttpsTestServer> MainWindowWebCheck::server_;

TEST_F(MainWindowWebCheck, AutomaticUpdatesOffMakeNoConnection) {
  // 9.9 is newer than the scanner's 2.10, so a check that ran by mistake would leave an update
  // pending.
  Publish("/text/9.9");
  for (const wchar_t* value : {L"", L"0", L"2"}) {
    // The first round writes nothing and so tests the missing key; 0 and 2 then show that a value
    // other than 1 counts as off.
    if (value[0] != L'\0') settings_xml_.WriteString(L"Auto_Update", L"AutoUpdateActive", value);
    const auto window = Open(Services());
    EXPECT_FALSE(window->UpdateCheckRunning());
    EXPECT_FALSE(window->UpdatePending());
  }
  EXPECT_TRUE(server_->Requests().empty());
}

TEST_F(MainWindowWebCheck, StartUpAsksTheServerAndComparesWithTheScanner) {
  settings_xml_.WriteInt(L"Auto_Update", L"AutoUpdateActive", 1);
  // Against 2.10, 2.11 is newer by its minor number and 2.10 is merely equal. 3.0 is newer
  // although its minor number 0 is below 10, so the major number decides first. A 404 counts as no
  // update.
  const std::pair<const char*, bool> cases[] = {
      {"/text/2.11", true}, {"/text/2.10", false}, {"/status/404", false}, {"/text/3.0", true}};
  for (const auto& [prefix, pending] : cases) {
    SCOPED_TRACE(prefix);
    Publish(prefix);
    // The server keeps its requests from earlier rounds, so each round compares with the count
    // before it. Exactly one more also shows that the 404 is not retried.
    const size_t before = server_->Requests().size();
    const auto window = OpenChecked(Services());
    EXPECT_EQ(window->UpdatePending(), pending);
    EXPECT_EQ(server_->Requests().size(), before + 1);
  }
  EXPECT_TRUE(ui_.Messages().empty());
}

TEST(UpdateQuestion, TheCheckRunsOnlyWhenAutomaticUpdatesAreOn) {
  int checks = 0;
  const auto check = [&] {
    ++checks;
    return true;
  };
  EXPECT_FALSE(session::StartupUpdateCheck(0, check));
  EXPECT_FALSE(session::StartupUpdateCheck(2, check));
  EXPECT_FALSE(session::StartupUpdateCheck(-1, check));
  EXPECT_EQ(checks, 0);
  EXPECT_TRUE(session::StartupUpdateCheck(1, check));
  // This call passes another function, so checks stays at 1; it shows that the result is the
  // check's own answer.
  EXPECT_FALSE(session::StartupUpdateCheck(1, [] { return false; }));
  EXPECT_EQ(checks, 1);
}

// Covers a timer that fires after an action has cleared the pending flag: the function returns
// before it asks or downloads, so no answer needs scripting.
TEST(UpdateQuestion, AClearedQuestionIsNotAsked) {
  ScriptedOperator ui;
  bool pending = false;
  int downloads = 0;
  session::UpdateTimerFired(pending, ui, [&] { ++downloads; });
  EXPECT_TRUE(ui.events().empty());
  EXPECT_EQ(downloads, 0);
}

}  // namespace
}  // namespace orvik::gui::app
