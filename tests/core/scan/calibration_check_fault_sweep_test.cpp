// The calibration check with a fault at each of its writes to the scanner (tone tables, centring,
// scan windows, the end of each scan), at the requests just before them, and at reads sampled
// from both scans: it either ends without a verdict or measures exactly what a run without a
// fault measures. A verdict is never built from lines that did not arrive.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "core/scan/calibration_check_run.h"
#include "tests/support/scripted_operator.h"
#include "tests/support/transfer_sweep.h"
#include "tests/support/virtual_scanner_transport.h"

namespace orvik::scan {
namespace {

struct Outcome {
  CalibrationCheckRun run;
  int64_t transfers = 0;
  std::vector<sim::TransferRecord> log;  // the run's transfers, image data left out
};

Outcome Check(int64_t fail_at) {
  const auto clock = std::make_shared<clock::VirtualClock>();
  testing::ScriptedOperator ui(clock);
  const auto scanner = testing::MakeVirtualScanner("time_scale=0,noise=0,sheet=target", clock);
  const auto link = testing::VirtualScannerLink(ui, scanner, *clock);
  EXPECT_TRUE(link->Connect());
  scanner->ClearLog();
  scanner->set_image_log_limit(0);
  const testing::TransferFault fault(*scanner, fail_at);
  ui.AnswerTargetPrompt(true);
  Outcome outcome;
  outcome.run = RunCalibrationCheck(*link, ui);
  outcome.transfers = fault.transfers();
  if (fail_at == 0) outcome.log = scanner->log();
  return outcome;
}

// A write that sets the scanner up (tone tables, centring, scan window), not the announcement of
// a read (request 112) that every read of scan data begins with.
bool IsSetupWrite(const sim::TransferRecord& record) {
  return record.kind == sim::TransferKind::kBulkOut ||
         (record.kind == sim::TransferKind::kControlOut && record.target != 112);
}

// The sweep is cut into shards that the test runner runs side by side: each run costs a whole
// check's scans, and under the sanitizers the sweep in one piece outlasts the rest of the suite.
constexpr int kShards = 4;

class CalibrationCheckFaultSweep : public ::testing::TestWithParam<int> {};

TEST_P(CalibrationCheckFaultSweep, AFaultNeverYieldsAVerdictFromMissingLines) {
  const int shard = GetParam();
  const Outcome clean = Check(0);
  ASSERT_EQ(clean.run.outcome, CheckOutcome::kMeasured);
  ASSERT_EQ(static_cast<int64_t>(clean.log.size()), clean.transfers);

  // Transfer numbers (from 1) to fail: the setup writes come in clusters (the grey scan's start,
  // its end with the colour scan's start, the colour scan's end); every transfer of a cluster
  // and a few around it, and a read in the middle of each stretch of scan data between them (a
  // run costs a whole scan's data, so the reads are sampled).
  std::vector<std::pair<int64_t, int64_t>> clusters;  // first and last setup write
  for (size_t i = 0; i < clean.log.size(); ++i) {
    if (!IsSetupWrite(clean.log[i])) continue;
    const auto n = static_cast<int64_t>(i) + 1;
    if (clusters.empty() || n - clusters.back().second > 50) {
      clusters.emplace_back(n, n);
    } else {
      clusters.back().second = n;
    }
  }
  ASSERT_GE(clusters.size(), 2u) << "a setup before each of the two scans";
  std::set<int64_t> chosen;
  int64_t previous_end = 0;
  for (const auto& [first, last] : clusters) {
    for (int64_t n = first - 3; n <= last + 2; ++n) chosen.insert(n);
    chosen.insert((previous_end + first) / 2);
    previous_end = last;
  }
  chosen.insert((previous_end + clean.transfers) / 2);
  chosen.insert(clean.transfers);

  int ended_without_verdict = 0;
  size_t index = 0, in_shard = 0;
  for (const int64_t n : chosen) {
    if (n < 1 || n > clean.transfers) continue;
    if (static_cast<int>(index++ % kShards) != shard) continue;
    ++in_shard;
    SCOPED_TRACE("fault at transfer " + std::to_string(n) + " of " +
                 std::to_string(clean.transfers));
    const Outcome faulty = Check(n);
    if (faulty.run.outcome == CheckOutcome::kMeasured) {
      EXPECT_EQ(faulty.run.result.profile.levels, clean.run.result.profile.levels)
          << "a verdict from lines that did not arrive";
    } else {
      EXPECT_EQ(faulty.run.outcome, CheckOutcome::kFault);
      ++ended_without_verdict;
    }
  }
  EXPECT_GT(ended_without_verdict, 0);
  std::printf(
      "shard %d of %d: %zu of %zu faults of %lld transfers (%zu clusters of setup writes), %d "
      "ended without a verdict\n",
      shard + 1, kShards, in_shard, chosen.size(), static_cast<long long>(clean.transfers),
      clusters.size(), ended_without_verdict);
}

INSTANTIATE_TEST_SUITE_P(Shards, CalibrationCheckFaultSweep, ::testing::Range(0, kShards));

}  // namespace
}  // namespace orvik::scan
