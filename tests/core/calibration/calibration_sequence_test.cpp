// The Calibrate sequence over the component's dispatcher and the virtual scanner: path choice,
// the wire of both paths, the state words of block 23, the final message, and faults at every
// stage.

#include "core/calibration/calibration_sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "core/commands/checksum.h"
#include "core/link/current_blocks.h"
#include "core/link/scanner_blocks.h"
#include "core/operator/string_table.h"
#include "tests/core/calibration/calibration_fixture.h"
#include "tests/core/calibration/golden_wires.h"

namespace orvik::calibration::testing {
namespace {

constexpr int kComplete = operators::ids::kComplete;
constexpr int kFailed = operators::ids::kFailed;
constexpr int kStateUnknown = operators::ids::kCalibrationStateUnknown;

// Block 23 read and write as they appear on the wire.
const std::vector<std::string> kRead23 = {"1112 1024 23", "1150 1024 23 ->1024"};
// Every write of block 23 is read back after its pause.
const std::vector<std::string> kWrite23 = {"1111 1024 23", "1151 [1024 bytes]", "wait 2000",
                                           "1112 1024 23", "1150 1024 23 ->1024"};
const std::string kDeviceInfo = "1120 [48 bytes] ->48";

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(PathForFirmware, VersionsBeforeOneSevenCalibrateOnTheHost) {
  struct Case {
    int32_t version;
    CalibrationPath path;
  };
  const Case cases[] = {
      {10699, CalibrationPath::kHostCalibration}, {10600, CalibrationPath::kHostCalibration},
      {9999, CalibrationPath::kHostCalibration},  {0, CalibrationPath::kHostCalibration},
      {10700, CalibrationPath::kSelfCalibration}, {11000, CalibrationPath::kSelfCalibration},
      {20000, CalibrationPath::kSelfCalibration}, {10701, CalibrationPath::kSelfCalibration},
  };
  for (const Case& c : cases) EXPECT_EQ(PathForFirmware(c.version), c.path) << c.version;
}

class SequenceTest : public CalibrationTest {
 protected:
  CalibrationOutcome Run() {
    CalibrationOptions options;
    options.self_calibration_bound_ms = bound_ms_;
    options.clear_update_pending = [this] { ++update_pending_cleared_; };
    options.table_observer = [this](const PixelCorrectionTable& t) {
      observed_.push_back(t.resolution());
    };
    const int64_t start = clock_->NowMs();
    const CalibrationOutcome outcome = RunCalibrationSequence(*link_, ui_, options);
    elapsed_ms_ = clock_->NowMs() - start;
    return outcome;
  }
  // Stores block 23 with state words 4 and 5 at values of our own, to see them kept.
  void PrepareBlock23() {
    std::array<uint8_t, 1024> block{};
    for (size_t w = 0; w < 10; ++w) link::SetBlockWord(block, 4 * w, 5);
    link::SetBlockWord(block, 16, 40);
    link::SetBlockWord(block, 20, 50);
    link::SealBlock(block);
    ASSERT_TRUE(link_->WriteBlock(block, 23));
    wire_.lines.clear();
    wire_.escapes.clear();
  }
  // Words 0, 1, 2, 3, 4, 5, 8, 9 of the scanner's block 23.
  std::vector<int32_t> StateWords() const {
    const auto block = StoredBlock(23);
    std::vector<int32_t> words;
    for (size_t w : {0, 1, 2, 3, 4, 5, 8, 9}) words.push_back(link::BlockWord(block, 4 * w));
    return words;
  }
  // Every block 23 write follows a block 23 read that delivered all 1024 bytes in this run (the
  // failure row may be written from the first read when a later one fails).
  void ExpectNoWriteWithoutRead() const {
    bool read = false;
    for (size_t i = 0; i < wire_.escapes.size(); ++i) {
      const EscapeRecord& e = wire_.escapes[i];
      const bool is23 = e.input.size() == 8 && e.input[4] == 23 && e.input[0] == 0 &&
                        e.input[1] == 4;  // {1024, 23}
      if (e.code == 1150 && is23 && e.result && e.actual == 1024) read = true;
      if (e.code == 1111 && is23) {
        EXPECT_TRUE(read) << "block 23 written at escape " << i << " without a read";
      }
    }
  }

