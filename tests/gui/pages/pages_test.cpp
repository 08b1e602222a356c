// The four pages by control id, on the offscreen platform, over the component's dispatcher and a
// virtual scanner the test holds.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <map>

#include "core/link/scanner_blocks.h"
#include "core/link/write_check.h"
#include "core/settings/xml_app_settings.h"
#include "gui/app/main_window.h"
#include "gui/pages/diagnostics_page.h"
#include "gui/pages/factory_password_dialog.h"
#include "gui/pages/factory_sheet.h"
#include "gui/pages/manual_stitch_page.h"
#include "gui/pages/paper_staging_page.h"
#include "gui/pages/rewind_speed_page.h"
#include "gui/pages/sheet_tabs.h"
#include "gui/pages/user_sheet.h"
#include "gui/widgets/target_prompt.h"
#include "tests/support/block_scanner_transport.h"
#include "tests/support/qt_controls.h"
#include "tests/support/scripted_operator.h"
#include "tests/support/temp_dir.h"
#include "tests/support/virtual_scanner_transport.h"
#include "tests/support/words.h"

namespace orvik::gui::pages {
namespace {

using testing::Control;
using testing::ScriptedOperator;
namespace sb = protocol::settings_block;
namespace cb = link::calibration_block;

// Presses the controls of the diagnostics, stitch, paper and rewind pages and checks which words
// end up in the scanner's blocks 7 and 23. A test opens a page or sheet over a link, fills boxes
// with Type and presses with Click, then looks at the stored bytes with Word, at the transfer log
// with Announcements and at the operator's messages. Stored values must be changed before the page
// that shows them opens, and answers and failures must be queued before the press that meets them.
// Two tests use another link: one whose block reads fail, and the one the main window publishes.
constexpr char kReadFailure[] =
    "Error 100 - USB read failure - please attached the scanner to a different USB port";
// Box i of each list belongs to the word at 4 * i from the start of its stitch set, so the order
// here is the order in the block, not that of the ids.
constexpr int kRightLeftBoxes[] = {1014, 1005, 1006, 1007, 1008};
constexpr int kFrontBackBoxes[] = {1009, 1010, 1011, 1012, 1013};

void Click(const QWidget& page, int id) {
  // The common base class lets one helper press push buttons, radio buttons and check boxes. A
  // failed assertion leaves only this helper; the test itself goes on.
  auto* button = Control<QAbstractButton>(page, id);
  ASSERT_NE(button, nullptr) << id;
  // A radio button takes presses on its indicator and caption only.
  const QPoint where = qobject_cast<QRadioButton*>(button) != nullptr
                           ? QPoint(8, button->height() / 2)
                           : button->rect().center();
  QTest::mouseClick(button, Qt::LeftButton, {}, where);
}
void Type(const QWidget& page, int id, const QString& text) {
  auto* box = Control<QLineEdit>(page, id);
  ASSERT_NE(box, nullptr) << id;
  // Replaces the whole text at once, without key events, so QLineEdit emits textChanged but not
  // textEdited.
  box->setText(text);
}
QString Text(const QWidget& page, int id) { return Control<QLineEdit>(page, id)->text(); }

class Pages : public ::testing::Test {
 protected:
  Pages() {
    link_ = testing::VirtualScannerLink(ui_, scanner_, *clock_);
    EXPECT_TRUE(link_->Connect());
    // Connecting makes transfers of its own; from here the log holds only what the pages and
    // helpers cause.
    scanner_->ClearLog();
    services_.ui = &ui_;
    services_.link = link_.get();
  }
  int32_t Word(uint32_t block, size_t offset) const {
    // Reads the scanner's own bytes, not a page's copy, so a value that was shown but not stored
    // is noticed.
    return link::BlockWord(scanner_->Block(block)->bytes, offset);
  }
  // Puts block `id` with one word changed on the scanner.
  void Change(uint32_t id, size_t offset, int32_t value) {
    auto block = scanner_->Block(id)->bytes;
    link::SetBlockWord(block, offset, value);
    // The block must be sealed again after the edit, as its checksum no longer matches the changed
    // word.
    link::SealBlock(block);
    ASSERT_TRUE(link_->WriteBlock(block, static_cast<int32_t>(id)));
    // Forgets this write, so that a test counting write announcements sees only those of the page.
    scanner_->ClearLog();
  }
  // Transfers of the scanner's log: block announcements (111 write, 112 read) for block `id`.
  int Announcements(uint8_t request, int32_t id) const {
    int count = 0;
    for (const auto& r : scanner_->log()) {
      // An announcement carries 8 bytes, two words, and the second word, at offset 4, is the block
      // id.
      if (r.kind == sim::TransferKind::kControlOut && r.target == request && r.data.size() == 8 &&
          link::BlockWord(r.data, 4) == id) {
        ++count;
      }
    }
    return count;
  }

