/*
 * Sends control requests, rewrites the calibration block and waits out a busy scanner, taking its
 * pauses from the caller's pause service. Both senders share one helper, which pauses after the
 * request even when it failed. Starting a routine does not wait for its end; that takes a separate
 * call to WaitWhileScannerBusy.
 */
#include "core/calibration/scanner_routine.h"

#include <algorithm>
#include <array>

#include "core/commands/checksum.h"
#include "core/link/current_blocks.h"
#include "core/link/scanner_blocks.h"
#include "core/operator/string_table.h"
#include "protocol/block_layouts.h"
#include "protocol/scanner_status.h"

namespace orvik::calibration {
namespace {

bool SendControlRequest(link::ScannerLink& link, operators::IPauseService& pauses, int32_t first,
                        int32_t second) {
  pauses.Pause(kControlRequestPauseMs);
  const bool sent = link.ControlRequest(first, second);
  pauses.Pause(kControlRequestPauseMs);
  return sent;
}

}  // namespace

bool SendControlValue(link::ScannerLink& link, operators::IPauseService& pauses, int32_t value) {
  return SendControlRequest(link, pauses, value, 0);
}

bool StartScannerRoutine(link::ScannerLink& link, operators::IPauseService& pauses,
                         int32_t routine) {
  return SendControlRequest(link, pauses, protocol::routine::kStart, routine);
}

int WriteCheckMessage(WriteCheck check) {
  return check == WriteCheck::kUnchecked ? operators::ids::kWriteUnchecked
                                         : operators::ids::kFailed;
}

WriteCheck WriteCalibrationBlockChecked(
    link::ScannerLink& link, operators::IPauseService& pauses,
    std::span<uint8_t, protocol::block::kCalibrationLength> buffer) {
  // Sealing changes the caller's buffer, so it has to come before the write that sends those
  // bytes.
  link::SealBlock(buffer);
  return link.Current().Write(protocol::block::kCalibration, buffer, pauses);
}

BusyWaitResult WaitWhileScannerBusy(link::ScannerLink& link, operators::IPauseService& pauses,
                                    const BusyWaitLimits& limits, std::string_view step) {
  int failed_in_a_row = 0;
  int64_t waited_ms = 0;
  for (;;) {
    if (pauses.StopRequested()) return BusyWaitResult::kStopped;
    protocol::ScannerStatus status;
    if (link.GetStatus(status)) {
      // Only failures in a row count: with a limit of 3, two failures, a good read and two more
      // failures keep the wait going.
      failed_in_a_row = 0;
      if (!status.Busy()) return BusyWaitResult::kReady;
    } else if (++failed_in_a_row >= limits.max_failed_reads) {
      return BusyWaitResult::kNoAnswer;
    }
    // Tested after the read, so even a bound of 0 gets one status read. The defaults allow 600000
    // / 5000 = 120 pauses and 121 reads; time spent in the reads is not counted.
    if (waited_ms >= limits.time_bound_ms) return BusyWaitResult::kTimedOut;
    pauses.Pause(limits.poll_interval_ms, step);
    // A poll interval of 0 still counts, so that the bound always ends the wait.
    waited_ms += std::max<int64_t>(limits.poll_interval_ms, 1);
  }
}

}  // namespace orvik::calibration
