// The wait cursor and progress window scope objects pair their calls on every path.

#include <gtest/gtest.h>

#include "core/operator/string_table.h"
#include "tests/support/scripted_operator.h"

namespace orvik::operators {
namespace {

using testing::ScriptedOperator;
using Kind = testing::UiEvent::Kind;

// Reduces the recorded events to their kinds in the order they happened, so one comparison checks
// which calls were made and in what sequence.
std::vector<Kind> Kinds(const ScriptedOperator& ui) {
  std::vector<Kind> kinds;
  for (const auto& event : ui.events()) kinds.push_back(event.kind);
  return kinds;
}

TEST(OperatorScopes, WaitCursorEndsOnceWhateverHappens) {
  ScriptedOperator ui;
  {
    WaitCursor wait(ui);
    EXPECT_TRUE(ui.WaitCursorShown());
    ui.Pauses().Pause(500, "settle");
    wait.Restore();
    wait.End();
    ui.ShowMessage(ids::kComplete);
    wait.Restore();  // ended: nothing
  }
  EXPECT_FALSE(ui.WaitCursorShown());
  // The second Restore and the destructor both come after End and add no event, so kWaitEnd
  // appears once and the message is last.
  EXPECT_EQ(Kinds(ui), (std::vector<Kind>{Kind::kWaitBegin, Kind::kPause, Kind::kWaitRestore,
                                          Kind::kWaitEnd, Kind::kMessage}));
  // The pause moves the operator's clock by its 500 ms, and nothing else in the test does.
  EXPECT_EQ(ui.Clock().NowMs(), 500);
  EXPECT_EQ(ui.events()[1].text, "settle");
}

TEST(OperatorScopes, ProgressWindowClosesBeforeTheMessageAndOnlyOnce) {
  ScriptedOperator ui;
  {
    ProgressWindow progress(ui, kFirmwareDownloading);
    progress.Close();
    ui.ShowMessage(ids::kPowerCycle);
  }
  {
    ProgressWindow progress(ui, kFirmwareDownloading);  // closed by leaving the scope
  }
  // Close followed by the destructor gives one kProgressClose for the first window, ahead of the
  // message; the second window's close comes from the destructor alone.
  EXPECT_EQ(Kinds(ui), (std::vector<Kind>{Kind::kProgressOpen, Kind::kProgressClose, Kind::kMessage,
                                          Kind::kProgressOpen, Kind::kProgressClose}));
  EXPECT_EQ(ui.events()[0].id, 146);
  EXPECT_EQ(ui.Messages(),
            std::vector<std::string>{"Please power cycle scanner and restart software"});
}

}  // namespace
}  // namespace orvik::operators
