// The main window over a scanner that serves blocks, with a scripted operator and settings files
// in a temporary folder.

#include "gui/app/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/link/current_blocks.h"
#include "core/link/scanner_blocks.h"
#include "core/session/display_texts.h"
#include "core/settings/xml_app_settings.h"
#include "gui/app/application.h"
#include "gui/app/service_menu.h"
#include "gui/widgets/qt_pause_service.h"
#include "tests/support/block_scanner_transport.h"
#include "tests/support/qt_controls.h"
#include "tests/support/scripted_operator.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_link.h"
#include "usb_component/escape_dispatcher.h"

namespace orvik::gui::app {
namespace {

using testing::BlockScannerState;
using testing::Control;
using testing::ScopedEnv;
using testing::ScriptedOperator;
using testing::SealedBlock;
using testing::TempDir;
using testing::UiEvent;

namespace sb = protocol::settings_block;

// Shown for a whole number outside 2 to 240. Text that is no number gets a different message, so
// the tests compare the exact wording to tell the two refusals apart.
constexpr char kRangeMessage[] = "Please enter an integer between 2 and 240.";

// The services built here capture the fixture by address, so a window must not outlive it. The
// tests keep their windows in locals, which are gone before the members below are destroyed.
class MainWindow : public ::testing::Test {
 protected:
  MainWindow() {
    std::vector<uint8_t> settings(512, 0);
    // 119 seconds is a deliberate in-between value: it shows as 1 minute (119 / 60, remainder
    // dropped), yet writing 1 minute back would give 60. A test can therefore tell seconds that
    // were kept from seconds worked out again from the box.
    link::SetBlockWord(settings, sb::kPowerSaveSeconds, 119);
    // A word that Apply has no business changing; the tests read it back to see that the rest of
    // the block survives a write.
    link::SetBlockWord(settings, sb::kMotorSpeed, 78500);
    // Sealing comes after the words are set, because the checksum covers them. A block changed
    // after sealing is refused at start-up and by Apply.
    link::SealBlock(settings);
    scanner_.blocks[7] = settings;
    scanner_.blocks[23] = SealedBlock(1024, 0x02);
  }

  MainWindowServices Services() {
    // Starts from the program's own services and replaces the ones that would reach a scanner, the
    // clock, a browser or a modal loop, so the remaining wiring is the program's.
    MainWindowServices services = ProgramWindowServices(ui_, settings_xml_, scanner_xml_);
    // The flag is read when the link is made, not when the services are built, so a test may still
    // clear it after calling this but must do so before the window initialises.
    services.make_link = [this](operators::IOperatorInterface& ui) {
      return scanner_present_ ? testing::BlockScannerLink(ui, scanner_)
                              : testing::UsbOnlyLink(ui, nullptr);
    };
    services.load_connection_settings = [] {};
    // A fixed day makes the first-run record predictable.
    services.today = [] { return session::LocalDate{24, 6, 2024}; };
    services.open_url = [this](const QUrl& url) { opened_.push_back(url.toString()); };
    // No dialog is executed: its template id is recorded first, then the test's hook may work its
    // controls, and the call returns 0 at once. The order of modal_ is thus the order in which
    // dialogs were asked for, including any opened one after another by a single click.
    services.run_modal = [this](QDialog& dialog) {
      modal_.push_back(testing::TemplateId(dialog));
      if (on_modal_) on_modal_(dialog);
      return 0;
    };
    return services;
  }

  // The window as the program shows it after a successful start-up.
  std::unique_ptr<CPlenvo4utilityDlg> Open() {
    auto window = std::make_unique<CPlenvo4utilityDlg>(Services());
    // EXPECT rather than ASSERT, since a fatal assertion can only stand in a function that returns
    // void.
    EXPECT_TRUE(window->Initialise());
    window->show();
    return window;
  }

  QString Text(const QWidget& window, int id) { return Control<QLineEdit>(window, id)->text(); }

  // The block-7 bytes the scanner holds.
  const std::vector<uint8_t>& Block7() { return scanner_.blocks[7]; }