  testing::TempDir home_;
  testing::ScopedEnv config_{"XDG_CONFIG_HOME", (home_ / "config").c_str()};
  testing::ScopedEnv state_{"XDG_STATE_HOME", (home_ / "state").c_str()};
  std::shared_ptr<clock::VirtualClock> clock_ = std::make_shared<clock::VirtualClock>();
  ScriptedOperator ui_{clock_};
  std::shared_ptr<sim::VirtualScanner> scanner_ =
      testing::MakeVirtualScanner("stitch_ms=7000", clock_);
  std::unique_ptr<link::ScannerLink> link_;
  adjustments::PageServices services_;
};

TEST_F(Pages, DiagnosticsRunsTheCheckAndTheAutomaticStitch) {
  Change(7, sb::kPowerSaveOn, 0);
  CClickMeter page(services_);
  page.show();
  EXPECT_EQ(testing::TemplateId(page), 141);
  ASSERT_NE(Control<QListWidget>(page, 1061), nullptr);
  EXPECT_FALSE(Control<QListWidget>(page, 1061)->isVisible());
  EXPECT_EQ(Control<QPushButton>(page, 1060)->text(), "Run diagnostics");

  ui_.Answer(true);
  Click(page, 1060);
  EXPECT_EQ(ui_.Messages(),
            std::vector<std::string>{
                "Diagnostics complete - please now run normalisation and auto stitch"});
  EXPECT_EQ(Word(7, sb::kPowerSaveOn), 1);
  EXPECT_EQ(Word(7, sb::kRightLeftStitch600), 0);

  ui_.AnswerTargetPrompt(true);
  Click(page, 1000);
  EXPECT_EQ(ui_.Messages().back(), "Complete");
  EXPECT_FALSE(ui_.WaitCursorShown());
  // The routine tells no length: its progress has no extent, so the bar shows it busy rather
  // than a share of the time limit.
  ASSERT_FALSE(ui_.progress_reports().empty());
  for (const auto& report : ui_.progress_reports()) {
    EXPECT_EQ(report.step, "Automatic stitch");
    EXPECT_LE(report.total, 0);
  }

  // "Failed" says why.
  ui_.AnswerTargetPrompt(true);
  scanner_->FailNext(sim::TransferKind::kControlOut, 1);
  Click(page, 1000);
  EXPECT_EQ(ui_.Messages().back(), "Failed");
  EXPECT_EQ(ui_.FailureReasons(),
            std::vector<std::string>{"the scanner did not start its automatic stitch"});
}

// An autocorrection whose write does not arrive says why it failed.
TEST_F(Pages, AFailedAutocorrectionSaysWhy) {
  Change(7, sb::kPowerSaveOn, 0);
  CClickMeter page(services_);
  ui_.Answer(true);
  scanner_->FailNext(sim::TransferKind::kBulkOut, 1);
  Click(page, 1060);
  EXPECT_EQ(ui_.Messages(), std::vector<std::string>{"Failed"});
  EXPECT_EQ(ui_.FailureReasons(), std::vector<std::string>{"a request to the scanner failed"});
}

TEST_F(Pages, ManualStitchTakesValuesBelowTheLimits) {
  CNormStitchDlg page(services_);
  page.show();
  EXPECT_EQ(testing::TemplateId(page), 137);
  EXPECT_FALSE(Control<QPushButton>(page, 1016)->isVisible());
  EXPECT_FALSE(Control<QPushButton>(page, 1016)->isEnabled());
  bool unit_shown = false;
  for (const QLabel* label : page.findChildren<QLabel*>()) unit_shown |= label->text() == "mSec";
  EXPECT_TRUE(unit_shown);

  // The boxes show the 600-dpi sets, left to right.
  const auto block = scanner_->Block(7)->bytes;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Text(page, kRightLeftBoxes[i]).toInt(),
              link::BlockWord(block, sb::kRightLeftStitch600 + 4 * i));
    EXPECT_EQ(Text(page, kFrontBackBoxes[i]).toInt(),
              link::BlockWord(block, sb::kFrontBackStitch600 + 4 * i));
  }
  EXPECT_EQ(Text(page, 1029), "78500");
  EXPECT_EQ(Text(page, 1036), "1000");

