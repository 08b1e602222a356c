// The settings check with its autocorrection and the automatic stitch, over the component's
// dispatcher and the virtual scanner.
#include "core/diagnostics/diagnostics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/commands/checksum.h"
#include "core/link/current_blocks.h"
#include "core/link/scanner_blocks.h"
#include "core/session/activity_log.h"
#include "tests/support/block_scanner_transport.h"
#include "tests/support/scripted_operator.h"
#include "tests/support/temp_dir.h"
#include "tests/support/transfer_sweep.h"
#include "tests/support/virtual_scanner_transport.h"
#include "tests/support/words.h"

namespace orvik::diagnostics {
namespace {

using testing::ScriptedOperator;
using Block = std::array<uint8_t, protocol::block::kSettingsLength>;
namespace sb = protocol::settings_block;

// Shown when the check passes and also when the operator answers No to the repair, so the text
// alone does not tell a good block from a declined repair; report.passed does.
constexpr char kPassed[] = "Diagnostics passed";
// Expected only after a repair whose read-back matched the block that was written.
constexpr char kCompleteRepair[] =
    "Diagnostics complete - please now run normalisation and auto stitch";
constexpr char kQuestion[] = "Error code 101 - Do you want to run autocorrection ?";
constexpr char kReadFailure[] =
    "Error 100 - USB read failure - please attached the scanner to a different USB port";

// A version-2 block with every value inside its range.
Block GoodBlock() {
  // The block is returned unsealed: its checksum bytes are still zero, so it must go through
  // Store() or link::SealBlock before it is compared with what the scanner holds.
  Block block{};
  link::SetBlockWord(block, sb::kPowerSaveOn, 1);
  link::SetBlockWord(block, sb::kPowerSaveSeconds, 900);
  for (size_t set : {sb::kFrontBackStitch600, sb::kFrontBackStitch1200, sb::kRightLeftStitch600,
                     sb::kRightLeftStitch1200}) {
    // Gives 7 to 11 in each set, under the smallest upper limit (64) and never 0, so a repair that
    // resets them to 0 or a routine that measures new ones leaves a visible change.
    for (size_t i = 0; i < 5; ++i) link::SetBlockWord(block, set + 4 * i, 7 + int32_t(i));
  }
  // In range but different from the value a repair writes (78500), as are the paper end (1600
  // against 1500) and the load delay (1200 against 1000). A test can therefore tell a kept value
  // from a replaced one.
  link::SetBlockWord(block, sb::kMotorSpeed, 78000);
  link::SetBlockWord(block, sb::kPaperEnd, 1600);
  link::SetBlockWord(block, sb::kPaperStage, 900);
  link::SetBlockWord(block, sb::kLoadDelay, 1200);
  link::SetBlockWord(block, sb::kSettingsVersion, 2);
  link::SetBlockWord(block, 300, 0x5A5A);  // a word no check looks at
  return block;
}

// Fixture that joins a scripted operator, a virtual scanner and a real link on one virtual clock.
// Members are built in declaration order and destroyed in reverse: the clock comes before the
// operator and scanner that take it, and the link goes away before both of them.
class Diagnostics : public ::testing::Test {
 protected:
  Diagnostics() {
    // The link reports its own messages to ui_. Tests that need an exact list of the diagnostics'
    // messages give those a separate operator, so the two do not mix.
    link_ = testing::VirtualScannerLink(ui_, scanner_, *clock_);
    EXPECT_TRUE(link_->Connect());
    // Collects the log lines in memory in place of the activity log; the lambda holds this, so
    // options_ must not be used after the fixture is gone.
    options_.log_line = [this](std::wstring_view line) { log_.emplace_back(line); };
  }

