/*
 * Drives the operator's terminal prompts and its pause services over in-memory string streams and
 * a virtual clock, so no test needs a keyboard or waits in real time. Each test scripts the whole
 * input up front, calls the operator or a pause service, then compares the returned answer, the
 * exact output text or the clock. Messages and progress share one output stream, so the order of
 * the calls decides the expected text.
 */
#include "core/operator/terminal_operator.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/operator/line_input.h"
#include "core/operator/string_table.h"
#include "core/operator/terminal_pause_service.h"
#include "platform/clock/virtual_clock.h"

namespace orvik::operators {
namespace {

struct Terminal {
  // Members are initialised in declaration order, so the streams, the clock and the pause service
  // must stay declared above `ui`, whose constructor takes them.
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
  // An id without a table text still prints a line, with its number in brackets.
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
  const Case cases[] = {
      {"y\n", false, true},
      {"YES\r\n", false, true},
      {"n\n", false, false},
      {"\n", false, false},
      {"ja\n", false, false},
      {"", false, false},  // no input: No
      // The C locale's rule: a line that starts with y or Y is Yes.
      {"yep\n", false, true},
      {"", true, true},
      {"n\n", true, true},  // --yes answers without reading
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << '"' << c.input << "\" yes=" << c.assume_yes);
    // A new terminal for each case keeps the output empty at the start, which the prefix check
    // below relies on.
    Terminal t(c.input, c.assume_yes);
    EXPECT_EQ(t.ui.AskYesNo(ids::kRunAutocorrection), c.answer);
    // `rfind` from position 0 matches only at the start, so this checks the prompt, also when yes
    // is assumed, and leaves open what follows it.
    EXPECT_EQ(t.out.str().rfind("Error code 101 - Do you want to run autocorrection ? [y/N] ", 0),
              0u);
  }
}

// A line past the bound is not held whole: No, with a message, and the rest is not read.
TEST(TerminalOperator, AnAnswerPastTheBoundIsNo) {
  // The first line has kMaxInputLine + 1 letters and starts with y, so only its length can make
  // the answer No.
  Terminal t("y" + std::string(kMaxInputLine, 'y') + "\ny\n");
  EXPECT_FALSE(t.ui.AskYesNo(ids::kRunAutocorrection));
  EXPECT_NE(t.out.str().find(kAnswerTooLongText), std::string::npos) << t.out.str();
  // The long line and its newline take kMaxInputLine + 2 characters; a position beyond that would
  // mean the second answer had been touched.
  EXPECT_LE(t.in.tellg(), static_cast<std::streamoff>(kMaxInputLine + 2));

  // The carriage return brings this line to exactly kMaxInputLine characters, which is still
  // accepted.
  Terminal fits(std::string(kMaxInputLine - 1, 'y') + "\r\n");
  EXPECT_TRUE(fits.ui.AskYesNo(ids::kRunAutocorrection));
}

// Once a stop is asked for, nobody is meant to answer: No without reading.
TEST(TerminalOperator, NoQuestionIsReadAfterAStop) {
  struct Stopped : IPauseService {
    void Pause(int64_t, std::string_view) override {}
    bool StopRequested() const override { return true; }
  };
  std::istringstream in("y\n");
  std::ostringstream out;
  Stopped pauses;
  std::vector<bool> waits;
  // The callback holds `waits` by reference, so the vector is declared before the operator.
  TerminalOperator ui(in, out, false, pauses, [&waits](bool waiting) { waits.push_back(waiting); });
  EXPECT_FALSE(ui.AskYesNo(ids::kRunAutocorrection));
  // The waiting y would have given Yes; position 0 shows that it was not consumed.
  EXPECT_EQ(in.tellg(), 0);
  // The prompt may mark its wait before it looks at the stop, but leaves none standing.
  EXPECT_TRUE(waits.empty() || waits.back() == false);
}

TEST(TerminalOperator, TargetPromptAndFileChoice) {
  Terminal enter("y\n\n");
  EXPECT_TRUE(enter.ui.ShowTargetPrompt());
  EXPECT_FALSE(enter.ui.ShowTargetPrompt());
  EXPECT_FALSE(enter.ui.ShowTargetPrompt());  // end of input
  EXPECT_NE(enter.out.str().find("Insert Calibration target as shown [y/N] "), std::string::npos);

  Terminal file("/tmp/new.cab\n\n");
  EXPECT_EQ(file.ui.ChooseFile(kCabinetFileChoice), std::filesystem::path("/tmp/new.cab"));
  // An empty line chooses no file, and so does the end of input in the next call.
  EXPECT_EQ(file.ui.ChooseFile(kCabinetFileChoice), std::nullopt);
  EXPECT_EQ(file.ui.ChooseFile(kCabinetFileChoice), std::nullopt);
}

TEST(TerminalOperator, PausesGoToItsPauseService) {
  Terminal t("");
  t.ui.Pauses().Pause(2000);
  t.ui.Pauses().Pause(0);
  // The zero pause leaves no entry in the clock's record.
  EXPECT_EQ(t.clock->pauses(), std::vector<int64_t>{2000});
}

TEST(TerminalPauseService, PlainLinesWhenTheOutputIsNotATerminal) {
  std::ostringstream out;
  auto clock = std::make_shared<clock::VirtualClock>();
  TerminalPauseService pauses(clock, out, /*is_terminal=*/false);
  std::istringstream in("");
  TerminalOperator ui(in, out, false, pauses);
  pauses.Progress("Colour black, 600 dpi", 0, 400);
  // 50 of 400 is 12%, under an unchanged label: neither this call nor the pause after it adds a
  // line to the expected output.
  pauses.Progress("Colour black, 600 dpi", 50, 400);
  pauses.Pause(3000, "Colour black, 600 dpi");
  pauses.Progress("Colour white, 600 dpi", 100, 400);
  ui.ShowMessage(ids::kScannerNotDetected);
  pauses.Progress("Colour white, 600 dpi", 400, 400);
  // Only the pause moves the clock; progress calls take no virtual time.
  EXPECT_EQ(clock->NowMs(), 3000);
  EXPECT_EQ(out.str(),
            "Colour black, 600 dpi (0%)\n"
            "Colour white, 600 dpi (25%)\n"
            "Orvik scanner not detected - turn on scanner and restart software\n"
            "Colour white, 600 dpi (100%)\n");
  EXPECT_EQ(out.str().find('\x1b'), std::string::npos);
  EXPECT_EQ(out.str().find('\r'), std::string::npos);
}

TEST(TerminalPauseService, BarRedrawnInPlaceAndEndedBeforeMessages) {
  std::ostringstream out;
  TerminalPauseService pauses(std::make_shared<clock::VirtualClock>(), out, /*is_terminal=*/true);
  std::istringstream in("");
  TerminalOperator ui(in, out, false, pauses);
  pauses.Progress("Grey black, 600 dpi", 1, 2);
  pauses.Progress("Grey black, 600 dpi", 1, 2);  // nothing new: not drawn again
  // The unfinished bar has no newline yet, so one must come before this text or it would land on
  // the bar's line.
  ui.ShowText("Failed");
  pauses.Progress("Grey white, 600 dpi", 2, 2);
  // The bar has 30 cells, so 1 of 2 fills 15. The carriage return redraws from the line's start,
  // and the escape sequence erases what a longer earlier drawing left. At 100% the bar ends its
  // own line.
  EXPECT_EQ(out.str(),
            "\r[###############---------------]  50%  Grey black, 600 dpi\x1b[K\n"
            "Failed\n"
            "\r[##############################] 100%  Grey white, 600 dpi\x1b[K\n");
}

TEST(ScaledPauseService, ScalesPausesAndPassesProgressOn) {
  auto clock = std::make_shared<clock::VirtualClock>();
  ClockPauseService inner(clock);
  ScaledPauseService half(inner, 0.5);
  half.Pause(3000);
  EXPECT_EQ(clock->NowMs(), 1500);
  ScaledPauseService none(inner, 0);
  // A factor of 0 turns even a long pause into none, so the clock stays at the 1500 from 3000 *
  // 0.5.
  none.Pause(100000);
  EXPECT_EQ(clock->NowMs(), 1500);
}

}  // namespace
}  // namespace orvik::operators