  // Kept from before the press, because the second box is about to be given a value that must not
  // be stored.
  const int32_t old_second = link::BlockWord(block, sb::kRightLeftStitch600 + 4);
  // The limit of 100 is itself refused: 99, -5, 0 and 50 are stored, while 100 leaves the second
  // word as it was. One refused box does not stop the other four.
  const char* typed[] = {"99", "100", "-5", "0", "50"};
  for (int i = 0; i < 5; ++i) Type(page, kRightLeftBoxes[i], typed[i]);
  Click(page, 1015);
  const std::vector<int32_t> expected = {99, old_second, -5, 0, 50};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Word(7, sb::kRightLeftStitch600 + 4 * i), expected[i]);
  // Every box shows what the scanner holds: the refused 100 goes back to the stored value.
  EXPECT_EQ(Text(page, 1005).toInt(), old_second);
  EXPECT_EQ(Text(page, 1014), "99");
  EXPECT_TRUE(commands::BlockCrcValid(scanner_->Block(7)->bytes));

  // Ticking 1200dpi shows the scanner's 1200-dpi sets; typed numbers not sent are replaced.
  Type(page, 1009, "7");
  // The 7 typed just above was never sent, so the switch must overwrite it with the stored word of
  // the other set.
  Click(page, 1072);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Text(page, kRightLeftBoxes[i]).toInt(), Word(7, sb::kRightLeftStitch1200 + 4 * i));
    EXPECT_EQ(Text(page, kFrontBackBoxes[i]).toInt(), Word(7, sb::kFrontBackStitch1200 + 4 * i));
  }
  // In this set 63 is stored and 64 is refused, so the front-back limit is lower than the 100 of
  // the right-left boxes above.
  Type(page, 1009, "63");
  Type(page, 1010, "64");
  const int32_t old_fb1 = Word(7, sb::kFrontBackStitch1200 + 4);
  Click(page, 1015);
  EXPECT_EQ(Word(7, sb::kFrontBackStitch1200), 63);
  EXPECT_EQ(Word(7, sb::kFrontBackStitch1200 + 4), old_fb1);
  EXPECT_EQ(Text(page, 1010).toInt(), old_fb1);
  // The refused 100 and 64 raised no message; the box going back to its old value is the only
  // sign.
  EXPECT_TRUE(ui_.Messages().empty());
}