  // Goes through the box and the button as a user would, so reading the text, checking the range
  // and writing the block are all covered by one call.
  void Apply(CPlenvo4utilityDlg& window, const QString& minutes) {
    Control<QLineEdit>(window, 1004)->setText(minutes);
    QTest::mouseClick(Control<QPushButton>(window, 1028), Qt::LeftButton);
  }

  // The folder is declared before the two settings files because their initialisers use its path,
  // and members are built in order of declaration.
  TempDir dir_;
  settings::CXMLAppSettings settings_xml_{dir_ / "settings.xml"};
  settings::CXMLAppSettings scanner_xml_{dir_ / "scanner.xml"};
  BlockScannerState scanner_;
  bool scanner_present_ = true;
  ScriptedOperator ui_;
  std::vector<QString> opened_;
  std::vector<int> modal_;
  // Empty unless a test sets it; the modal hook checks for that before calling.
  std::function<void(QDialog&)> on_modal_;
};

TEST_F(MainWindow, StartUpShowsModelFirmwareVersionAndPowerSave) {
  // The scanner's identity has to be set before Open, as the window fills its boxes during
  // initialisation. Minor version 3 is expected as two digits, giving 1.03 and not 1.3.
  scanner_.model = 91;
  scanner_.firmware_major = 1;
  scanner_.firmware_minor = 3;
  const auto window = Open();
  EXPECT_EQ(testing::TemplateId(*window), 102);
  EXPECT_EQ(window->windowTitle(), "Orvik Utilities");
  EXPECT_EQ(Text(*window, 1062), "Kelto36 MFP");
  EXPECT_EQ(Text(*window, 1005), "V:  1.03");
  EXPECT_EQ(Text(*window, 1068), QString::fromStdString(session::UtilityVersionText()));
  EXPECT_EQ(Text(*window, 1004), "1");  // 119 seconds
  EXPECT_TRUE(Control<QLineEdit>(*window, 1062)->isReadOnly());
  EXPECT_FALSE(window->UpdatePending());
  EXPECT_TRUE(ui_.Messages().empty());
  // The captions of the buttons.
  EXPECT_EQ(Control<QPushButton>(*window, 1)->text(), "Utilities");
  EXPECT_TRUE(Control<QPushButton>(*window, 1)->isDefault());
  EXPECT_EQ(Control<QPushButton>(*window, 2)->text(), "Exit");
  EXPECT_EQ(Control<QPushButton>(*window, 1028)->text(), "Apply");
  EXPECT_EQ(Control<QPushButton>(*window, 1000)->text(), "Calibrate");
}

TEST_F(MainWindow, FirstRunRecordGoesIntoScannerXml) {
  const auto window = Open();
  EXPECT_EQ(scanner_xml_.GetInt(L"Auto_Update", L"day"), 24);
  settings::StringList keys;
  scanner_xml_.ListKeys(L"Auto_Update", keys, true);
  // The comparison covers the order of the keys as well as their values. Day, month and year come
  // from the fixture's fixed date.
  EXPECT_EQ(keys, (settings::StringList{L"day=24", L"month=6", L"year=2024", L"AutoUpdateActive=1",
                                        L"survey=0"}));
}

// One way for start-up to be refused. The arrange function gets both the scanner's state and the
// presence flag, since having no scanner is a matter of the link and not of the blocks.
struct Refusal {
  const char* name;
  std::function<void(BlockScannerState&, bool& present)> arrange;
  const char* message;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure output instead
// of the bytes of the struct.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class MainWindowRefusal : public MainWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(MainWindowRefusal, ShowsItsMessageAndEndsWithStatusZero) {
  // Must come before Run, which makes the link and reads the scanner.
  GetParam().arrange(scanner_, scanner_present_);
  CPlenvo4utilityApp app;
  EXPECT_EQ(app.Run(Services()), 0);
  // The main window itself would pass through run_modal, so an empty list proves that start-up
  // stopped before showing it.
  EXPECT_TRUE(modal_.empty()) << "the main window was shown";
  EXPECT_EQ(ui_.Messages(), std::vector<std::string>{GetParam().message});
}

// The short read of 1000 bytes is below the 1024 of block 23 but above the 512 of block 7, so only
// the larger block comes up short. The last argument turns each name into a test name, which may
// hold only letters, digits and underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Scanners, MainWindowRefusal,
    ::testing::Values(
        Refusal{"Model52", [](BlockScannerState& s, bool&) { s.model = 52; },
                "Orvik scanner not detected - turn on scanner and restart software"},
        Refusal{"NoScanner", [](BlockScannerState&, bool& present) { present = false; },
                "No scanner - turn on scanner and restart or change communication settings and "
                "restart "},
        Refusal{"ShortBlock23", [](BlockScannerState& s, bool&) { s.short_read = 1000; },
                "Error 100 - USB read failure - please attached the scanner to a different USB "
                "port"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindow, ApplyAboveTheRangeShowsTheMessageAndWrites240Minutes) {
  const auto window = Open();
  window->SetUpdatePending(true);
  Apply(*window, "241");
  EXPECT_EQ(ui_.Messages(), std::vector<std::string>{kRangeMessage});
  EXPECT_EQ(link::BlockWord(Block7(), sb::kPowerSaveSeconds), 14400);
  EXPECT_EQ(link::BlockWord(Block7(), sb::kPowerSaveOn), 1);
  EXPECT_EQ(link::BlockWord(Block7(), sb::kMotorSpeed), 78500);  // the rest as read
  EXPECT_TRUE(commands::BlockCrcValid(Block7()));
  EXPECT_EQ(ui_.PausesMs(), std::vector<int64_t>{2000});
  EXPECT_FALSE(ui_.WaitCursorShown());
  EXPECT_FALSE(window->UpdatePending());
  // The block goes out as command 111 (announcement) then 151 (data), and after the pause it is
  // read back (112, 150) to see that it arrived.
  ASSERT_GE(scanner_.sent.size(), 4u);
  EXPECT_EQ(std::vector<int32_t>(scanner_.sent.end() - 4, scanner_.sent.end()),
            (std::vector<int32_t>{111, 151, 112, 150}));
}

TEST_F(MainWindow, ApplyBelowTheRangeKeepsTheSecondsButSwitchesPowerSaveOn) {
  const auto window = Open();
  Apply(*window, "1");
  EXPECT_EQ(ui_.Messages(), std::vector<std::string>{kRangeMessage});
  // Unlike a number above the range, one below it is not moved to the limit. The stored 119 stays,
  // neither 60 (the typed minute) nor 120 (the lower limit), while the switch goes from 0 to 1.
  EXPECT_EQ(link::BlockWord(Block7(), sb::kPowerSaveSeconds), 119);
  EXPECT_EQ(link::BlockWord(Block7(), sb::kPowerSaveOn), 1);
  EXPECT_TRUE(commands::BlockCrcValid(Block7()));
}

TEST_F(MainWindow, ApplyInRangeWritesWithoutAMessage) {
  const auto window = Open();
  // The spaces round the number are ignored, and 30 * 60 gives the 1800 seconds expected below.
  Apply(*window, " 30 ");
  EXPECT_TRUE(ui_.Messages().empty());
  EXPECT_EQ(link::BlockWord(Block7(), sb::kPowerSaveSeconds), 1800);
}

TEST_F(MainWindow, ApplyWithTextThatIsNoNumberKeepsTheMinutesShown) {
  const auto window = Open();
  Apply(*window, "abc");
  EXPECT_EQ(ui_.Messages(), std::vector<std::string>{"Please enter an integer."});
  EXPECT_EQ(link::BlockWord(Block7(), sb::kPowerSaveSeconds), 119);  // 1 minute: kept
  // Even refused text leads to a write: the time stays as it was, but the switch, 0 in the
  // fixture's block, is now on.
  EXPECT_EQ(link::BlockWord(Block7(), sb::kPowerSaveOn), 1);
  EXPECT_EQ(Text(*window, 1004), "1");
}

// After Apply the box shows the time the scanner holds, not the text typed.
TEST_F(MainWindow, AfterApplyTheBoxShowsWhatWasWritten) {
  const auto window = Open();
  // The cases share one window and build on each other, so their order matters. 999 leaves 240
  // minutes, which abc then keeps; 30 replaces it, and both 1 and -7 keep the 30. Swapping cases
  // would change the expected values.
  struct Case {
    const char* typed;
    const char* shown;
    int32_t seconds;
  };
  for (const Case c : {Case{"999", "240", 14400}, Case{"abc", "240", 14400},
                       Case{" 30 ", "30", 1800}, Case{"1", "30", 1800}, Case{"-7", "30", 1800}}) {
    SCOPED_TRACE(c.typed);
    Apply(*window, c.typed);
    EXPECT_EQ(link::BlockWord(Block7(), sb::kPowerSaveSeconds), c.seconds);
    EXPECT_EQ(Text(*window, 1004), c.shown);
  }
}

// A write that fails says so with the link's failure text, and the box is not made to look
// stored; the next Apply reads the block again first.
TEST_F(MainWindow, ApplyWhoseWriteFailsSaysSo) {
  const auto window = Open();
  scanner_.fail_block_writes = true;
  scanner_.sent.clear();
  Apply(*window, "30");
  EXPECT_EQ(ui_.Messages(), std::vector<std::string>{"Error 101 - Scanner Coms failure"});
  EXPECT_EQ(link::BlockWord(Block7(), sb::kPowerSaveSeconds), 119);
  // The block is read again at once: the box shows what the scanner holds, not the 30 typed.
  EXPECT_EQ(std::count(scanner_.sent.begin(), scanner_.sent.end(), 150), 1);
  EXPECT_EQ(Text(*window, 1004), "1");

  scanner_.fail_block_writes = false;
  Apply(*window, "45");
  EXPECT_EQ(link::BlockWord(Block7(), sb::kPowerSaveSeconds), 2700);
  EXPECT_EQ(ui_.Messages().size(), 1u);

  // A scanner that cannot even be read back shows no value at all.
  scanner_.fail_block_writes = true;
  scanner_.fail_block_reads = true;
  Apply(*window, "50");
  EXPECT_EQ(Text(*window, 1004), "");
}

// Enter in the power-save box applies it; Enter on a focused button presses that button; Enter
// elsewhere opens the Utilities sheet, the window's default.
TEST_F(MainWindow, EnterDoesWhatTheFocusedControlSays) {
  const auto window = Open();
  Control<QLineEdit>(*window, 1004)->setText("30");
  QTest::keyClick(Control<QLineEdit>(*window, 1004), Qt::Key_Return);
  EXPECT_EQ(link::BlockWord(Block7(), sb::kPowerSaveSeconds), 1800);
  EXPECT_TRUE(modal_.empty());

  ui_.AnswerTargetPrompt(false);
  QTest::keyClick(Control<QPushButton>(*window, 1000), Qt::Key_Return);
  EXPECT_EQ(ui_.events().back().kind, UiEvent::Kind::kTargetPrompt);
  EXPECT_TRUE(modal_.empty());

  QTest::keyClick(Control<QLineEdit>(*window, 1062), Qt::Key_Return);
  EXPECT_EQ(modal_, std::vector<int>{138});
}

// Opening a sheet reads the scanner: the status line says that the window waits for it, before
// the first request, so a scanner that does not answer never leaves the window blank.
TEST_F(MainWindow, OpeningASheetSaysItWaitsForTheScanner) {
  const auto window = Open();
  on_modal_ = [this](QDialog&) {
    ASSERT_FALSE(ui_.progress_reports().empty());
    EXPECT_EQ(ui_.progress_reports().back().step, CPlenvo4utilityDlg::kScannerWaitStep);
    EXPECT_LE(ui_.progress_reports().back().total, 0);  // a busy bar, no share
    EXPECT_FALSE(ui_.WaitCursorShown());                // over before the sheet shows
  };
  scanner_.sent.clear();
  QTest::mouseClick(Control<QPushButton>(*window, 1), Qt::LeftButton);
  EXPECT_EQ(modal_, std::vector<int>{138});
  EXPECT_FALSE(scanner_.sent.empty());  // the pages read the scanner meanwhile
}

// What a page of a sheet changed (the diagnostics' autocorrection) shows when the sheet closes.
TEST_F(MainWindow, TheBoxFollowsWhatTheSheetsWrote) {
  const auto window = Open();
  // Plays the part of a sheet's page while the sheet is open: it alters the block in the scanner,
  // seals it and reads it through the link the window published. The click below returns only
  // after this has run, so the box is checked with the sheet already closed.
  on_modal_ = [this](QDialog& dialog) {
    if (testing::TemplateId(dialog) != 138) return;
    // 600 seconds is 10 minutes, different from the 1 minute shown at start-up, so a box that was
    // not refreshed fails the test.
    link::SetBlockWord(scanner_.blocks[7], sb::kPowerSaveSeconds, 600);
    link::SealBlock(scanner_.blocks[7]);
    ASSERT_TRUE(link::ProgramScannerLink()->Current().ReadSettings());
  };
  QTest::mouseClick(Control<QPushButton>(*window, 1), Qt::LeftButton);
  EXPECT_EQ(Text(*window, 1004), "10");
}

TEST_F(MainWindow, ApplyNeverSendsABlockThatWasNotRead) {
  scanner_.blocks.erase(7);  // block 7 unreadable at start-up; the window still opens
  const auto window = Open();
  // Drops the start-up traffic, so that any 151 found later could only have come from Apply.
  scanner_.sent.clear();
  Apply(*window, "30");
  EXPECT_EQ(ui_.Messages(), std::vector<std::string>{"Error 100 - USB read failure - please "
                                                     "attached the scanner to a different USB "
                                                     "port"});
  EXPECT_EQ(std::count(scanner_.sent.begin(), scanner_.sent.end(), 151), 0);
  // Uses count and not Block7(), whose operator[] would insert an empty block 7 and spoil both
  // this check and the unreadable state.
  EXPECT_EQ(scanner_.blocks.count(7), 0u);

  // Once the block can be read, Apply reads it and writes it back with the new time.
  std::vector<uint8_t> settings(512, 0);
  // The load delay marks this block as the one read from the scanner. If Apply built a block of
  // its own instead, the 1000 would be missing afterwards.
  link::SetBlockWord(settings, sb::kLoadDelay, 1000);
  link::SealBlock(settings);
  scanner_.blocks[7] = settings;
  Apply(*window, "30");
  EXPECT_EQ(link::BlockWord(Block7(), sb::kPowerSaveSeconds), 1800);
  EXPECT_EQ(link::BlockWord(Block7(), sb::kLoadDelay), 1000);
}

// A block 7 that arrives whole with a wrong checksum is damaged: the window opens with its values
// as read and a mark that names the repair, and Apply, which would seal one new value into the
// damaged rest, is refused with nothing sent.
TEST_F(MainWindow, ADamagedSettingsBlockIsShownMarkedAndApplyIsRefused) {
  link::SetBlockWord(scanner_.blocks[7], sb::kPowerSaveSeconds, 1200);
  link::SealBlock(scanner_.blocks[7]);
  scanner_.blocks[7][300] ^= 0x01;  // read whole, but not as the scanner sealed it
  const auto window = Open();
  EXPECT_EQ(ui_.Messages(), std::vector<std::string>{"Error 101 - Scanner Coms failure"});
  EXPECT_EQ(Text(*window, 1004), "20");  // as read, not 0
  const auto* mark = window->findChild<QLabel*>(QStringLiteral("damaged_blocks_label"));
  ASSERT_NE(mark, nullptr);
  EXPECT_FALSE(mark->isHidden());
  EXPECT_EQ(mark->text().toStdString(), session::kSettingsBlockDamagedText);
  scanner_.sent.clear();
  Apply(*window, "999");  // no range message about it either
  EXPECT_EQ(ui_.Messages(), (std::vector<std::string>{"Error 101 - Scanner Coms failure",
                                                      std::string(link::kDamagedSettingsRefusal)}));
  EXPECT_EQ(std::count(scanner_.sent.begin(), scanner_.sent.end(), 151), 0);
}

// Block 23 damaged: the start-up goes on (it ends only when the block cannot be read at all),
// and the mark names the calibration as the repair.
TEST_F(MainWindow, ADamagedCalibrationBlockDoesNotEndTheStartUp) {
  scanner_.blocks[23][700] ^= 0x01;
  const auto window = Open();
  EXPECT_EQ(ui_.Messages(), std::vector<std::string>{"Error 102 - Scanner Coms failure"});
  const auto* mark = window->findChild<QLabel*>(QStringLiteral("damaged_blocks_label"));
  ASSERT_NE(mark, nullptr);
  EXPECT_FALSE(mark->isHidden());
  EXPECT_EQ(mark->text().toStdString(), session::kCalibrationBlockDamagedText);
  Apply(*window, "30");  // block 7 is whole: Apply goes on
  EXPECT_EQ(link::BlockWord(Block7(), sb::kPowerSaveSeconds), 1800);
}

TEST_F(MainWindow, NoMarkWhenBothBlocksArriveValid) {
  const auto window = Open();
  const auto* mark = window->findChild<QLabel*>(QStringLiteral("damaged_blocks_label"));
  ASSERT_NE(mark, nullptr);
  EXPECT_TRUE(mark->isHidden());
}

// The progress of a long procedure stands in the status line, over none of the window's
// controls.
TEST_F(MainWindow, ProgressCoversNoControl) {
  // The window's own services use the scripted operator, so this pause service is not connected to
  // it by the test. The indicator still has to end up inside the window, as checked below.
  gui::widgets::QtPauseService pauses;
  const auto window = Open();
  window->resize(window->sizeHint());
  pauses.Progress("Colour black, 600 dpi", 40, 100);
  const QWidget* indicator = testing::ShownWidget(gui::widgets::QtPauseService::kIndicatorName);
  ASSERT_NE(indicator, nullptr);
  EXPECT_EQ(indicator->window(), window.get());
  // Both rectangles are mapped to screen coordinates, since the controls may sit in different
  // parents and their own positions could not be compared.
  const QRect shown(indicator->mapToGlobal(QPoint(0, 0)), indicator->size());
  int controls = 0;
  for (const QWidget* control : window->findChildren<QWidget*>()) {
    const bool is_control = qobject_cast<const QAbstractButton*>(control) != nullptr ||
                            qobject_cast<const QLineEdit*>(control) != nullptr ||
                            qobject_cast<const QLabel*>(control) != nullptr ||
                            qobject_cast<const QGroupBox*>(control) != nullptr;
    // Labels inside the indicator would always overlap it, and hidden controls cover nothing
    // visible; neither may count.
    if (!is_control || !control->isVisible() || indicator->isAncestorOf(control)) continue;
    ++controls;
    const QRect area(control->mapToGlobal(QPoint(0, 0)), control->size());
    EXPECT_FALSE(area.intersects(shown)) << control->objectName().toStdString();
  }
  // Keeps the test from passing on an empty loop, for instance if the controls were hidden or no
  // longer found.
  EXPECT_GE(controls, 14);
  pauses.EndProgress();
  EXPECT_EQ(testing::ShownWidget(gui::widgets::QtPauseService::kIndicatorName), nullptr);
}

TEST_F(MainWindow, HelpOpensTheShippedManualOrTheConfiguredServer) {
  const auto window = Open();
  // No server set: the manual the build made (this program runs from the build tree).
  QTest::mouseClick(Control<QPushButton>(*window, 1069), Qt::LeftButton);
  // Written while the window is open, so the second click shows that the setting is read at each
  // click. The base ends in a slash, and the expected address has no doubled one.
  settings_xml_.WriteString(L"Web", L"ServerBase", L"https://service.example.org/");
  QTest::mouseClick(Control<QPushButton>(*window, 1069), Qt::LeftButton);
  ASSERT_EQ(opened_.size(), 2u);
  const QUrl manual(opened_[0]);
  EXPECT_TRUE(manual.isLocalFile()) << opened_[0].toStdString();
  EXPECT_TRUE(manual.toLocalFile().endsWith("/docs/manual/index.html"));
  // Needs the manual to have been built; a correct path to a missing page fails here.
  EXPECT_TRUE(QFileInfo::exists(manual.toLocalFile()));
  EXPECT_EQ(opened_[1], "https://service.example.org/manuals/utils/htmlhelp/index.html");
}

TEST_F(MainWindow, WhatClearsUpdatePending) {
  const auto window = Open();
  struct Case {
    const char* action;
    std::function<void()> run;
    bool clears;
  };
  // Run in this order on one window, which stays alive after Exit because the unique_ptr owns it.
  // The order also fixes the list of dialogs checked at the end: 130 from the right button, 138
  // from Utilities and 100 from About, with none from Apply, Exit or Help.
  const Case cases[] = {
      {"Apply", [&] { Apply(*window, "30"); }, true},
      {"right-button press",
       [&] { QTest::mouseClick(window.get(), Qt::RightButton, {}, QPoint(5, 200)); }, true},
      {"Exit", [&] { QTest::mouseClick(Control<QPushButton>(*window, 2), Qt::LeftButton); }, true},
      {"Utilities", [&] { QTest::mouseClick(Control<QPushButton>(*window, 1), Qt::LeftButton); },
       false},
      {"Help", [&] { QTest::mouseClick(Control<QPushButton>(*window, 1069), Qt::LeftButton); },
       false},
      {"About", [&] { window->OnAbout(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    // Set again before each action, so one case cannot pass on the clearing done by another.
    window->SetUpdatePending(true);
    c.run();
    EXPECT_EQ(window->UpdatePending(), !c.clears);
  }
  EXPECT_EQ(modal_, (std::vector<int>{130, 138, 100}));
}

TEST_F(MainWindow, PasswordGateOpensTheFactorySheetOnlyForTheExactPassword) {
  const auto window = Open();
  // Captured by reference: the hook types whatever the loop put here just before the click.
  QString typed;
  on_modal_ = [&](QDialog& dialog) {
    // The hook also runs for the factory sheet that follows a correct password, and that sheet has
    // no password to type.
    if (testing::TemplateId(dialog) != 130) return;
    EXPECT_EQ(dialog.windowTitle(), "Orvik Utilities");  // not the program's file name
    auto* box = Control<QLineEdit>(dialog, 1005);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->echoMode(), QLineEdit::Password);
    EXPECT_EQ(box->maxLength(), 31);
    QTest::keyClicks(box, typed);
    QTest::mouseClick(Control<QPushButton>(dialog, 1), Qt::LeftButton);
  };
  struct Case {
    const char* typed;
    bool opens;
  };
  // The wrong entries differ from the right one by letter case, an added character, being empty,
  // and a leading space. The last shows that this box does not trim its text, as the minutes box
  // does.
  for (const Case c : {Case{"k482", true}, Case{"K482", false}, Case{"k4821", false},
                       Case{"", false}, Case{" k482", false}}) {
    SCOPED_TRACE(c.typed);
    modal_.clear();
    typed = c.typed;
    // The point must lie on the bare window, since a right click on a button does not reach the
    // gate.
    QTest::mouseClick(window.get(), Qt::RightButton, {}, QPoint(5, 200));
    EXPECT_EQ(modal_, (c.opens ? std::vector<int>{130, 139} : std::vector<int>{130}));
  }
  EXPECT_TRUE(ui_.Messages().empty());  // a wrong password is refused without a word
}

// The keyboard's right button: the context-menu key and Shift+F10 open the password box as the
// right button does; the platform's context-menu event after the key opens no second one.
TEST_F(MainWindow, KeysOpenThePasswordBox) {
  const auto window = Open();
  QApplication::setActiveWindow(window.get());
  auto* utilities = Control<QPushButton>(*window, 1);
  utilities->setFocus();
  // Returns the dialogs opened by one key press. The key goes to the focused widget, where the
  // keyboard would send it, and the window has to pick it up from there.
  const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers, bool platform_event) {
    modal_.clear();
    QWidget* focus = window->focusWidget();
    QTest::keyClick(focus, key, modifiers);
    // A simulated key press brings no context-menu event from the platform, so it is sent by hand
    // when a case wants one.
    if (platform_event) {
      QContextMenuEvent menu(QContextMenuEvent::Keyboard, focus->rect().center(),
                             focus->mapToGlobal(focus->rect().center()));
      QCoreApplication::sendEvent(focus, &menu);
    }
    // Lets anything posted by the key run before the list is copied; a second box opened late
    // would otherwise be missed or fall into the next case.
    QCoreApplication::processEvents();
    return modal_;
  };
  window->SetUpdatePending(true);
  EXPECT_EQ(press(Qt::Key_Menu, Qt::NoModifier, false), std::vector<int>{130});
  EXPECT_FALSE(window->UpdatePending());
  EXPECT_EQ(press(Qt::Key_F10, Qt::ShiftModifier, false), std::vector<int>{130});
  EXPECT_EQ(press(Qt::Key_Menu, Qt::NoModifier, true), std::vector<int>{130});
  // F10 without Shift is not the context-menu shortcut and must do nothing here.
  EXPECT_TRUE(press(Qt::Key_F10, Qt::NoModifier, false).empty());
  // An edit box keeps the keys for its own menu, as it keeps the right button.
  Control<QLineEdit>(*window, 1004)->setFocus();
  EXPECT_TRUE(press(Qt::Key_Menu, Qt::NoModifier, false).empty());
  EXPECT_TRUE(press(Qt::Key_F10, Qt::ShiftModifier, false).empty());
}

TEST_F(MainWindow, RightButtonOnAControlIsNotThePasswordGate) {
  const auto window = Open();
  QTest::mouseClick(Control<QPushButton>(*window, 1028), Qt::RightButton);
  QTest::mouseClick(Control<QPushButton>(*window, 1), Qt::RightButton);
  EXPECT_TRUE(modal_.empty());
}

// A link that does not go through the USB component (here a test transport, in the field the
// network) cannot be recorded: the window says so rather than claim a record, and a service
// report that cannot be written says why.
TEST_F(MainWindow, RecordOfALinkWithoutTheComponentIsRefused) {
  ScopedEnv state("XDG_STATE_HOME", (dir_ / "state").c_str());
  ScopedEnv no_record(usb_port::kEscapeRecordVariable, "");
  const auto window = Open();
  const QString title = window->windowTitle();
  ui_.AnswerFile(dir_ / "wire.rec").AnswerFile(dir_ / "no/folder/report.tar.gz");
  window->findChild<QAction*>(ServiceMenu::kRecordName)->trigger();
  window->findChild<QAction*>(ServiceMenu::kReportName)->trigger();
  EXPECT_EQ(ui_.Messages(),
            (std::vector<std::string>{
                "Only a scanner on USB can be recorded: this one is reached over the network.",
                "The service report cannot be written to " +
                    (dir_ / "no/folder/report.tar.gz").string() + ": No such file or directory"}));
  EXPECT_EQ(window->windowTitle(), title);
  EXPECT_TRUE(window->findChild<QAction*>(ServiceMenu::kRecordName)->isVisible());
  EXPECT_FALSE(std::filesystem::exists(dir_ / "wire.rec"));
}

}  // namespace
}  // namespace orvik::gui::app