  // Puts `block` on the scanner (sealed) and forgets the traffic.
  void Store(Block block) {
    // The block is a by-value copy, so sealing does not touch the caller's; an expected block has
    // to be sealed separately before a whole-block comparison.
    link::SealBlock(block);
    // A failed ASSERT returns from Store only; the calling test carries on.
    ASSERT_TRUE(link_->WriteBlock(block, protocol::block::kSettings));
    // Cleared after the write, so BlockWrites() counts only what the code under test sends and 0
    // really means nothing was written.
    scanner_->ClearLog();
  }
  // Reads the simulator's stored bytes directly, without traffic on the link. With no block 7
  // stored it records a failure and returns zeros; ASSERT cannot be used here because the function
  // returns a value.
  Block OnScanner() const {
    Block block{};
    const auto* stored = scanner_->Block(7);
    EXPECT_NE(stored, nullptr);
    if (stored != nullptr) std::copy_n(stored->bytes.begin(), block.size(), block.begin());
    return block;
  }
  // Counts the control requests that announce a block write, for whatever block, since the log was
  // last cleared. A write whose data is lost afterwards still counts.
  int BlockWrites() const {
    int writes = 0;
    for (const auto& record : scanner_->log()) {
      if (record.kind == sim::TransferKind::kControlOut && record.target == 111) ++writes;
    }
    return writes;
  }
  SettingsDiagnostics Make() { return SettingsDiagnostics(link_.get(), ui_, options_); }