// A set that sends shows every box as stored, also those typed and not sent with it.
TEST_F(Pages, AfterASetEveryBoxShowsTheStoredValue) {
  CNormStitchDlg stitch(services_);
  Type(stitch, 1029, "81000");  // typed, not sent
  Type(stitch, 1036, "700");
  Click(stitch, 1035);
  EXPECT_EQ(Word(7, sb::kLoadDelay), 700);
  // Sending the load delay refills the whole page from the block, so the unsent 81000 gives way to
  // the stored 78500.
  EXPECT_EQ(Text(stitch, 1029), "78500");
  EXPECT_EQ(Text(stitch, 1036), "700");

  CPaperControl paper(services_);
  // The spaces around the number are accepted on sending, and the refilled box shows the plain
  // 1200.
  Type(paper, 1038, " 1200 ");
  Type(paper, 1039, "77");  // typed, not sent
  Click(paper, 1037);
  EXPECT_EQ(Word(7, sb::kPaperStage), 1200);
  EXPECT_EQ(Text(paper, 1038), "1200");
  EXPECT_EQ(Text(paper, 1039), "1500");
  EXPECT_TRUE(ui_.Messages().empty());
}

// A block write that fails says so and reads the block again at once: every box of the page
// shows what the scanner holds, and the next press sends without another read.
TEST_F(Pages, AFailedWriteIsReportedOnEveryPage) {
  constexpr char kSettingsFailure[] = "Error 101 - Scanner Coms failure";
  constexpr char kCalibrationFailure[] = "Error 102 - Scanner Coms failure";
  CFactorySheet factory(services_);
  CUtilitiesDlg user(services_);
  QWidget& stitch = *factory.Tabs().Page(0);
  QWidget& paper = *factory.Tabs().Page(1);
  QWidget& rewind = *user.Tabs().Page(2);
  const auto stored = scanner_->Block(7)->bytes;
  size_t seen = 0;
  // The messages shown since the last call.
  const auto shown = [&] {
    const std::vector<std::string> all = ui_.Messages();
    const std::vector<std::string> since(all.begin() + static_cast<ptrdiff_t>(seen), all.end());
    seen = all.size();
    return since;
  };
  struct Case {
    QWidget* page;
    int box;
    int button;
    size_t field;  // the box's word in block 7
    int other;     // another box of the page, typed and not sent
    size_t other_field;
  };
  for (const Case c : {Case{&stitch, 1014, 1015, sb::kRightLeftStitch600, 1029, sb::kMotorSpeed},
                       Case{&stitch, 1029, 1030, sb::kMotorSpeed, 1036, sb::kLoadDelay},
                       Case{&stitch, 1036, 1035, sb::kLoadDelay, 1009, sb::kFrontBackStitch600},
                       Case{&paper, 1038, 1037, sb::kPaperStage, 1039, sb::kPaperEnd},
                       Case{&paper, 1039, 1001, sb::kPaperEnd, 1038, sb::kPaperStage}}) {
    SCOPED_TRACE(c.button);
    Type(*c.page, c.box, "42");
    Type(*c.page, c.other, "7");
    const int reads = Announcements(112, 7);
    scanner_->FailNext(sim::TransferKind::kBulkOut, 1);
    Click(*c.page, c.button);
    EXPECT_EQ(shown(), std::vector<std::string>{kSettingsFailure});
    EXPECT_EQ(Announcements(112, 7), reads + 1);
    // What the scanner holds, not what was typed.
    EXPECT_EQ(Text(*c.page, c.box), QString::number(Word(7, c.field)));
    EXPECT_EQ(Text(*c.page, c.other), QString::number(Word(7, c.other_field)));
  }
  EXPECT_EQ(scanner_->Block(7)->bytes, stored);

  // The next press sends the block read again after the failure, and reads it back.
  const int reads = Announcements(112, 7);
  Type(paper, 1039, "42");
  Click(paper, 1001);
  EXPECT_EQ(Announcements(112, 7), reads + 1);
  EXPECT_EQ(Word(7, sb::kPaperEnd), 42);
  EXPECT_TRUE(shown().empty());

  ASSERT_TRUE(Control<QRadioButton>(rewind, 1070)->isChecked());
  scanner_->FailNext(sim::TransferKind::kBulkOut, 1);
  Click(rewind, 1071);
  EXPECT_EQ(shown(), std::vector<std::string>{kCalibrationFailure});
  EXPECT_TRUE(Control<QRadioButton>(rewind, 1070)->isChecked());  // the choice goes back
  EXPECT_EQ(Word(23, cb::kRewindSpeed), 1);
}