  int64_t bound_ms_ = 600000;
  int update_pending_cleared_ = 0;
  std::vector<int32_t> observed_;
  int64_t elapsed_ms_ = 0;
};

TEST_F(SequenceTest, CancelSendsOnlyTheDeviceInformationRequest) {
  ui_.prompt_answer = false;
  const CalibrationOutcome outcome = Run();
  EXPECT_EQ(outcome.result, CalibrationResult::kCancelled);
  EXPECT_EQ(outcome.path, CalibrationPath::kNone);
  EXPECT_EQ(wire_.lines, std::vector<std::string>{kDeviceInfo});
  EXPECT_EQ(ui_.prompts, 1);
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_TRUE(ui_.cursor.empty());
  EXPECT_EQ(update_pending_cleared_, 0);
}

TEST_F(SequenceTest, WithoutAFirmwareVersionThePromptIsShownThenFailed) {
  wire_.refuse = [](int32_t code) { return code == 1120; };
  const CalibrationOutcome outcome = Run();
  EXPECT_EQ(outcome.result, CalibrationResult::kFailed);
  EXPECT_EQ(ui_.prompts, 1);
  EXPECT_EQ(ui_.messages, std::vector<int>{kFailed});
  EXPECT_EQ(wire_.lines, std::vector<std::string>{kDeviceInfo + " refused"});
}

TEST_F(SequenceTest, HostCalibrationWireStateWordsAndMessage) {
  PrepareBlock23();
  const CalibrationOutcome outcome = Run();
  EXPECT_EQ(outcome.result, CalibrationResult::kComplete);
  EXPECT_EQ(outcome.path, CalibrationPath::kHostCalibration);
  EXPECT_EQ(wire_.lines, Join({{kDeviceInfo},
                               kRead23,
                               kWrite23,
                               {"wait 500"},
                               kWire600,
                               kWire1200,
                               kRead23,
                               kWrite23}));
  EXPECT_EQ(StateWords(), (std::vector<int32_t>{1, 1, 1, 1, 40, 50, 1, 1}));
  EXPECT_EQ(ui_.messages, std::vector<int>{kComplete});
  EXPECT_EQ(ui_.cursor, (std::vector<std::string>{"begin", "restore", "end"}));
  EXPECT_EQ(update_pending_cleared_, 1);
  EXPECT_EQ(observed_, (std::vector<int32_t>{600, 1200}));
  // The program's copy of block 23 is what the scanner gave back.
  const auto stored = StoredBlock(23);
  const auto current = link_->Current().Calibration();
  EXPECT_TRUE(std::equal(stored.begin(), stored.end(), current.begin(), current.end()));
  // One bar over the whole run, ending at its total.
  ASSERT_FALSE(wire_.progress.empty());
  EXPECT_EQ(wire_.progress.back().done, wire_.progress.back().total);
  EXPECT_EQ(wire_.progress.front().step, "Preparing the scanner");
  ExpectNoWriteWithoutRead();
}

// A block 23 that the scanner holds damaged (its checksum wrong) is read as it is, after its
// message; both paths rewrite it with the state words and a fresh checksum.
TEST_F(SequenceTest, ADamagedCalibrationBlockIsCalibratedAndSealedAgain) {
  for (const char* firmware : {"1.03", "1.07"}) {
    SCOPED_TRACE(firmware);
    Make(std::string("noise=0,selfcal_ms=6000,firmware=") + firmware);
    PrepareBlock23();
    std::vector<uint8_t> damaged = StoredBlock(23);
    damaged[600] ^= 0x08;
    ASSERT_TRUE(link_->WriteBlock(damaged, 23));
    const CalibrationOutcome outcome = Run();
    EXPECT_EQ(outcome.result, CalibrationResult::kComplete);
    ASSERT_FALSE(ui_.texts.empty());
    EXPECT_EQ(ui_.texts[0], "Error 102 - Scanner Coms failure");
    const auto stored = StoredBlock(23);
    EXPECT_TRUE(commands::BlockCrcValid(stored));
    EXPECT_EQ(stored[600], damaged[600]);  // the rest of the block is kept as read
    EXPECT_EQ(link::BlockWord(stored, 0), 1);
    EXPECT_FALSE(link_->Current().CalibrationDamaged());
  }
}

// A host calibration that fails at any stage leaves the scan level (103) and the scan option
// (136) as a complete run leaves them, not as the failed step set them; a run that failed before
// sending either leaves them untouched.
TEST_F(SequenceTest, AFailedHostCalibrationRestoresTheScanSettings) {
  ASSERT_EQ(Run().result, CalibrationResult::kComplete);
  const std::vector<uint8_t> level = scanner_->LastValue(103);
  const std::vector<uint8_t> option = scanner_->LastValue(136);
  ASSERT_FALSE(level.empty());
  ASSERT_FALSE(option.empty());
  enum class Fault { kLostRead, kLostWrite, kStop };
  const struct {
    const char* stage;
    Fault fault;
  } cases[] = {
      {"Colour black, 600 dpi", Fault::kLostRead},
      {"Colour white, 600 dpi", Fault::kLostRead},
      {"Grey black, 600 dpi", Fault::kLostRead},
      {"Grey white, 600 dpi", Fault::kLostRead},
      {"Uploading correction tables", Fault::kLostWrite},  // the 600-dpi upload
      {"Colour black, 1200 dpi", Fault::kLostRead},
      {"Colour white, 1200 dpi", Fault::kLostRead},
      {"Grey black, 1200 dpi", Fault::kLostRead},
      {"Grey white, 1200 dpi", Fault::kLostRead},
      {"Grey black, 600 dpi", Fault::kStop},
      {"Colour white, 1200 dpi", Fault::kStop},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.stage) + " fault " + std::to_string(static_cast<int>(c.fault)));
    Make("noise=0");
    bool injected = false;
    wire_.on_step = [&](std::string_view step) {
      if (injected || step != c.stage) return;
      injected = true;
      switch (c.fault) {
        case Fault::kLostRead:
          scanner_->FailNext(sim::TransferKind::kBulkIn, 1);
          break;
        case Fault::kLostWrite:
          scanner_->FailNext(sim::TransferKind::kBulkOut, 1);
          break;
        case Fault::kStop:
          ui_.stop_after_pauses = 0;
          break;
      }
    };
    const CalibrationOutcome outcome = Run();
    wire_.on_step = nullptr;
    ui_.stop_after_pauses = -1;
    ASSERT_TRUE(injected);
    EXPECT_EQ(outcome.result, CalibrationResult::kFailed);
    EXPECT_EQ(scanner_->LastValue(103), level);
    EXPECT_EQ(scanner_->LastValue(136), option);
  }
}