  testing::TempDir state_dir_;
  // Points the activity log at the temporary directory for tests that use the default log sink; it
  // needs state_dir_ to be built first.
  testing::ScopedEnv state_{"XDG_STATE_HOME", state_dir_.path().c_str()};
  // Shared by operator and scanner, so a pause asked of the operator also moves the scanner's
  // routine forward and the 12 s stitch ends without real waiting.
  std::shared_ptr<clock::VirtualClock> clock_ = std::make_shared<clock::VirtualClock>();
  ScriptedOperator ui_{clock_};
  std::shared_ptr<sim::VirtualScanner> scanner_ =
      testing::MakeVirtualScanner("stitch_ms=12000", clock_);
  std::unique_ptr<link::ScannerLink> link_;
  DiagnosticsOptions options_;
  std::vector<std::wstring> log_;
};

TEST_F(Diagnostics, RangeCheckCases) {
  struct Case {
    const char* name;
    std::function<void(Block&)> change;
    bool passes;
  };
  // The inner lambda captures by copy because it runs long after this call, and its parameters,
  // are gone.
  const auto word = [](size_t offset, int32_t value) {
    return [=](Block& b) { link::SetBlockWord(b, offset, value); };
  };
  // Sets every ranged value to its limit at once, which shows that both ends of each range are
  // accepted. The failing cases below mostly step one past such a limit, as 5001 does for a load
  // delay of 500 to 5000.
  const auto limits = [](bool upper) {
    return [=](Block& b) {
      link::SetBlockWord(b, sb::kPowerSaveSeconds, upper ? 3600 : 60);
      link::SetBlockWord(b, sb::kMotorSpeed, upper ? 85000 : 70000);
      link::SetBlockWord(b, sb::kPaperEnd, upper ? 2500 : 1000);
      link::SetBlockWord(b, sb::kPaperStage, upper ? 1500 : 500);
      link::SetBlockWord(b, sb::kLoadDelay, upper ? 5000 : 500);
      for (size_t i = 0; i < 5; ++i) {
        // The limits at 1200 are twice those at 600: 64 and 128 for front to back, 88 and 176 for
        // right to left.
        link::SetBlockWord(b, sb::kFrontBackStitch600 + 4 * i, upper ? 64 : 0);
        link::SetBlockWord(b, sb::kFrontBackStitch1200 + 4 * i, upper ? 128 : 0);
        link::SetBlockWord(b, sb::kRightLeftStitch600 + 4 * i, upper ? 88 : 0);
        link::SetBlockWord(b, sb::kRightLeftStitch1200 + 4 * i, upper ? 176 : 0);
      }
    };
  };
  // Stitch offsets are in bytes, four to a value: + 8 is the third of the five and + 16 the last,
  // so the check has to walk the whole set.
  const Case cases[] = {
      {"every lower limit", limits(false), true},
      {"every upper limit", limits(true), true},
      {"LoadDelay 5001", word(sb::kLoadDelay, 5001), false},
      {"PowerSaveSeconds 59", word(sb::kPowerSaveSeconds, 59), false},
      {"a stitch value of -1", word(sb::kRightLeftStitch1200 + 8, -1), false},
      {"FrontBackStitch600 65", word(sb::kFrontBackStitch600 + 16, 65), false},
      {"PowerSaveOn 0", word(sb::kPowerSaveOn, 0), false},
      {"MotorSpeed 69999", word(sb::kMotorSpeed, 69999), false},
      {"PaperStage 1501", word(sb::kPaperStage, 1501), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Block block = GoodBlock();
    c.change(block);
    Store(block);
    // The log and the scanner are shared by all cases, so the lines of the previous case must go
    // first; the operator is made afresh below for the same reason.
    log_.clear();
    ScriptedOperator ui(clock_);
    // A No is queued only where the question is expected.
    if (!c.passes) ui.Answer(false);
    SettingsDiagnostics diagnostics(link_.get(), ui, options_);
    const DiagnosticsReport report = diagnostics.RunDiagnostics();
    EXPECT_EQ(report.passed, c.passes);
    EXPECT_EQ(report.faults.empty(), c.passes);
    // Only the check line appears, for a declined repair too: the repair line belongs to a repair
    // that is carried out.
    EXPECT_EQ(log_, std::vector<std::wstring>{std::wstring(session::kLogCalCheck)});
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{kPassed});
    // Answering No (or passing) changes nothing on the scanner.
    EXPECT_EQ(BlockWrites(), 0);
  }
}

TEST_F(Diagnostics, FaultsAreNamedWithTheirRanges) {
  Block block = GoodBlock();
  link::SetBlockWord(block, sb::kRightLeftStitch600 + 8, 89);
  link::SetBlockWord(block, sb::kLoadDelay, 5001);
  // Works on the bytes alone: no scanner is involved and the missing checksum does not matter.
  // Faults come back in a fixed order, stitch values before the load delay, and the index in the
  // name is the offset divided by four (8 / 4 = 2).
  const auto faults = SettingsRangeFaults(block);
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_EQ(faults[0].name, "RightLeftStitch600[2]");
  EXPECT_EQ(faults[0].value, 89);
  EXPECT_EQ(faults[0].max, 88);
  EXPECT_EQ(faults[1].name, "LoadDelay");
  EXPECT_EQ(faults[1].min, 500);
}

// Every value is in range here, yet version 1 by itself leads to the question, and the repair
// raises the version to 2.
TEST_F(Diagnostics, VersionOneIsRepairedWithoutTheCheckLine) {
  Block block = GoodBlock();
  link::SetBlockWord(block, sb::kSettingsVersion, 1);
  Store(block);
  ui_.Answer(true);
  const DiagnosticsReport report = Make().RunDiagnostics();
  EXPECT_TRUE(report.asked);
  EXPECT_TRUE(report.read_back_matched);
  EXPECT_EQ(log_, std::vector<std::wstring>{std::wstring(session::kLogCalCheckWithRepair)});
  EXPECT_EQ(ui_.Messages(), std::vector<std::string>{kCompleteRepair});
  // The question must be the first thing the operator sees, with no message before it.
  ASSERT_EQ(ui_.events().front().kind, testing::UiEvent::Kind::kQuestion);
  EXPECT_EQ(ui_.events().front().text, kQuestion);

  // The block on the scanner, byte for byte: the repair and nothing else.
  Block expected = GoodBlock();
  link::SetBlockWord(expected, sb::kSettingsVersion, 2);
  link::SetBlockWord(expected, sb::kPowerSaveSeconds, 900);
  // The load delay and all stitch values are reset although they were in range; motor speed and
  // paper values, also in range, are left as they were.
  link::SetBlockWord(expected, sb::kLoadDelay, 1000);
  for (size_t set : {sb::kFrontBackStitch600, sb::kFrontBackStitch1200, sb::kRightLeftStitch600,
                     sb::kRightLeftStitch1200}) {
    for (size_t i = 0; i < 5; ++i) link::SetBlockWord(expected, set + 4 * i, 0);
  }
  // The scanner holds a sealed block, so the byte-for-byte comparison needs the same checksum
  // here.
  link::SealBlock(expected);
  EXPECT_EQ(OnScanner(), expected);
  EXPECT_EQ(BlockWrites(), 1);
  // The single pause lies between the write and the read-back.
  EXPECT_EQ(ui_.PausesMs(), std::vector<int64_t>{2000});
}

// The lines reach the activity log itself, as UTF-16 text without a byte-order mark.
TEST_F(Diagnostics, TheActivityLogHoldsTheExactLines) {
  Block block = GoodBlock();
  link::SetBlockWord(block, sb::kPaperEnd, 999);
  Store(block);
  ui_.Answer(true);
  // Built without options_, so the lines go to the real activity log and not to log_.
  SettingsDiagnostics(link_.get(), ui_).RunDiagnostics();
  const auto path = session::ActivityLogPath();
  ASSERT_TRUE(path);
  const auto bytes = testing::ReadFileBytes(*path);
  std::wstring text;
  // Joins two bytes into one character, low byte first: 0x63 0x00 gives 'c'. A byte-order mark
  // would show up as an extra first character and fail the comparison.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    text.push_back(static_cast<wchar_t>(bytes[i] | bytes[i + 1] << 8));
  }
  EXPECT_EQ(text, L"cal check \r\ncal check - with repair \r\n");
  EXPECT_EQ(link::BlockWord(OnScanner(), sb::kPaperEnd), 1500);
}

// A fault in one value does not reset all the others: only the motor speed is replaced for being
// out of range, while the load delay and stitch values are reset in any repair of this kind.
TEST_F(Diagnostics, FaultsOnlyInMotorSpeedKeepPaperValues) {
  Block block = GoodBlock();
  link::SetBlockWord(block, sb::kMotorSpeed, 90000);
  Store(block);
  ui_.Answer(true);
  Make().RunDiagnostics();
  const Block after = OnScanner();
  EXPECT_EQ(link::BlockWord(after, sb::kMotorSpeed), 78500);
  EXPECT_EQ(link::BlockWord(after, sb::kPaperEnd), 1600);
  EXPECT_EQ(link::BlockWord(after, sb::kPaperStage), 900);
  EXPECT_EQ(link::BlockWord(after, sb::kPowerSaveSeconds), 900);
  EXPECT_EQ(link::BlockWord(after, sb::kLoadDelay), 1000);
  EXPECT_EQ(link::BlockWord(after, sb::kRightLeftStitch600), 0);
  EXPECT_EQ(log_, (std::vector<std::wstring>{std::wstring(session::kLogCalCheck),
                                             std::wstring(session::kLogCalCheckWithRepair)}));
  // The program's current copy is what the scanner holds now.
  EXPECT_TRUE(std::ranges::equal(link_->Current().Settings(), after));
}

// With an intact checksum, a negative version makes the repair leave the values alone: the 7000 is
// a fault that raises the question, but the block is written back with it and still counts as
// matched.
TEST_F(Diagnostics, ANegativeVersionIsLoggedAndWrittenUnchanged) {
  Block block = GoodBlock();
  link::SetBlockWord(block, sb::kSettingsVersion, -3);
  link::SetBlockWord(block, sb::kLoadDelay, 7000);
  Store(block);
  ui_.Answer(true);
  const DiagnosticsReport report = Make().RunDiagnostics();
  EXPECT_TRUE(report.read_back_matched);
  EXPECT_EQ(link::BlockWord(OnScanner(), sb::kLoadDelay), 7000);
  EXPECT_EQ(log_, (std::vector<std::wstring>{std::wstring(session::kLogCalCheck),
                                             std::wstring(session::kLogCalCheckWithRepair)}));
}

// A damaged block 7 (whole, its checksum wrong) is checked as read: it never passes, even with
// every value in range, and the repair checks every value whatever its version (a negative one
// too), then seals it with a fresh checksum.
TEST_F(Diagnostics, ADamagedBlockNeverPassesAndIsRepairedWhole) {
  struct Case {
    const char* what;
    int32_t version;
    int32_t load_delay;
  };
  // The second case has the values of the negative-version test above; here the wrong checksum
  // makes the repair correct them, 7000 becoming 1000 and -3 becoming 2.
  for (const Case c : {Case{"values in range", 2, 1200}, Case{"negative version", -3, 7000}}) {
    SCOPED_TRACE(c.what);
    Block block = GoodBlock();
    link::SetBlockWord(block, sb::kSettingsVersion, c.version);
    link::SetBlockWord(block, sb::kLoadDelay, c.load_delay);
    link::SealBlock(block);
    // Flipped after sealing, so the checksum no longer fits. Store() cannot be used, since it
    // would seal the block again.
    block[400] ^= 0x20;  // the scanner keeps it damaged
    ASSERT_TRUE(link_->WriteBlock(block, protocol::block::kSettings));
    ScriptedOperator ui(clock_);
    ui.Answer(true);
    SettingsDiagnostics diagnostics(link_.get(), ui, options_);
    const DiagnosticsReport report = diagnostics.RunDiagnostics();
    EXPECT_TRUE(report.damaged);
    EXPECT_FALSE(report.passed);
    EXPECT_TRUE(report.asked);
    EXPECT_TRUE(report.read_back_matched);
    const Block held = OnScanner();
    EXPECT_TRUE(commands::BlockCrcValid(held));
    EXPECT_EQ(link::BlockWord(held, sb::kSettingsVersion), 2);
    EXPECT_EQ(link::BlockWord(held, sb::kLoadDelay), 1000);
    EXPECT_EQ(link::BlockWord(held, sb::kRightLeftStitch600), 0);
    EXPECT_EQ(link::BlockWord(held, 300), 0x5A5A);  // what no check looks at stays as read
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{kCompleteRepair});  // the question was asked
    // The link's own message for each read of the damaged block (the check's, the repair's).
    const std::vector<std::string> shown = ui_.Messages();
    // Guards the end() - 2 below. ui_ gathers the link's messages over both cases, so only the
    // last two belong to this one.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(shown.end() - 2, shown.end()),
              std::vector<std::string>(2, "Error 101 - Scanner Coms failure"));
  }
}