// A scanner that keeps another block than the one sent, answering success: every page's read-back
// shows it, and the page says so.
TEST_F(Pages, AWriteTheScannerKeptWrongIsReportedOnEveryPage) {
  const std::string differs(link::kBlockDiffersText);
  CFactorySheet factory(services_);
  CUtilitiesDlg user(services_);
  QWidget& stitch = *factory.Tabs().Page(0);
  QWidget& paper = *factory.Tabs().Page(1);
  QWidget& rewind = *user.Tabs().Page(2);
  struct Case {
    QWidget* page;
    int box;  // 0: a radio button
    int button;
    int32_t block;
  };
  for (const Case c :
       {Case{&stitch, 1014, 1015, 7}, Case{&stitch, 1029, 1030, 7}, Case{&stitch, 1036, 1035, 7},
        Case{&paper, 1038, 1037, 7}, Case{&paper, 1039, 1001, 7}, Case{&rewind, 0, 1071, 23}}) {
    SCOPED_TRACE(c.button);
    if (c.box != 0) Type(*c.page, c.box, "42");
    scanner_->StoreWrongBlock(c.block);
    Click(*c.page, c.button);
    scanner_->StoreWrongBlock(-1);
    EXPECT_EQ(ui_.Messages().back(), differs);
  }
}

// Enter in a value box presses that box's own button and nothing else: a stitch number typed and
// not sent stays unsent, and the sheet stays open. Enter on a focused button presses it; only
// OK closes the sheet on Enter.
TEST_F(Pages, EnterPressesTheButtonOfItsBox) {
  CFactorySheet sheet(services_);
  sheet.show();
  QWidget& stitch = *sheet.Tabs().Page(0);
  QWidget& paper = *sheet.Tabs().Page(1);
  struct Case {
    QWidget* page;
    int box;
    const char* typed;
    size_t field;
  };
  const int32_t unsent = Word(7, sb::kRightLeftStitch600 + 4);
  for (const Case c :
       {Case{&stitch, 1029, "81000", sb::kMotorSpeed}, Case{&stitch, 1036, "700", sb::kLoadDelay},
        Case{&stitch, 1014, "12", sb::kRightLeftStitch600},
        Case{&stitch, 1013, "9", sb::kFrontBackStitch600 + 16},
        Case{&paper, 1038, "1700", sb::kPaperStage}, Case{&paper, 1039, "250", sb::kPaperEnd}}) {
    SCOPED_TRACE(c.box);
    if (c.box == 1029 || c.box == 1036) Type(stitch, 1005, "13");  // typed, not sent
    Type(*c.page, c.box, c.typed);
    QTest::keyClick(Control<QLineEdit>(*c.page, c.box), Qt::Key_Return);
    EXPECT_EQ(Word(7, c.field), QString(c.typed).toInt());
    EXPECT_TRUE(sheet.isVisible());
  }
  EXPECT_EQ(Word(7, sb::kRightLeftStitch600 + 4), unsent);
  EXPECT_TRUE(ui_.Messages().empty());

  // A focused button takes Enter; the check box does not close the sheet.
  Type(stitch, 1029, "80000");
  QTest::keyClick(Control<QPushButton>(stitch, 1030), Qt::Key_Enter);
  EXPECT_EQ(Word(7, sb::kMotorSpeed), 80000);
  QTest::keyClick(Control<QCheckBox>(stitch, 1072), Qt::Key_Return);
  EXPECT_TRUE(sheet.isVisible());
  QTest::keyClick(Control<QPushButton>(sheet, 1), Qt::Key_Return);
  EXPECT_FALSE(sheet.isVisible());
  EXPECT_EQ(sheet.result(), QDialog::Accepted);
}

