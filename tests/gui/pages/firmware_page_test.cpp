// The "Firmware Installation" page on the offscreen platform, its controls found by id, over a
// link to a scanner that stores blocks.

#include "gui/pages/firmware_page.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "gui/pages/sheet_tabs.h"
#include "gui/pages/user_sheet.h"
#include "tests/core/firmware/cabinet_files.h"
#include "tests/support/block_scanner_transport.h"
#include "tests/support/qt_controls.h"
#include "tests/support/scripted_operator.h"
#include "tests/support/temp_dir.h"

namespace orvik::gui::pages {
namespace {

using testing::BlockScannerState;
using testing::Control;
using testing::ScriptedOperator;
using testing::TempDir;
using testing::TemplateId;
using Kind = testing::UiEvent::Kind;

// Clicks the firmware page's buttons and checks what reaches the operator and the scanner. A click
// makes the page put its questions to the scripted operator and its transfers through the link
// into the scanner state, so a test queues the answers first, clicks, then reads the recorded
// events and stored blocks. The members build on one another in declaration order: the link uses
// scanner and operator, the services borrow the link, and the page comes last and is destroyed
// first.
class FirmwarePage : public ::testing::Test {
 protected:
  FirmwarePage() {
    EXPECT_TRUE(link_->Connect());
    // The page is built before this body runs, so the list starts empty after both building and
    // connecting, and later holds only what a click sends.
    scanner_.sent.clear();
  }

  void Click(int id) { QTest::mouseClick(Control<QPushButton>(page_, id), Qt::LeftButton); }
  QString PathBox() { return Control<QLineEdit>(page_, 1004)->text(); }
  std::vector<Kind> Kinds() const {
    std::vector<Kind> kinds;
    for (const auto& event : ui_.events()) {
      // Expected sequences need not list pauses, but an index into events() still counts them.
      if (event.kind != Kind::kPause) kinds.push_back(event.kind);
    }
    return kinds;
  }

  BlockScannerState scanner_;
  ScriptedOperator ui_;
  std::unique_ptr<link::ScannerLink> link_ = testing::BlockScannerLink(ui_, scanner_);
  adjustments::PageServices services_{.ui = &ui_, .link = link_.get()};
  CUpdateFileDlg page_{services_};
};

TEST_F(FirmwarePage, HasItsTemplateAndControls) {
  EXPECT_EQ(TemplateId(page_), 134);
  EXPECT_EQ(Control<QGroupBox>(page_, 1006)->title(), "Update scanner firmware from file");
  EXPECT_FALSE(Control<QLineEdit>(page_, 1004)->isEnabled());
  EXPECT_EQ(PathBox(), "");
  EXPECT_EQ(Control<QPushButton>(page_, 1017)->text(), "......");
  EXPECT_EQ(Control<QPushButton>(page_, 1016)->text(), "Download");
}

TEST_F(FirmwarePage, TheUserInterfaceSheetShowsItFirst) {
  CUtilitiesDlg sheet(services_);
  EXPECT_NE(dynamic_cast<CUpdateFileDlg*>(sheet.Tabs().Page(0)), nullptr);
}

TEST_F(FirmwarePage, ChoosingShowsThePathAndCancellingKeepsIt) {
  // Answers are taken in the order queued: the first press gets the path, the second gets nullopt,
  // a cancelled choice.
  ui_.AnswerFile("/data/firmware/PlenvoKelto 2.11.cab").AnswerFile(std::nullopt);
  Click(1017);
  EXPECT_EQ(PathBox(), "/data/firmware/PlenvoKelto 2.11.cab");
  Click(1017);
  EXPECT_EQ(PathBox(), "/data/firmware/PlenvoKelto 2.11.cab");
  EXPECT_EQ(page_.CabinetPath(), "/data/firmware/PlenvoKelto 2.11.cab");
}

TEST_F(FirmwarePage, DownloadWithoutAFileQueriesTheScannerOnceAndSendsNoFirmware) {
  ui_.Answer(true);
  Click(1016);
  EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::kQuestion, Kind::kWaitBegin, Kind::kProgressOpen,
                                        Kind::kProgressClose, Kind::kMessage, Kind::kWaitEnd}));
  EXPECT_EQ(ui_.events()[0].id, 105);
  EXPECT_EQ(ui_.events()[2].id, 146);
  EXPECT_EQ(ui_.Messages(),
            std::vector<std::string>{"Please power cycle scanner and restart software"});
  // The path box is still empty, yet the yes leads to one request, 120, and nothing after it.
  EXPECT_EQ(scanner_.sent, std::vector<int32_t>{120});
}

TEST_F(FirmwarePage, NoToTheWarningOpensNoWindow) {
  ui_.Answer(false);
  Click(1016);
  EXPECT_EQ(Kinds(), std::vector<Kind>{Kind::kQuestion});
  EXPECT_TRUE(scanner_.sent.empty());
}

TEST_F(FirmwarePage, DownloadInstallsTheChosenCabinet) {
  if (!testing::HaveGcab()) GTEST_SKIP() << "gcab is not installed";
  TempDir dir;
  const auto cabinet = dir / "fw.cab";
  const auto parts =
      testing::MakeFirmwareParts(firmware::ChecksumRoutine::kImageCrc, {},
                                 testing::PatternBytes(301), testing::PatternBytes(77));
  ASSERT_TRUE(testing::MakeFirmwareCabinet(cabinet, parts));
  // The path is for button 1017 and the yes for the warning that 1016 raises.
  ui_.AnswerFile(cabinet).Answer(true);
  Click(1017);
  Click(1016);
  EXPECT_EQ(ui_.Messages().back(), "Please power cycle scanner and restart software");
  // The patterns of 301 and 77 bytes end up as blocks of 308 and 81; their different lengths would
  // show a swap.
  EXPECT_EQ(scanner_.blocks[1].size(), 308u);
  EXPECT_EQ(scanner_.blocks[2].size(), 81u);
}

}  // namespace
}  // namespace orvik::gui::pages