// Nothing was repaired without a scanner: the question, then "Failed", never "Diagnostics
// complete".
TEST_F(Diagnostics, WithoutALinkTheQuestionLeadsToFailed) {
  ui_.Answer(true);
  SettingsDiagnostics diagnostics(nullptr, ui_, options_);
  const DiagnosticsReport report = diagnostics.RunDiagnostics();
  EXPECT_TRUE(report.asked);
  EXPECT_FALSE(report.read_back_matched);
  EXPECT_EQ(ui_.Messages(), std::vector<std::string>{"Failed"});
  EXPECT_TRUE(log_.empty());
}

TEST_F(Diagnostics, AFailedReadWritesNothing) {
  testing::BlockScannerState state;
  state.blocks[7] = testing::SealedBlock(512, 0);
  state.fail_block_reads = true;
  const auto link = testing::BlockScannerLink(ui_, state);
  ASSERT_TRUE(link->Connect());
  SettingsDiagnostics diagnostics(link.get(), ui_, options_);

  const DiagnosticsReport report = diagnostics.RunDiagnostics();
  EXPECT_TRUE(report.read_failed);
  // The repair reads the block for itself and does not rely on the earlier run, hence the second
  // read-failure message.
  EXPECT_FALSE(diagnostics.AutoCorrectSettings());
  EXPECT_EQ(ui_.Messages(), (std::vector<std::string>{kReadFailure, kReadFailure}));
  EXPECT_EQ(std::ranges::count(state.sent, 111), 0);
  EXPECT_TRUE(log_.empty());
}