TEST_F(Pages, ManualStitchChecksItsIntegerBoxes) {
  CNormStitchDlg page(services_);
  Type(page, 1036, "5001");
  Click(page, 1035);
  EXPECT_EQ(ui_.Messages(),
            std::vector<std::string>{"Please enter an integer between 0 and 5000."});
  // The range is checked before anything is sent: 5001 causes no write announcement at all.
  EXPECT_EQ(Announcements(111, 7), 0);

  Type(page, 1036, "5000");
  Click(page, 1035);
  // The upper bound is included, unlike the stitch limits, where the limit itself is refused.
  EXPECT_EQ(Word(7, sb::kLoadDelay), 5000);

  Type(page, 1029, "fast");
  Click(page, 1030);
  EXPECT_EQ(ui_.Messages().back(), "Please enter an integer.");
  // Still the one write made for 5000; the text that is no number added none.
  EXPECT_EQ(Announcements(111, 7), 1);
  Type(page, 1029, " 81000 ");
  Click(page, 1030);
  EXPECT_EQ(Word(7, sb::kMotorSpeed), 81000);
  // Round brackets make this two entries of 2000; braces would make a list of 2 and 2000. The four
  // presses together pause just twice.
  EXPECT_EQ(ui_.PausesMs(), std::vector<int64_t>(2, 2000));
}

TEST_F(Pages, PaperStagingSendsItsTwoValues) {
  CPaperControl page(services_);
  EXPECT_EQ(testing::TemplateId(page), 145);
  EXPECT_EQ(Text(page, 1038), "1000");
  EXPECT_EQ(Text(page, 1039), "1500");
  const auto before = scanner_->Block(7)->bytes;
  Type(page, 1039, "250");
  Click(page, 1001);
  const auto after = scanner_->Block(7)->bytes;
  // Only the word at bytes 208 to 211 may change. Bytes from 508 on are not compared, since the
  // checksum changes with the contents.
  for (size_t i = 0; i < 508; ++i) {
    if (i < 208 || i >= 212) {
      EXPECT_EQ(after[i], before[i]) << i;
    }
  }
  EXPECT_EQ(link::BlockWord(after, sb::kPaperEnd), 250);
  Type(page, 1038, "1200");
  Click(page, 1037);
  EXPECT_EQ(Word(7, sb::kPaperStage), 1200);
  // The second send must carry along the 250 stored by the first, although it only sets the other
  // word.
  EXPECT_EQ(Word(7, sb::kPaperEnd), 250);
}

TEST_F(Pages, RewindSpeedOpensOnFastForTwoAndWritesThree) {
  // The page itself writes 3 for fast and 1 for the other speed; a stored 2 must still open as
  // fast.
  Change(23, cb::kRewindSpeed, 2);
  CUsbCheck page(services_);
  page.show();
  EXPECT_EQ(testing::TemplateId(page), 133);
  EXPECT_TRUE(Control<QRadioButton>(page, 1071)->isChecked());
  EXPECT_FALSE(Control<QRadioButton>(page, 1070)->isChecked());
  Click(page, 1071);
  EXPECT_EQ(Word(23, cb::kRewindSpeed), 3);
  Click(page, 1071);  // the selected button sends again
  // The second press stores the same 3 again, so the word cannot show that it was sent; only the
  // number of announcements can.
  EXPECT_EQ(Announcements(111, 23), 2);
  Click(page, 1070);
  EXPECT_EQ(Word(23, cb::kRewindSpeed), 1);
  EXPECT_TRUE(commands::BlockCrcValid(scanner_->Block(23)->bytes));
}

TEST_F(Pages, TheUserSheetReadsBothBlocksOnceAsItOpens) {
  CUtilitiesDlg sheet(services_);
  EXPECT_EQ(Announcements(112, 7), 1);
  EXPECT_EQ(Announcements(112, 23), 1);
  // Opening the sheet must read without writing either block.
  EXPECT_EQ(Announcements(111, 7) + Announcements(111, 23), 0);
  CTabSheetClass& tabs = sheet.Tabs();
  EXPECT_NE(dynamic_cast<CClickMeter*>(tabs.Page(1)), nullptr);
  EXPECT_NE(dynamic_cast<CUsbCheck*>(tabs.Page(2)), nullptr);
  CFactorySheet factory(services_);
  EXPECT_NE(dynamic_cast<CNormStitchDlg*>(factory.Tabs().Page(0)), nullptr);
  EXPECT_NE(dynamic_cast<CPaperControl*>(factory.Tabs().Page(1)), nullptr);
  // One read came from the user sheet and two more come with the factory sheet, 1 + 2 = 3.
  EXPECT_EQ(Announcements(112, 7), 3);
}

