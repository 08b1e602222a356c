// A fault at every point of a calibration run: for each N from 1 to the run's transfer count,
// the N-th transfer fails (fail_at), at both firmware paths. A run ends "Complete" with exactly
// the blocks of a fault-free run, or "Failed" with every correction block either as it was
// before or as the fault-free run writes it whole. Never "Complete" with a wrong block, and never
// a block 23 that says calibrated over a wrong correction block.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "core/calibration/calibration_sequence.h"
#include "core/calibration/calibration_tables.h"
#include "core/calibration/scanner_routine.h"
#include "core/commands/checksum.h"
#include "core/link/current_blocks.h"
#include "core/link/scanner_blocks.h"
#include "core/operator/string_table.h"
#include "tests/core/calibration/calibration_fixture.h"
#include "tests/support/transfer_sweep.h"

namespace orvik::calibration::testing {
namespace {

constexpr uint32_t kCorrectionBlocks[] = {3, 4, 12, 13};

// Every stride-th fault point (1 runs them all), from the build or the environment.
int64_t SweepStride() {
  if (const char* text = std::getenv("ORVIK_FAULT_SWEEP_STRIDE")) {
    const long long stride = std::atoll(text);
    if (stride > 0) return stride;
  }
  return ORVIK_FAULT_SWEEP_STRIDE;
}

using Blocks = std::map<uint32_t, std::vector<uint8_t>>;

class FaultSweepTest : public CalibrationTest {
 protected:
  // A scanner that already holds blocks of its own: block 23 with state words 5 (4 and 5 at 40
  // and 50), and correction blocks of a pattern no calibration produces.
  void MakeScanner(const std::string& firmware) {
    Make("time_scale=0,noise=0,selfcal_ms=12000,firmware=" + firmware);
    std::vector<uint8_t> block23(protocol::block::kCalibrationLength);
    for (size_t w = 0; w < 10; ++w) link::SetBlockWord(block23, 4 * w, 5);
    link::SetBlockWord(block23, 16, 40);
    link::SetBlockWord(block23, 20, 50);
    Store(23, std::move(block23));
    for (uint32_t id : kCorrectionBlocks) {
      const int32_t resolution = id < 10 ? 600 : 1200;
      const bool colour = id == 3 || id == 12;
      Store(id, std::vector<uint8_t>(
                    colour ? ColourBlockLength(resolution) : GreyBlockLength(resolution),
                    static_cast<uint8_t>(0x40 + id)));
    }
    wire_.lines.clear();
    wire_.escapes.clear();
    ui_.messages.clear();
  }
  void Store(uint32_t id, std::vector<uint8_t> block) {
    link::SealBlock(block);
    ASSERT_TRUE(link_->WriteBlock(block, static_cast<int32_t>(id)));
    ASSERT_EQ(StoredBlock(id), block);
  }
  Blocks Held() const {
    Blocks held;
    for (uint32_t id : {3u, 4u, 10u, 11u, 12u, 13u, 23u}) held[id] = StoredBlock(id);
    return held;
  }
  // The tone tables (blocks 10 and 11) as before the run or as a complete run leaves them: never
  // a table a capture used on its own.
  void ExpectToneTablesSettled(const Blocks& held, const Blocks& before, const Blocks& reference) {
    for (uint32_t id : {10u, 11u}) {
      EXPECT_TRUE(held.at(id) == before.at(id) || held.at(id) == reference.at(id))
          << "tone table " << id << " left as a capture used it (" << held.at(id).size()
          << " bytes)";
    }
  }
  // A failed host calibration leaves block 23 untouched (it ended before the first write) or
  // with its failure row, never with the cleared one; only a row whose read-back did not arrive
  // may stand as written.
  void ExpectFailureRecorded(const std::vector<uint8_t>& block23, const Blocks& before,
                             int message) {
    if (block23 == before.at(23)) return;
    if (message == operators::ids::kWriteUnchecked) {
      EXPECT_TRUE(SaysCalibrated(block23));
      return;
    }
    EXPECT_EQ(link::BlockWord(block23, 4 * 8), 1) << "block 23 not marked as failed";
    for (size_t w : {0, 1, 2, 3, 9}) EXPECT_EQ(link::BlockWord(block23, 4 * w), 0) << "word " << w;
  }
  bool SaysCalibrated(const std::vector<uint8_t>& block23) const {
    return link::BlockWord(block23, 0) == 1 && link::BlockWord(block23, 4) == 1;
  }
  CalibrationOutcome Run() {
    CalibrationOptions options;
    options.self_calibration_bound_ms = 600000;
    return RunCalibrationSequence(*link_, ui_, options);
  }
};

TEST_F(FaultSweepTest, AFaultAtEveryTransferIsNeverCompleteWithAWrongBlock) {
  const int64_t stride = SweepStride();
  for (const char* firmware : {"1.03", "1.07"}) {
    SCOPED_TRACE(std::string("firmware ") + firmware);
    const bool self = std::string(firmware) == "1.07";

    MakeScanner(firmware);
    const Blocks before = Held();
    const orvik::testing::TransferFault none(*scanner_, 0);
    ASSERT_EQ(Run().result, CalibrationResult::kComplete);
    const int64_t transfers = none.transfers();
    const Blocks reference = Held();
    ASSERT_TRUE(SaysCalibrated(reference.at(23)));
    for (uint32_t id : kCorrectionBlocks) {
      EXPECT_EQ(reference.at(id) != before.at(id), !self) << "block " << id;
    }
    const int64_t pauses = ui_.pauses;

    std::vector<int64_t> points;
    for (int64_t n = 1; n <= transfers; n += stride) points.push_back(n);
    if (points.back() != transfers) points.push_back(transfers);
    int complete = 0, failed = 0;
    for (const int64_t n : points) {
      SCOPED_TRACE("fault at transfer " + std::to_string(n) + " of " + std::to_string(transfers));
      MakeScanner(firmware);
      const orvik::testing::TransferFault fault(*scanner_, n);
      const CalibrationOutcome outcome = Run();
      ASSERT_GE(fault.transfers(), n);  // the fault was met
      ASSERT_EQ(ui_.messages.size(), 1u);
      const Blocks held = Held();
      EXPECT_TRUE(commands::BlockCrcValid(held.at(23)));
      if (outcome.result == CalibrationResult::kComplete) {
        ++complete;
        EXPECT_EQ(ui_.messages[0], operators::ids::kComplete);
        for (const auto& [id, bytes] : held)
          EXPECT_TRUE(bytes == reference.at(id)) << "block " << id;
        if (self) {
          EXPECT_EQ(scanner_->RoutineStarts(protocol::routine::kSelfCalibration), 1u);
        }
        const auto current = link_->Current().Calibration();
        EXPECT_TRUE(std::ranges::equal(current, held.at(23)));
      } else {
        ++failed;
        ASSERT_EQ(outcome.result, CalibrationResult::kFailed);
        // A single fault never leaves the state unknown: the failure row gets a second try.
        EXPECT_TRUE(ui_.messages[0] == operators::ids::kFailed ||
                    ui_.messages[0] == operators::ids::kWriteUnchecked);
        EXPECT_NE(outcome.failure, CalibrationFailure::kNone);
        ExpectToneTablesSettled(held, before, reference);
        if (!self) ExpectFailureRecorded(held.at(23), before, ui_.messages[0]);
        bool all_new = true;
        for (uint32_t id : kCorrectionBlocks) {
          const bool as_before = held.at(id) == before.at(id);
          const bool whole = held.at(id) == reference.at(id);
          EXPECT_TRUE(as_before || whole) << "block " << id << " neither as before nor whole";
          all_new = all_new && whole;
        }
        // Marked calibrated only where the scanner really holds the new tables (the last read-back
        // may fail after the write arrived).
        if (SaysCalibrated(held.at(23)) && !self) {
          EXPECT_TRUE(all_new) << "block 23 says calibrated over old correction blocks";
        }
      }
    }
    std::cout << "[ sweep    ] firmware " << firmware << ": " << transfers << " transfers, every "
              << stride << ": " << complete << " complete, " << failed << " failed\n";
    EXPECT_GT(failed, 0);

    // A stop request after every pause in turn (every stride-th): the tone tables and block 23
    // are left as after any failure.
    if (self) continue;
    for (int64_t k = 0; k < pauses; k += stride) {
      SCOPED_TRACE("stop after pause " + std::to_string(k) + " of " + std::to_string(pauses));
      MakeScanner(firmware);
      ui_.pauses = 0;
      ui_.stop_after_pauses = k;
      const CalibrationOutcome outcome = Run();
      ui_.stop_after_pauses = -1;
      ASSERT_EQ(ui_.messages.size(), 1u);
      if (outcome.result == CalibrationResult::kComplete) continue;  // stopped past the end
      const Blocks held = Held();
      ExpectToneTablesSettled(held, before, reference);
      ExpectFailureRecorded(held.at(23), before, ui_.messages[0]);
    }
  }
}

// A scanner that stops answering part way: the first capture that does not arrive ends the
// run, instead of every further capture waiting out its own stall limit.
TEST_F(FaultSweepTest, ASilentScannerEndsTheRunAtTheFirstLostCapture) {
  Make("time_scale=0,noise=0,firmware=1.03,hang_after=14");
  const int64_t start = clock_->NowMs();
  const CalibrationOutcome outcome = Run();
  const int64_t elapsed = clock_->NowMs() - start;
  EXPECT_EQ(outcome.result, CalibrationResult::kFailed);
  EXPECT_EQ(outcome.failure, CalibrationFailure::kStateUnknown);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0], operators::ids::kCalibrationStateUnknown);
  int64_t reads = 0;
  for (const EscapeRecord& e : wire_.escapes) reads += e.code == 1150 && e.output_size > 4096;
  EXPECT_EQ(reads, 1) << "captures read";
  EXPECT_LT(elapsed, 2 * usb_port::kDefaultReadStallLimitMs) << "virtual ms";
}

}  // namespace
}  // namespace orvik::calibration::testing