TEST_F(Diagnostics, AutoStitchWaitsForTheRoutine) {
  ui_.AnswerTargetPrompt(true);
  EXPECT_TRUE(Make().AutoStitch());
  // The routine starts between the two 500 ms pauses, so the status reads fall about 5.5, 10.5 and
  // 15.5 s into it; the first two find the 12 s routine busy, the third finds it done.
  EXPECT_EQ(ui_.Messages(), std::vector<std::string>{"Complete"});
  // 500 ms around the request, 5000 ms, then polls every 5000 ms while the 12 s routine runs.
  EXPECT_EQ(ui_.PausesMs(), (std::vector<int64_t>{500, 500, 5000, 5000, 5000}));
  int routine_starts = 0;
  for (const auto& record : scanner_->log()) {
    if (record.kind == sim::TransferKind::kControlOut && record.target == 135 &&
        record.data == testing::Words({1, 17, 0})) {
      ++routine_starts;
    }
  }
  EXPECT_EQ(routine_starts, 1);
  EXPECT_FALSE(ui_.WaitCursorShown());
}

TEST_F(Diagnostics, AutoStitchCancelledSendsNothing) {
  ui_.AnswerTargetPrompt(false);
  // Connecting in the fixture has already caused traffic, which must be dropped before an empty
  // log can prove anything.
  scanner_->ClearLog();
  EXPECT_FALSE(Make().AutoStitch());
  EXPECT_TRUE(ui_.Messages().empty());
  EXPECT_TRUE(scanner_->log().empty());
}