// Stitch values, then the paper stage from the neighbouring tab: the stitch values stay.
TEST_F(Pages, NeighbouringPagesDoNotUndoEachOther) {
  CFactorySheet sheet(services_);
  QWidget& stitch = *sheet.Tabs().Page(0);
  QWidget& paper = *sheet.Tabs().Page(1);
  // Both tabs were opened before this change, so the paper page must not later send the block as
  // it stood at opening.
  Type(stitch, 1014, "11");
  Click(stitch, 1015);
  Type(paper, 1038, "900");
  Click(paper, 1037);
  EXPECT_EQ(Word(7, sb::kRightLeftStitch600), 11);
  EXPECT_EQ(Word(7, sb::kPaperStage), 900);
}

TEST_F(Pages, APageWhoseReadFailedSendsNothing) {
  testing::BlockScannerState state;
  // Both blocks are present and properly sealed, which leaves the failing reads as the only reason
  // for the errors.
  state.blocks[7] = testing::SealedBlock(512, 0);
  state.blocks[23] = testing::SealedBlock(1024, 0);
  state.fail_block_reads = true;
  // Declared after the state and before the sheets, so it is destroyed after the pages that use it
  // and before the state it refers to.
  const auto link = testing::BlockScannerLink(ui_, state);
  ASSERT_TRUE(link->Connect());
  adjustments::PageServices services = services_;
  services.link = link.get();

  CFactorySheet factory(services);
  CUtilitiesDlg user(services);
  for (const int id : {1015, 1030, 1035}) Click(*factory.Tabs().Page(0), id);
  for (const int id : {1037, 1001}) Click(*factory.Tabs().Page(1), id);
  for (const int id : {1070, 1071}) Click(*user.Tabs().Page(2), id);
  ui_.Answer(true);
  Click(*user.Tabs().Page(1), 1060);  // the check's read fails too
  // Eight presses, 3 + 2 + 2 + 1, give one message each, so opening the two sheets reported
  // nothing by itself.
  EXPECT_EQ(ui_.Messages(), std::vector<std::string>(8, kReadFailure));
  EXPECT_EQ(std::ranges::count(state.sent, 111), 0);
  // Uses up the yes that was queued for the check, so no answer is left over.
  ui_.AskYesNo(131);  // the scripted answer is not needed by a failed read
}

// The main window's Apply edits the same copy of block 7 as the pages.
TEST_F(Pages, ApplyInTheMainWindowKeepsThePagesChanges) {
  settings::CXMLAppSettings settings_xml(home_ / "settings.xml");
  settings::CXMLAppSettings scanner_xml(home_ / "scanner.xml");
  gui::app::MainWindowServices services =
      gui::app::ProgramWindowServices(ui_, settings_xml, scanner_xml);
  // The window builds a link of its own, but over the fixture's scanner, so Word sees what it
  // writes.
  services.make_link = [this](operators::IOperatorInterface& ui) {
    return testing::VirtualScannerLink(ui, scanner_, *clock_);
  };
  services.run_modal = [](QDialog&) { return 0; };
  gui::app::CPlenvo4utilityDlg window(services);
  // Must come before the sheet is built, because the sheet takes the link that the window has
  // published by then.
  ASSERT_TRUE(window.Initialise());

  // The sheet over the link the window published as the program's, as the window opens it.
  CFactorySheet sheet(adjustments::PageServices{.ui = &ui_, .link = link::ProgramScannerLink()});
  Type(*sheet.Tabs().Page(0), 1014, "12");
  Click(*sheet.Tabs().Page(0), 1015);
  // The window was set up before the 12 was stored, so Apply would wipe it out if it sent a copy
  // of the block from that time.
  Type(window, 1004, "30");
  Click(window, 1028);
  EXPECT_EQ(Word(7, sb::kRightLeftStitch600), 12);
  // The box takes minutes and the block holds seconds: 30 * 60 = 1800.
  EXPECT_EQ(Word(7, sb::kPowerSaveSeconds), 1800);
}

