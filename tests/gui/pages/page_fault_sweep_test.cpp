// Every button that writes to the scanner, with a fault at each of its transfers in turn (from
// the sheet's opening on): whatever the fault, the window either says the write failed or the
// scanner holds exactly what a run without a fault stores. A fault never looks like a success.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/link/scanner_blocks.h"
#include "core/settings/xml_app_settings.h"
#include "gui/app/main_window.h"
#include "gui/pages/factory_sheet.h"
#include "gui/pages/sheet_tabs.h"
#include "gui/pages/user_sheet.h"
#include "tests/support/qt_controls.h"
#include "tests/support/scripted_operator.h"
#include "tests/support/temp_dir.h"
#include "tests/support/transfer_sweep.h"
#include "tests/support/virtual_scanner_transport.h"

namespace orvik::gui::pages {
namespace {

using testing::Control;
namespace sb = protocol::settings_block;

void Click(QWidget& page, int id) {
  auto* button = Control<QAbstractButton>(page, id);
  ASSERT_NE(button, nullptr) << id;
  const QPoint where =
      qobject_cast<QRadioButton*>(button) != nullptr || qobject_cast<QCheckBox*>(button) != nullptr
          ? QPoint(8, button->height() / 2)
          : button->rect().center();
  QTest::mouseClick(button, Qt::LeftButton, {}, where);
}
void Type(QWidget& page, int id, const QString& text) {
  auto* box = Control<QLineEdit>(page, id);
  ASSERT_NE(box, nullptr) << id;
  box->setText(text);
}

// One scanner, link and operator, made afresh for each run of a sweep.
struct World {
  testing::TempDir home;
  testing::ScopedEnv config{"XDG_CONFIG_HOME", (home / "config").c_str()};
  testing::ScopedEnv state{"XDG_STATE_HOME", (home / "state").c_str()};
  std::shared_ptr<clock::VirtualClock> clock = std::make_shared<clock::VirtualClock>();
  testing::ScriptedOperator ui{clock};
  std::shared_ptr<sim::VirtualScanner> scanner =
      testing::MakeVirtualScanner("time_scale=0,noise=0,stitch_ms=7000", clock);
  std::unique_ptr<link::ScannerLink> link;
  adjustments::PageServices services;
  settings::CXMLAppSettings settings_xml{home / "settings.xml"};
  settings::CXMLAppSettings scanner_xml{home / "scanner.xml"};
  std::unique_ptr<QWidget> window;  // the main window, for the cases that need it