TEST_F(Diagnostics, AutoStitchGivesUpOnASilentOrEndlesslyBusyScanner) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    int64_t time_bound_ms;
  };
  // The second case needs no arranging: a 5000 ms bound runs out before the 12 s routine does.
  const Case cases[] = {
      {"stops answering", [this] { scanner_->SetAnswering(false); }, 600000},
      {"busy past the time bound", [] {}, 5000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    ScriptedOperator ui(clock_);
    ui.AnswerTargetPrompt(true);
    options_.stitch_wait.time_bound_ms = c.time_bound_ms;
    SettingsDiagnostics diagnostics(link_.get(), ui, options_);
    EXPECT_FALSE(diagnostics.AutoStitch());
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{"Failed"});
    // The scanner is shared, so it must answer again before the next case.
    scanner_->SetAnswering(true);
  }
}

// The routine stores new stitch values; the current copy takes them, so a later whole-block
// write (Apply, a page) carries them rather than the ones from before the routine.
TEST_F(Diagnostics, AutoStitchReadsTheNewStitchValuesBack) {
  Store(GoodBlock());
  // Makes the current copy known with the values from before the routine; without this there would
  // be no stale copy to replace.
  ASSERT_TRUE(link_->Current().ReadSettings());
  ui_.AnswerTargetPrompt(true);
  ASSERT_TRUE(Make().AutoStitch());
  const Block measured = OnScanner();
  // 7 is the first stitch value GoodBlock() stores. If the routine had left it alone, the equality
  // below would hold even without a new read.
  ASSERT_NE(link::BlockWord(measured, sb::kRightLeftStitch600), 7);  // the routine changed it
  EXPECT_TRUE(std::ranges::equal(link_->Current().Settings(), measured));

  link::SetBlockWord(link_->Current().Settings(), sb::kPowerSaveSeconds, 1200);
  ASSERT_EQ(link_->Current().SendSettings(ui_.Pauses()), link::WriteCheck::kVerified);
  Block expected = measured;
  link::SetBlockWord(expected, sb::kPowerSaveSeconds, 1200);
  link::SealBlock(expected);
  EXPECT_EQ(OnScanner(), expected);
}