// The names a screen reader gives the shown controls of `window` (boxes, buttons, check boxes,
// radio buttons, tabs), walking its accessibility tree.
void ControlNames(QAccessibleInterface* node, std::vector<std::pair<QString, QString>>& names) {
  if (node == nullptr || node->state().invisible) return;
  switch (node->role()) {
    case QAccessible::EditableText:
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::PageTab: {
      QString what = node->object() != nullptr ? node->object()->objectName() : QString();
      if (what.isEmpty()) what = QString::number(node->role(), 16);
      names.emplace_back(what, node->text(QAccessible::Name));
      break;
    }
    default:
      break;
  }
  for (int i = 0; i < node->childCount(); ++i) ControlNames(node->child(i), names);
}

// Every control shown has a name, and no two controls of a window share one.
void ExpectNamed(QWidget& window, const std::string& what) {
  SCOPED_TRACE(what);
  window.show();
  QCoreApplication::processEvents();
  std::vector<std::pair<QString, QString>> names;
  ControlNames(QAccessible::queryAccessibleInterface(&window), names);
  EXPECT_FALSE(names.empty());
  std::map<QString, QString> seen;
  for (const auto& [control, name] : names) {
    EXPECT_FALSE(name.trimmed().isEmpty()) << control.toStdString();
    const auto [at, fresh] = seen.emplace(name, control);
    EXPECT_TRUE(fresh) << name.toStdString() << ": " << control.toStdString() << " and "
                       << at->second.toStdString();
  }
}

TEST_F(Pages, EveryControlHasAnUnambiguousAccessibleName) {
  settings::CXMLAppSettings settings_xml(home_ / "settings.xml");
  settings::CXMLAppSettings scanner_xml(home_ / "scanner.xml");
  gui::app::MainWindowServices services =
      gui::app::ProgramWindowServices(ui_, settings_xml, scanner_xml);
  services.make_link = [this](operators::IOperatorInterface& ui) {
    return testing::VirtualScannerLink(ui, scanner_, *clock_);
  };
  services.run_modal = [](QDialog&) { return 0; };
  gui::app::CPlenvo4utilityDlg window(services);
  ASSERT_TRUE(window.Initialise());
  ExpectNamed(window, "main window");

  CUtilitiesDlg user(services_);
  CFactorySheet factory(services_);
  for (CTabSheetClass* tabs : {&user.Tabs(), &factory.Tabs()}) {
    for (int i = 0; i < tabs->Count(); ++i) {
      tabs->TabBar()->setCurrentIndex(i);
      ExpectNamed(*tabs->window(),
                  tabs->window()->windowTitle().toStdString() + " tab " + std::to_string(i));
    }
  }
  // The stitch boxes name their set, camera and the resolution they show.
  QWidget& stitch = *factory.Tabs().Page(0);
  EXPECT_EQ(Control<QLineEdit>(stitch, 1005)->accessibleName(), "Right/Left, camera 2, 600 dpi");
  EXPECT_EQ(Control<QLineEdit>(stitch, 1013)->accessibleName(), "Front/Back, camera 5, 600 dpi");
  Click(stitch, 1072);
  EXPECT_EQ(Control<QLineEdit>(stitch, 1013)->accessibleName(), "Front/Back, camera 5, 1200 dpi");
  CPassDlg password([](std::string_view) { return false; });
  ExpectNamed(password, "password box");
  widgets::CCalibrateDialog prompt;
  ExpectNamed(prompt, "target prompt");
}

}  // namespace
}  // namespace orvik::gui::pages