  World() {
    link = testing::VirtualScannerLink(ui, scanner, *clock);
    EXPECT_TRUE(link->Connect());
    services = {.ui = &ui, .link = link.get()};
  }
  // Puts block 7 with one word changed on the scanner, as if stored there before.
  void Change(size_t offset, int32_t value) {
    auto block = scanner->Block(7)->bytes;
    link::SetBlockWord(block, offset, value);
    link::SealBlock(block);
    ASSERT_TRUE(link->WriteBlock(block, 7));
  }
  // The main window as the program opens it, over this world's scanner.
  void OpenMainWindow() {
    app::MainWindowServices window_services =
        app::ProgramWindowServices(ui, settings_xml, scanner_xml);
    window_services.make_link = [this](operators::IOperatorInterface& window_ui) {
      return testing::VirtualScannerLink(window_ui, scanner, *clock);
    };
    window_services.run_modal = [](QDialog&) { return 0; };
    auto main_window = std::make_unique<app::CPlenvo4utilityDlg>(window_services);
    ASSERT_TRUE(main_window->Initialise());
    window = std::move(main_window);
  }
};

struct Case {
  const char* name;
  std::function<void(World&)> prepare;  // not swept
  std::function<void(World&)> act;      // swept: opens the page, types and presses
};

struct Outcome {
  std::vector<std::string> messages;
  std::vector<uint8_t> block7;
  std::vector<uint8_t> block23;
  int64_t transfers = 0;
};

Outcome RunCase(const Case& c, int64_t fail_at) {
  World world;
  if (c.prepare) c.prepare(world);
  const testing::TransferFault fault(*world.scanner, fail_at);
  c.act(world);
  world.ui.DropUnusedAnswers();
  return {world.ui.Messages(), world.scanner->Block(7)->bytes, world.scanner->Block(23)->bytes,
          fault.transfers()};
}

// Opens the factory sheet at `tab`, fills the boxes and presses `button`.
std::function<void(World&)> OnFactorySheet(int tab, std::vector<std::pair<int, QString>> boxes,
                                           std::vector<int> buttons) {
  return [=](World& world) {
    CFactorySheet sheet(world.services);
    QWidget& page = *sheet.Tabs().Page(tab);
    for (const auto& [id, text] : boxes) Type(page, id, text);
    for (const int id : buttons) Click(page, id);
  };
}

TEST(PageFaultSweep, AFaultAtAnyTransferIsReportedOrTheWriteIsWhole) {
  const std::vector<Case> cases = {
      {"Set Stitch at 600 dpi", {}, OnFactorySheet(0, {{1014, "12"}, {1009, "3"}}, {1015})},
      {"Set Stitch at 1200 dpi",
       {},
       [](World& world) {
         CFactorySheet sheet(world.services);
         QWidget& page = *sheet.Tabs().Page(0);
         Click(page, 1072);  // the boxes now show the 1200 dpi set
         Type(page, 1014, "12");
         Click(page, 1015);
       }},
      {"Set Motor Speed", {}, OnFactorySheet(0, {{1029, "70000"}}, {1030})},
      {"Set Load Delay", {}, OnFactorySheet(0, {{1036, "700"}}, {1035})},
      {"Set Paper Stage", {}, OnFactorySheet(1, {{1038, "1200"}}, {1037})},
      {"Set Paper End", {}, OnFactorySheet(1, {{1039, "42"}}, {1001})},
      {"Rewind fast",
       {},
       [](World& world) {
         CUtilitiesDlg sheet(world.services);
         Click(*sheet.Tabs().Page(2), 1071);
       }},
      {"Run diagnostics", [](World& world) { world.Change(sb::kPowerSaveOn, 0); },
       [](World& world) {
         CUtilitiesDlg sheet(world.services);
         world.ui.Answer(true);
         Click(*sheet.Tabs().Page(1), 1060);
       }},
      {"Automatic stitch", [](World& world) { world.Change(sb::kRightLeftStitch600, 9); },
       [](World& world) {
         CUtilitiesDlg sheet(world.services);
         world.ui.AnswerTargetPrompt(true);
         Click(*sheet.Tabs().Page(1), 1000);
       }},
      {"Apply in the main window", [](World& world) { world.OpenMainWindow(); },
       [](World& world) {
         Type(*world.window, 1004, "30");
         Click(*world.window, 1028);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World untouched;
    if (c.prepare) c.prepare(untouched);
    const Outcome clean = RunCase(c, 0);
    ASSERT_TRUE(clean.block7 != untouched.scanner->Block(7)->bytes ||
                clean.block23 != untouched.scanner->Block(23)->bytes)
        << "the button wrote nothing";
    for (const std::string& message : clean.messages) {
      ASSERT_FALSE(message.starts_with("Error") || message.starts_with("Failed")) << message;
    }
    testing::SweepEveryTransfer(clean.transfers, [&](int64_t n) {
      const Outcome faulty = RunCase(c, n);
      if (faulty.messages == clean.messages) {
        EXPECT_EQ(faulty.block7, clean.block7) << "reported as written, block 7 differs";
        EXPECT_EQ(faulty.block23, clean.block23) << "reported as written, block 23 differs";
      } else {
        // The difference must be a failure the technician can see ("Error 101 - ...", or
        // "Failed" from the diagnostics and the automatic stitch), not a lost success message.
        EXPECT_TRUE(std::ranges::any_of(faulty.messages, [](const std::string& m) {
          return m.starts_with("Error") || m.starts_with("Failed");
        })) << (faulty.messages.empty() ? std::string("no message") : faulty.messages.back());
      }
    });
  }
}

}  // namespace
}  // namespace orvik::gui::pages