TEST_F(SequenceTest, HostCalibrationFailuresWriteTheFailureRow) {
  struct Case {
    const char* what;
    const char* profile;
    bool refuse_1200_read;  // the first 1200-dpi capture delivers nothing
    bool runs_1200;
  };
  const Case cases[] = {
      {"600 dpi fails: scans abort", "noise=0,abort_after_lines=100", false, false},
      {"1200 dpi fails: a capture is empty", "noise=0", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Make(c.profile);
    PrepareBlock23();
    ui_.messages.clear();
    observed_.clear();
    bool fine = false;
    wire_.refuse = [&](int32_t code) {
      if (code == 1100 && wire_.escapes.back().code != 0) {
        fine = wire_.lines.back().find(" 1200 ") != std::string::npos;
      }
      return c.refuse_1200_read && fine && code == 1150 &&
             wire_.lines.back().find("92304000") != std::string::npos;
    };
    const CalibrationOutcome outcome = Run();
    EXPECT_EQ(outcome.result, CalibrationResult::kFailed);
    EXPECT_EQ(ui_.messages, std::vector<int>{kFailed});
    EXPECT_EQ(StateWords(), (std::vector<int32_t>{0, 0, 0, 0, 40, 50, 1, 0}));
    EXPECT_TRUE(observed_.empty());  // no tables for a report of a failed run
    const bool sent_1200 = std::find(wire_.lines.begin(), wire_.lines.end(),
                                     "1100 51280 1240 0 0 1200 0 0") != wire_.lines.end();
    EXPECT_EQ(sent_1200, c.runs_1200);
    EXPECT_EQ(wire_.progress.back().done, wire_.progress.back().total);
    ExpectNoWriteWithoutRead();
  }
}

TEST_F(SequenceTest, Block23ThatCannotBeReadIsNeverWritten) {
  struct Case {
    const char* what;
    int failing_read;  // which block 23 read fails: 1 first, 2 read-back, 3 after measuring
    size_t writes;
  };
  // After measuring, the failure row goes out over the block read at the start: a block 23
  // left cleared would not say that the calibration failed.
  for (const Case& c : {Case{"before measuring", 1, 0}, Case{"clearing read back", 2, 2},
                        Case{"after measuring", 3, 2}}) {
    SCOPED_TRACE(c.what);
    Make("noise=0,abort_after_lines=10");  // keeps the measuring short
    ui_.messages.clear();
    int reads = 0;
    wire_.refuse = [&](int32_t code) {
      return code == 1112 && wire_.lines.back() == "1112 1024 23" && ++reads == c.failing_read;
    };
    const CalibrationOutcome outcome = Run();
    EXPECT_EQ(outcome.result, CalibrationResult::kFailed);
    EXPECT_EQ(ui_.messages, std::vector<int>{kFailed});
    EXPECT_EQ(std::count(wire_.lines.begin(), wire_.lines.end(), "1111 1024 23"), c.writes);
    ExpectNoWriteWithoutRead();
  }
}

// The first two bulk writes are lost on the bus (the component still answers success): the
// clearing write of block 23 and the fine black tone table. Nothing is measured from a state
// that did not arrive, no correction block is written, and the run is "Failed".
TEST_F(SequenceTest, LostBulkWritesAtTheStartFailTheRun) {
  Make("noise=0,fail_bulk_out=2");
  const auto factory23 = StoredBlock(23);
  const CalibrationOutcome outcome = Run();
  EXPECT_EQ(outcome.result, CalibrationResult::kFailed);
  EXPECT_EQ(outcome.failure, CalibrationFailure::kBlockNotVerified);
  EXPECT_EQ(ui_.messages, std::vector<int>{kFailed});
  for (uint32_t id : {3u, 4u, 12u, 13u}) EXPECT_TRUE(StoredBlock(id).empty()) << id;
  EXPECT_TRUE(observed_.empty());
  ExpectNoWriteWithoutRead();
}

// A stop asked for through the pause service ends the measuring at the next request; the host
// path then records the failure row, the self-calibration path leaves block 23 alone.
TEST_F(SequenceTest, StopEndsTheRunWithTheFailureOutcome) {
  struct Case {
    const char* what;
    const char* firmware;
    int64_t pauses;  // StopRequested turns true after this many
    std::vector<int32_t> state_words;
    size_t block23_writes;
    bool blocks_600;  // blocks 3 and 4 were sent before the stop
  };
  const Case cases[] = {
      {"before anything is sent", "1.03", 0, {5, 5, 5, 5, 40, 50, 5, 5}, 0, false},
      {"in the 600-dpi colour white pass", "1.03", 20, {0, 0, 0, 0, 40, 50, 1, 0}, 2, false},
      {"in the 1200-dpi procedure", "1.03", 80, {0, 0, 0, 0, 40, 50, 1, 0}, 2, true},
      {"while the scanner calibrates itself", "1.07", 3, {5, 5, 5, 5, 40, 50, 5, 5}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Make(std::string("noise=0,selfcal_ms=60000,firmware=") + c.firmware);
    PrepareBlock23();
    ui_.messages.clear();
    ui_.pauses = 0;
    ui_.stop_after_pauses = c.pauses;
    const CalibrationOutcome outcome = Run();
    ui_.stop_after_pauses = -1;
    EXPECT_EQ(outcome.result, CalibrationResult::kFailed);
    EXPECT_EQ(outcome.failure, CalibrationFailure::kStopped);
    EXPECT_EQ(ui_.messages, std::vector<int>{kFailed});
    EXPECT_EQ(StateWords(), c.state_words);
    EXPECT_EQ(std::count(wire_.lines.begin(), wire_.lines.end(), "1111 1024 23"),
              static_cast<ptrdiff_t>(c.block23_writes));
    for (uint32_t id : {3u, 4u}) EXPECT_EQ(StoredBlock(id).empty(), !c.blocks_600) << id;
    for (uint32_t id : {12u, 13u}) EXPECT_TRUE(StoredBlock(id).empty()) << id;
    // The run ended early: not all eight captures were started.
    EXPECT_LT(std::count(wire_.lines.begin(), wire_.lines.end(), "1104 1"), 8);
    EXPECT_TRUE(observed_.empty());
    ExpectNoWriteWithoutRead();
  }
}

TEST_F(SequenceTest, SelfCalibrationWireAndStateWords) {
  struct Case {
    int64_t busy_ms;
    int polls;  // status reads while busy
  };
  for (const Case& c : {Case{1000, 0}, Case{12000, 2}}) {
    SCOPED_TRACE(c.busy_ms);
    Make("firmware=1.07,selfcal_ms=" + std::to_string(c.busy_ms));
    PrepareBlock23();
    ui_.messages.clear();
    ui_.cursor.clear();
    const CalibrationOutcome outcome = Run();
    EXPECT_EQ(outcome.result, CalibrationResult::kComplete);
    EXPECT_EQ(outcome.path, CalibrationPath::kSelfCalibration);
    std::vector<std::string> status_reads;
    for (int i = 0; i < c.polls; ++i) {
      status_reads.insert(status_reads.end(), {"1126 b0 ->12", "1113 b0 ->8", "wait 5000"});
    }
    EXPECT_EQ(wire_.lines, Join({{kDeviceInfo, "wait 500", "1135 1 16 0", "wait 500", "wait 5000"},
                                 status_reads,
                                 {"1126 b0 ->12", "1113 b0 ->8", "wait 5000"},
                                 kRead23,
                                 kWrite23}));
    EXPECT_EQ(StateWords(), (std::vector<int32_t>(8, 1)));
    EXPECT_EQ(ui_.messages, std::vector<int>{kComplete});
    EXPECT_EQ(ui_.cursor, (std::vector<std::string>{"begin", "restore", "end"}));
    EXPECT_EQ(update_pending_cleared_, 0);
    EXPECT_EQ(wire_.progress.back().total, 0);  // the scanner decides how long: unknown extent
  }
}

TEST_F(SequenceTest, SelfCalibrationThatNeverEndsFailsWithinItsBound) {
  struct Case {
    const char* what;
    std::string profile;
    bool stop_answering;
    int64_t max_elapsed_ms;
  };
  const Case cases[] = {
      // The bound (1 minute here) runs out while the scanner stays busy.
      {"still busy", "firmware=2.00,selfcal_ms=100000000", false, 60000 + 20000},
      // Three status reads in a row fail (the component gives up on each within its time-outs).
      {"stops answering", "firmware=2.00,selfcal_ms=100000000", true, 30 * 60 * 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Make(c.profile);
    PrepareBlock23();
    ui_.messages.clear();
    bound_ms_ = 60000;
    wire_.before_escape = [&](int32_t code) {
      if (c.stop_answering && code == 1126) scanner_->SetAnswering(false);
    };
    const CalibrationOutcome outcome = Run();
    EXPECT_EQ(outcome.result, CalibrationResult::kFailed);
    EXPECT_EQ(ui_.messages, std::vector<int>{kFailed});
    EXPECT_EQ(StateWords(), (std::vector<int32_t>{5, 5, 5, 5, 40, 50, 5, 5}));  // not rewritten
    EXPECT_EQ(std::count(wire_.lines.begin(), wire_.lines.end(), "1111 1024 23"), 0);
    EXPECT_LE(elapsed_ms_, c.max_elapsed_ms);
    wire_.before_escape = nullptr;
  }
}

// A fault injected at the start of a stage: the run ends with one clear final message, block 23
// is only written from a buffer read in this run, and no wait runs unbounded.
enum class Fault {
  kUnplug,
  kHang,
  kFailControlIn,
  kFailControlOut,
  kFailBulkIn,
  kFailBulkOut,
  kShortRead,
  kCorrupt23
};

struct FaultCase {
  const char* name;
  const char* firmware;
  Fault fault;
  const char* stage;
  int message;
};

class SequenceFaultTest : public SequenceTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(SequenceFaultTest, EndsWithAClearMessageAndWritesNothingUnread) {
  const FaultCase& c = GetParam();
  Make(std::string("noise=0,selfcal_ms=6000,firmware=") + c.firmware);
  bool injected = false;
  wire_.on_step = [&](std::string_view step) {
    if (injected || step != c.stage) return;
    injected = true;
    switch (c.fault) {
      case Fault::kUnplug:
        scanner_->SetPlugged(false);
        break;
      case Fault::kHang:
        scanner_->SetAnswering(false);
        break;
      case Fault::kFailControlIn:
        scanner_->FailNext(sim::TransferKind::kControlIn, 1);
        break;
      case Fault::kFailControlOut:
        scanner_->FailNext(sim::TransferKind::kControlOut, 1);
        break;
      case Fault::kFailBulkIn:
        scanner_->FailNext(sim::TransferKind::kBulkIn, 1);
        break;
      case Fault::kFailBulkOut:
        scanner_->FailNext(sim::TransferKind::kBulkOut, 1);
        break;
      case Fault::kShortRead:
        scanner_->ShortenNextRead(1000);
        break;
      case Fault::kCorrupt23:
        scanner_->CorruptBlockReads(23);
        break;
    }
  };
  const CalibrationOutcome outcome = Run();
  wire_.on_step = nullptr;
  EXPECT_TRUE(injected);
  EXPECT_EQ(ui_.messages, std::vector<int>{c.message});
  EXPECT_EQ(outcome.result,
            c.message == kComplete ? CalibrationResult::kComplete : CalibrationResult::kFailed);
  if (c.fault == Fault::kCorrupt23) {
    ASSERT_FALSE(ui_.texts.empty());
    EXPECT_EQ(ui_.texts[0], "Error 102 - Scanner Coms failure");
  }
  ASSERT_FALSE(ui_.cursor.empty());
  EXPECT_EQ(ui_.cursor.back(), "end");
  EXPECT_LE(elapsed_ms_, 60 * 60 * 1000);
  ExpectNoWriteWithoutRead();
}

INSTANTIATE_TEST_SUITE_P(
    Stages, SequenceFaultTest,
    ::testing::Values(
        FaultCase{"UnplugPreparing", "1.03", Fault::kUnplug, "Preparing the scanner", kFailed},
        // Not even the failure row reaches a scanner that went away: its state is unknown.
        FaultCase{"UnplugColourWhite600", "1.03", Fault::kUnplug, "Colour white, 600 dpi",
                  kStateUnknown},
        FaultCase{"HangGreyBlack600", "1.03", Fault::kHang, "Grey black, 600 dpi", kStateUnknown},
        FaultCase{"HangColourWhite1200", "1.03", Fault::kHang, "Colour white, 1200 dpi",
                  kStateUnknown},
        FaultCase{"BulkInPreparing", "1.03", Fault::kFailBulkIn, "Preparing the scanner", kFailed},
        FaultCase{"BulkInColourBlack600", "1.03", Fault::kFailBulkIn, "Colour black, 600 dpi",
                  kFailed},
        FaultCase{"ShortReadGreyWhite600", "1.03", Fault::kShortRead, "Grey white, 600 dpi",
                  kFailed},
        FaultCase{"ShortReadRecording", "1.03", Fault::kShortRead,
                  "Recording the calibration state", kFailed},
        FaultCase{"ControlOutRecording", "1.03", Fault::kFailControlOut,
                  "Recording the calibration state", kFailed},
        // One failed data-state poll: the read polls again and the run completes.
        FaultCase{"ControlInGreyBlack1200", "1.03", Fault::kFailControlIn, "Grey black, 1200 dpi",
                  kComplete},
        // A lost correction-block transfer shows in its read-back.
        FaultCase{"BulkOutUploading", "1.03", Fault::kFailBulkOut, "Uploading correction tables",
                  kFailed},
        // The checksum message; block 23 is used as read and rewritten, but with every read
        // of it corrupted no read-back ever matches what was sent: the state is unknown.
        FaultCase{"Corrupt23Preparing", "1.03", Fault::kCorrupt23, "Preparing the scanner",
                  kStateUnknown},
        FaultCase{"HangSelfCalibration", "1.07", Fault::kHang, "Scanner self-calibration", kFailed},
        FaultCase{"ControlInSelfCalibration", "1.07", Fault::kFailControlIn,
                  "Scanner self-calibration", kComplete},
        FaultCase{"UnplugSelfRecording", "1.07", Fault::kUnplug, "Recording the calibration state",
                  kFailed},
        FaultCase{"Corrupt23SelfRecording", "1.07", Fault::kCorrupt23,
                  "Recording the calibration state", kFailed}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvik::calibration::testing