// When block 7 cannot be read after the routine, the copy from before it is no longer the
// scanner's: nothing may write it back.
TEST_F(Diagnostics, AutoStitchForgetsTheOldCopyWhenTheReadAfterItFails) {
  Store(GoodBlock());
  ASSERT_TRUE(link_->Current().ReadSettings());
  ui_.AnswerTargetPrompt(true);
  scanner_->ShortenNextRead(100);
  EXPECT_FALSE(Make().AutoStitch());
  EXPECT_FALSE(link_->Current().SettingsKnown());
  // Taken from the simulator itself, as the link's copy is unknown at this point; it is the
  // reference for showing that the refused send changed nothing.
  const Block measured = OnScanner();
  EXPECT_EQ(link_->Current().SendSettings(ui_.Pauses()), link::WriteCheck::kRefused);
  EXPECT_EQ(OnScanner(), measured);
}

// A fault at every transfer of the autocorrection in turn: it reports success only with the
// repaired block on the scanner; a failure leaves the block as it was or repaired whole.
TEST(DiagnosticsFaultSweep, AutocorrectionNeverReportsAWrongBlock) {
  const auto clock = std::make_shared<clock::VirtualClock>();
  Block before = GoodBlock();
  link::SetBlockWord(before, sb::kLoadDelay, 5001);
  link::SetBlockWord(before, sb::kMotorSpeed, 90000);
  // Sealed here so that it equals the scanner's stored bytes and can be compared whole after a
  // failed run.
  link::SealBlock(before);

  struct Run {
    bool ok = false;
    Block after{};
    int64_t transfers = 0;
  };
  // fail_at counts the run's transfers from its start; 0 runs without a fault.
  const auto run = [&](int64_t fail_at) {
    ScriptedOperator ui(clock);
    auto scanner = testing::MakeVirtualScanner("time_scale=0,noise=0", clock);
    auto link = testing::VirtualScannerLink(ui, scanner, *clock);
    EXPECT_TRUE(link->Connect());
    EXPECT_TRUE(link->WriteBlock(before, protocol::block::kSettings));
    // Created after connecting and storing the block, so the set-up transfers are neither counted
    // nor made to fail.
    const testing::TransferFault fault(*scanner, fail_at);
    DiagnosticsOptions options;
    options.log_line = [](std::wstring_view) {};
    Run result;
    result.ok = SettingsDiagnostics(link.get(), ui, options).AutoCorrectSettings();
    result.transfers = fault.transfers();
    // Copied from the simulator and not over the link, so the fault cannot disturb the evidence.
    std::copy_n(scanner->Block(7)->bytes.begin(), result.after.size(), result.after.begin());
    return result;
  };

  // The run without a fault gives both the number of transfers to sweep and the block a successful
  // repair must leave.
  const Run clean = run(0);
  ASSERT_TRUE(clean.ok);
  // If the repair changed nothing, the old and the repaired block would be the same and the checks
  // in the sweep could not tell them apart.
  ASSERT_NE(clean.after, before);
  ASSERT_GT(clean.transfers, 4);
  int failed = 0;
  testing::SweepEveryTransfer(clean.transfers, [&](int64_t n) {
    const Run faulty = run(n);
    if (faulty.ok) {
      EXPECT_EQ(faulty.after, clean.after);
    } else {
      ++failed;
      EXPECT_TRUE(faulty.after == before || faulty.after == clean.after);
    }
  });
  // Shows that the faults really reach the repair; without it a sweep in which no run fails would
  // pass.
  EXPECT_GT(failed, 0);
}

constexpr char kUnchecked[] =
    "Failed - the write could not be checked: the scanner did not send the block back";

