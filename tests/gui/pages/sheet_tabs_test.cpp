// The two sheets and their tab control, on the offscreen platform.

#include "gui/pages/sheet_tabs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "gui/pages/factory_sheet.h"
#include "gui/pages/user_sheet.h"
#include "tests/support/qt_controls.h"
#include "tests/support/scripted_operator.h"
#include "tests/support/test_link.h"

namespace orvik::gui::pages {
namespace {

using testing::Control;
using testing::TemplateId;

// The sheets over a link that finds no scanner: every page's read fails without a word.
class Sheets : public ::testing::Test {
 protected:
  // Declared before link_ and services_ because link_ is built from it and services_ keeps
  // pointers to both. Members are initialised in this order and destroyed in reverse, so the
  // pointers stay valid while the pages use them.
  testing::ScriptedOperator ui_;
  std::unique_ptr<link::ScannerLink> link_ = testing::UsbOnlyLink(ui_, nullptr);
  adjustments::PageServices services_{.ui = &ui_, .link = link_.get()};
};

// Reads the texts from the tab bar rather than from the pages, so a comparison checks both the
// captions and their order from left to right.
std::vector<QString> Titles(const CTabSheetClass& tabs) {
  std::vector<QString> titles;
  for (int i = 0; i < tabs.TabBar()->count(); ++i) titles.push_back(tabs.TabBar()->tabText(i));
  return titles;
}

TEST_F(Sheets, UserInterfaceShowsFirmwareInstallationFirstAndSwitchesOnAClick) {
  CUtilitiesDlg sheet(services_);
  sheet.show();
  EXPECT_EQ(TemplateId(sheet), 138);
  EXPECT_EQ(sheet.windowTitle(), "User Interface");
  CTabSheetClass& tabs = sheet.Tabs();
  EXPECT_EQ(tabs.property("controlId").toInt(), 1002);
  EXPECT_EQ(Titles(tabs),
            (std::vector<QString>{"Firmware Installation", "Diagnostics", "Rewind speed"}));
  EXPECT_EQ(TemplateId(*tabs.Page(0)), 134);
  EXPECT_EQ(TemplateId(*tabs.Page(1)), 141);
  EXPECT_EQ(TemplateId(*tabs.Page(2)), 133);
  // isVisible() is true only when the parents are shown too, which is why the sheet is shown
  // before these checks.
  EXPECT_TRUE(tabs.Page(0)->isVisible());
  EXPECT_FALSE(tabs.Page(1)->isVisible());
  EXPECT_FALSE(tabs.Page(2)->isVisible());

  // The press alone, without a release, has to switch the page. tabRect() is in the tab bar's own
  // coordinates, so its centre goes to the bar unchanged.
  QTest::mousePress(tabs.TabBar(), Qt::LeftButton, {}, tabs.TabBar()->tabRect(2).center());
  EXPECT_EQ(tabs.Current(), 2);
  EXPECT_FALSE(tabs.Page(0)->isVisible());
  EXPECT_TRUE(tabs.Page(2)->isVisible());
  // Pressing the tab already shown changes nothing.
  QTest::mousePress(tabs.TabBar(), Qt::LeftButton, {}, tabs.TabBar()->tabRect(2).center());
  EXPECT_TRUE(tabs.Page(2)->isVisible());
}

// The keys of every tab widget change the tab, going round, wherever the focus is in the sheet.
TEST_F(Sheets, KeysChangeTheTabs) {
  CUtilitiesDlg sheet(services_);
  sheet.show();
  // A widget gets the focus only while its window is active, so this has to come before
  // setFocus().
  QApplication::setActiveWindow(&sheet);
  CTabSheetClass& tabs = sheet.Tabs();
  auto* cancel = Control<QPushButton>(sheet, 2);
  cancel->setFocus();
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int shown;
  };
  // The steps build on each other, starting at tab 0: forward to 1 and 2, forward past the end to
  // 0, back past the start to 2, then back to 1. Reordering them changes the expected numbers.
  for (const Step step :
       {Step{Qt::Key_Tab, Qt::ControlModifier, 1}, Step{Qt::Key_PageDown, Qt::ControlModifier, 2},
        Step{Qt::Key_Tab, Qt::ControlModifier, 0}, Step{Qt::Key_PageUp, Qt::ControlModifier, 2},
        Step{Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1}}) {
    QTest::keyClick(cancel, step.key, step.modifiers);
    EXPECT_EQ(tabs.Current(), step.shown) << step.key;
    for (int i = 0; i < tabs.Count(); ++i) EXPECT_EQ(tabs.Page(i)->isVisible(), i == step.shown);
  }
  EXPECT_TRUE(sheet.isVisible());  // none of the keys closes the sheet
  // From inside a page too.
  tabs.Page(1)->findChild<QPushButton*>()->setFocus();
  // The loop ended on tab 1, so the button is on the visible page and one more step forward gives
  // 2.
  QTest::keyClick(tabs.Page(1)->findChild<QPushButton*>(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(tabs.Current(), 2);
}

TEST_F(Sheets, FactoryInterfaceHoldsManualStitchAndPaperStaging) {
  CFactorySheet sheet(services_);
  // This sheet is never shown; its id, title and tabs have to be ready after construction.
  EXPECT_EQ(TemplateId(sheet), 139);
  EXPECT_EQ(sheet.windowTitle(), "Factory Interface");
  EXPECT_EQ(sheet.Tabs().property("controlId").toInt(), 1012);
  EXPECT_EQ(Titles(sheet.Tabs()), (std::vector<QString>{"Manual Stitch", "Paper Staging"}));
  EXPECT_EQ(TemplateId(*sheet.Tabs().Page(0)), 137);
  EXPECT_EQ(TemplateId(*sheet.Tabs().Page(1)), 145);
}

TEST_F(Sheets, OkAndCancelCloseTheSheet) {
  // A fresh sheet for each button, so that the result of one closing cannot stand in for the
  // other's.
  for (const int id : {1, 2}) {
    CUtilitiesDlg sheet(services_);
    sheet.show();
    QTest::mouseClick(Control<QPushButton>(sheet, id), Qt::LeftButton);
    EXPECT_FALSE(sheet.isVisible()) << id;
    EXPECT_EQ(sheet.result(), id == 1 ? QDialog::Accepted : QDialog::Rejected);
  }
}

TEST(TabSheet, ASeventeenthPageIsIgnored) {
  CTabSheetClass tabs;
  tabs.resize(400, 300);
  for (int i = 0; i < 16; ++i) {
    EXPECT_TRUE(tabs.AddPage(QString::number(i), 200 + i, std::make_unique<QWidget>()));
  }
  auto extra = std::make_unique<QWidget>();
  // extra is empty once it has been moved from, so a QPointer watches the widget instead; it turns
  // null when the widget is destroyed.
  QPointer<QWidget> watch = extra.get();
  // AddPage takes ownership even when it refuses, so the refused page is destroyed and not handed
  // back.
  EXPECT_FALSE(tabs.AddPage("17", 216, std::move(extra)));
  EXPECT_TRUE(watch.isNull());  // no window is left of it
  tabs.SetUp();
  EXPECT_EQ(tabs.Count(), 16);
  EXPECT_EQ(tabs.TabBar()->count(), 16);
  // Sixteen pages have the indexes 0 to 15; one past the end gives null.
  EXPECT_EQ(tabs.Page(16), nullptr);
}

TEST(TabSheet, PagesLieBelowTabZeroAndFollowTheControlsSize) {
  CTabSheetClass tabs;
  tabs.AddPage("a", 1, std::make_unique<QWidget>());
  tabs.AddPage("b", 2, std::make_unique<QWidget>());
  tabs.SetUp();
  // The size is set after SetUp, so the pages cannot simply keep the place they had then.
  tabs.resize(400, 300);
  tabs.show();
  // tabRect() is relative to the tab bar; adding the bar's position gives coordinates in the
  // control, which the page geometry is compared in.
  const QRect tab0 = tabs.TabBar()->tabRect(0).translated(tabs.TabBar()->pos());
  // A control of 400 by 300 has its last pixel at 399, 299. The page starts at tab 0's left edge,
  // one row below its bottom, and stops 2 short: with a left edge of 2 the width is 399 - 2 - 2 =
  // 395.
  const QRect expected(tab0.left(), tab0.bottom() + 1, 399 - tab0.left() - 2,
                       299 - (tab0.bottom() + 1) - 2);
  EXPECT_EQ(tabs.Page(0)->geometry(), expected);
  EXPECT_EQ(tabs.Page(1)->geometry(), expected);
  tabs.resize(500, 350);
  // Page 1 is the hidden one, and it still grows by the same 100 pixels as the control.
  EXPECT_EQ(tabs.Page(1)->geometry().width(), 499 - tab0.left() - 2);
}

}  // namespace
}  // namespace orvik::gui::pages
