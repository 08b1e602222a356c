// The control request, the routines it starts, the calibration block write and the bounded busy
// wait, on the virtual scanner.

#include "core/calibration/scanner_routine.h"

#include <gtest/gtest.h>

#include <array>

#include "core/commands/checksum.h"
#include "core/link/current_blocks.h"
#include "core/link/scanner_blocks.h"
#include "tests/core/calibration/calibration_fixture.h"

namespace orvik::calibration::testing {
namespace {

using RoutineTest = CalibrationTest;

TEST_F(RoutineTest, ControlRequestsPauseAroundTheRequestAndReportItsResult) {
  EXPECT_TRUE(SendControlValue(*link_, ui_, 1200));
  EXPECT_TRUE(StartScannerRoutine(*link_, ui_, protocol::routine::kAutoStitch));
  EXPECT_TRUE(scanner_->Busy());
  wire_.refuse = [](int32_t) { return true; };
  EXPECT_FALSE(SendControlValue(*link_, ui_, -7));
  EXPECT_EQ(wire_.lines, (std::vector<std::string>{"wait 500", "1135 1200 0 0", "wait 500",
                                                   "wait 500", "1135 1 17 0", "wait 500",
                                                   "wait 500", "1135 -7 0 0 refused", "wait 500"}));
}

TEST_F(RoutineTest, WriteCalibrationBlockSealsWritesWaitsAndReadsBack) {
  std::array<uint8_t, 1024> block{};
  block[4] = 1;
  block[1020] = 0xAA;  // replaced by the checksum
  EXPECT_TRUE(WriteCalibrationBlock(*link_, ui_, block));
  const std::vector<uint8_t> written(block.begin(), block.end());
  EXPECT_EQ(StoredBlock(23), written);
  EXPECT_TRUE(commands::BlockCrcValid(block));
  EXPECT_EQ(wire_.lines, (std::vector<std::string>{"1111 1024 23", "1151 [1024 bytes]", "wait 2000",
                                                   "1112 1024 23", "1150 1024 23 ->1024"}));
  const auto current = link_->Current().Calibration();
  EXPECT_EQ(std::vector<uint8_t>(current.begin(), current.end()), written);

  // Lost on the bus: the scanner keeps its block, the write is false, nothing is waited for or
  // read back, and the program's copy is unknown until the next read.
  std::array<uint8_t, 1024> next = block;
  next[8] = 7;
  scanner_->FailNext(sim::TransferKind::kBulkOut, 1);
  wire_.lines.clear();
  EXPECT_EQ(WriteCalibrationBlockChecked(*link_, ui_, next), WriteCheck::kNotWritten);
  EXPECT_EQ(wire_.lines, (std::vector<std::string>{"1111 1024 23", "1151 [1024 bytes]"}));
  EXPECT_EQ(StoredBlock(23), written);
  EXPECT_FALSE(link_->Current().CalibrationKnown());

  // A read-back that comes back damaged is what the scanner sent: kept as read, and no proof.
  ASSERT_TRUE(link_->Current().ReadCalibration());
  scanner_->CorruptBlockReads(23);
  EXPECT_EQ(WriteCalibrationBlockChecked(*link_, ui_, next), WriteCheck::kDiffers);
  EXPECT_TRUE(link_->Current().CalibrationDamaged());
  scanner_->CorruptBlockReads(-1);
  // A read-back that fails leaves the copy unknown: the write may have arrived.
  ASSERT_TRUE(link_->Current().ReadCalibration());
  int reads = 0;
  wire_.refuse = [&](int32_t code) { return code == 1150 && ++reads == 1; };
  EXPECT_EQ(WriteCalibrationBlockChecked(*link_, ui_, next), WriteCheck::kUnchecked);
  EXPECT_FALSE(link_->Current().CalibrationKnown());
}

TEST_F(RoutineTest, BusyWaitEndsOnReadyOnSilenceOrAtItsBound) {
  struct Case {
    const char* what;
    int64_t busy_ms;      // the routine's busy time (from the request)
    const char* answers;  // per status read: 'y' answered, 'n' refused; then answered
    int64_t bound_ms;
    BusyWaitResult result;
    size_t pauses;
  };
  const Case cases[] = {
      {"ready at once", 0, "", 600000, BusyWaitResult::kReady, 0},
      {"busy for two polls", 12000, "", 600000, BusyWaitResult::kReady, 3},
      {"three failed reads in a row", 600000, "nnn", 600000, BusyWaitResult::kNoAnswer, 2},
      {"failures not in a row", 25000, "nnynny", 600000, BusyWaitResult::kReady, 5},
      {"bound runs out", 600000, "", 10000, BusyWaitResult::kTimedOut, 2},
      {"bound of zero", 600000, "", 0, BusyWaitResult::kTimedOut, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Make("selfcal_ms=" + std::to_string(c.busy_ms));
    if (c.busy_ms > 0) StartScannerRoutine(*link_, ui_, protocol::routine::kSelfCalibration);
    wire_.lines.clear();
    size_t read = 0;
    const std::string answers = c.answers;
    wire_.refuse = [&](int32_t code) {
      if (code != 1126) return false;
      return read < answers.size() && answers[read++] == 'n';
    };
    BusyWaitLimits limits;
    limits.time_bound_ms = c.bound_ms;
    EXPECT_EQ(WaitWhileScannerBusy(*link_, ui_, limits, "step"), c.result);
    EXPECT_EQ(std::count(wire_.lines.begin(), wire_.lines.end(), "wait 5000"),
              static_cast<ptrdiff_t>(c.pauses));
  }
}

TEST_F(RoutineTest, BusyWaitWithoutAPollIntervalStillEnds) {
  Make("selfcal_ms=600000");
  StartScannerRoutine(*link_, ui_, protocol::routine::kSelfCalibration);
  BusyWaitLimits limits;
  limits.poll_interval_ms = 0;
  limits.time_bound_ms = 50;
  EXPECT_EQ(WaitWhileScannerBusy(*link_, ui_, limits, "step"), BusyWaitResult::kTimedOut);
}

}  // namespace
}  // namespace orvik::calibration::testing