// The autocorrection with its message, and the automatic stitch, each with a
// fault at every transfer in turn: the success message only when the scanner holds the result,
// and "could not be checked" only when everything went out and only the read-back failed.
TEST(DiagnosticsFaultSweep, SuccessIsShownOnlyForWhatTheScannerHolds) {
  const auto clock = std::make_shared<clock::VirtualClock>();
  Block before = GoodBlock();
  link::SetBlockWord(before, sb::kLoadDelay, 5001);
  link::SealBlock(before);
  struct Run {
    bool ok = false;
    std::vector<std::string> messages;
    Block after{};
    uint32_t stitch_starts = 0;
    int64_t transfers = 0;
  };
  for (const bool stitch : {false, true}) {
    SCOPED_TRACE(stitch ? "automatic stitch" : "autocorrection");
    const auto run = [&](int64_t fail_at) {
      ScriptedOperator ui(clock);
      auto scanner = testing::MakeVirtualScanner("time_scale=0,noise=0,stitch_ms=12000", clock);
      auto link = testing::VirtualScannerLink(ui, scanner, *clock);
      EXPECT_TRUE(link->Connect());
      EXPECT_TRUE(link->WriteBlock(before, protocol::block::kSettings));
      const testing::TransferFault fault(*scanner, fail_at);
      DiagnosticsOptions options;
      options.log_line = [](std::wstring_view) {};
      SettingsDiagnostics diagnostics(link.get(), ui, options);
      Run result;
      if (stitch) {
        ui.AnswerTargetPrompt(true);
        result.ok = diagnostics.AutoStitch();
      } else {
        // What RunDiagnostics runs after Yes, and `diagnostics --autocorrect` at once.
        result.ok = diagnostics.RunAutocorrection() == calibration::WriteCheck::kVerified;
      }
      result.messages = ui.Messages();
      result.transfers = fault.transfers();
      // Counted by the scanner, so a start request lost on the way gives 0.
      result.stitch_starts = scanner->RoutineStarts(protocol::routine::kAutoStitch);
      std::copy_n(scanner->Block(7)->bytes.begin(), result.after.size(), result.after.begin());
      return result;
    };
    const Run clean = run(0);
    ASSERT_TRUE(clean.ok);
    const std::string success = stitch ? "Complete" : kCompleteRepair;
    ASSERT_EQ(clean.messages.back(), success);
    // Counted anew for each operation, as both must reach the case where only the read-back fails.
    int unchecked = 0;
    testing::SweepEveryTransfer(clean.transfers, [&](int64_t n) {
      const Run faulty = run(n);
      // Guards back() below. In this lambda a failed ASSERT ends only the current fault's run, and
      // the sweep goes on.
      ASSERT_FALSE(faulty.messages.empty());
      // Only the last message is judged, because the link shares this operator and may have
      // reported the fault before the diagnostics gave their result.
      const std::string& last = faulty.messages.back();
      // Holds both ways: no success text after a failure, and no success returned without the
      // text.
      EXPECT_EQ(faulty.ok, last == success);
      if (last == success) {
        EXPECT_EQ(faulty.after, clean.after);
        if (stitch) {
          // Exactly one start: a fault must not be overcome by running the routine a second time.
          EXPECT_EQ(faulty.stitch_starts, 1u);
        }
      } else if (last == kUnchecked) {
        ++unchecked;
        EXPECT_EQ(faulty.after, clean.after);  // everything arrived
      } else if (last != kReadFailure) {
        EXPECT_EQ(last, "Failed");
      }
      // If the routine never started there is nothing to check or read back, so neither of the
      // other two failure texts is accepted.
      if (stitch && faulty.stitch_starts == 0) {
        EXPECT_EQ(last, "Failed");
      }
    });
    EXPECT_GT(unchecked, 0);
  }
}

}  // namespace
}  // namespace orvik::diagnostics
