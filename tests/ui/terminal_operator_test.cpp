/*
 * Runs TerminalOperator over string streams, with typed input on one side and printed text on the
 * other, and compares what comes out. The cases cover messages, yes/no questions, the target
 * prompt, file choice and pauses, including what each kind of question answers once the input has
 * run out.
 */
#include "utility/ui/terminal_operator.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "platform/clock/virtual_clock.h"
#include "utility/ui/string_table.h"

namespace orvik::ui {
namespace {

// Member order matters: members are built in the order declared, so the streams, the clock and the
// pause service must come before ui, which is constructed from them.
struct Terminal {
  explicit Terminal(std::string input, bool assume_yes = false)
      : in(std::move(input)), ui(in, out, assume_yes, pauses) {}
  std::istringstream in;
  std::ostringstream out;
  std::shared_ptr<clock::VirtualClock> clock = std::make_shared<clock::VirtualClock>();
  ClockPauseService pauses{clock};
  TerminalOperator ui;
};

TEST(TerminalOperator, MessagesPrintTheTableTextOnALine) {
  Terminal t("");
  t.ui.ShowMessage(ids::kScannerNotDetected);
  t.ui.ShowText("Error 101 - Scanner Coms failure");
  // An id without a table text prints its number instead of failing.
  t.ui.ShowMessage(9999);
  EXPECT_EQ(t.out.str(),
            "Orvik scanner not detected - turn on scanner and restart software\n"
            "Error 101 - Scanner Coms failure\n"
            "(message 9999)\n");
}

TEST(TerminalOperator, QuestionsReadOneLineEach) {
  struct Case {
    const char* input;
    bool assume_yes;
    bool answer;
  };
  // Case and a trailing carriage return do not matter, but the whole word must match, so "yep" is
  // a No.
  const Case cases[] = {
      {"y\n", false, true}, {"YES\r\n", false, true}, {"n\n", false, false},
      {"\n", false, false}, {"yep\n", false, false},  {"", false, false},  // no input: No
      {"", true, true},     {"n\n", true, true},  // --yes answers without reading
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << '"' << c.input << "\" yes=" << c.assume_yes);
    Terminal t(c.input, c.assume_yes);
    EXPECT_EQ(t.ui.AskYesNo(ids::kRunAutocorrection), c.answer);
    // rfind with position 0 tests for a prefix, so anything printed after the prompt does not
    // matter.
    EXPECT_EQ(t.out.str().rfind("Error code 101 - Do you want to run autocorrection ? [y/N] ", 0),
              0u);
  }
}

TEST(TerminalOperator, TargetPromptAndFileChoice) {
  // The empty line confirms, "c" cancels, and the third call finds no input left.
  Terminal enter("\nc\n");
  EXPECT_TRUE(enter.ui.ShowTargetPrompt());
  EXPECT_FALSE(enter.ui.ShowTargetPrompt());
  EXPECT_FALSE(enter.ui.ShowTargetPrompt());  // end of input
  EXPECT_NE(enter.out.str().find("Insert Calibration target as shown"), std::string::npos);

  // One path, then a blank line and the end of input, which both mean no file.
  Terminal file("/tmp/new.cab\n\n");
  EXPECT_EQ(file.ui.ChooseFile(kCabinetFileChoice), std::filesystem::path("/tmp/new.cab"));
  EXPECT_EQ(file.ui.ChooseFile(kCabinetFileChoice), std::nullopt);
  EXPECT_EQ(file.ui.ChooseFile(kCabinetFileChoice), std::nullopt);
}

TEST(TerminalOperator, PausesGoToItsPauseService) {
  Terminal t("");
  t.ui.Pauses().Pause(2000);
  // The zero pause must not show up in the clock's list, which holds just the 2000.
  t.ui.Pauses().Pause(0);
  EXPECT_EQ(t.clock->pauses(), std::vector<int64_t>{2000});
}

}  // namespace
}  // namespace orvik::ui
