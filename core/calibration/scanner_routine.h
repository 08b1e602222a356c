#pragma once
// The scanner's control request (protocol/scanner_routines.h), the routines it starts, the
// bounded wait while a routine keeps the scanner busy, and the rewrite of the calibration block.
// Used by the calibration sequence and by the diagnostics page's automatic stitch.

#include <cstdint>
#include <span>
#include <string_view>

#include "core/link/scanner_link.h"
#include "core/link/write_check.h"
#include "core/operator/pause_service.h"
#include "protocol/scanner_routines.h"

namespace orvik::calibration {

// Pause before and after every control request.
inline constexpr int64_t kControlRequestPauseMs = 500;

// Sends {value, 0, 0}, pausing 500 ms before and after. True when the request went through
// (the one byte of the scanner's answer is not examined).
bool SendControlValue(link::ScannerLink& link, operators::IPauseService& pauses, int32_t value);

// Sends {1, routine, 0} (a protocol::routine code), pausing 500 ms before and after. True when the
// request went through.
bool StartScannerRoutine(link::ScannerLink& link, operators::IPauseService& pauses,
                         int32_t routine);

// How a block write that is checked by reading the block back ended (link/write_check.h).
using WriteCheck = link::WriteCheck;

// The message for a checked write that did not verify: "could not be checked" (kUnchecked) or
// "Failed".
int WriteCheckMessage(WriteCheck check);

// Stores the BlockCrc of bytes 0 to 1019 at offset 1020 and writes the buffer as block 23 through
// the link's one verified write (CurrentBlocks::Write: a pause of protocol::block::kAfterWriteMs,
// block 23 read back and compared). What was read back becomes the link's current copy of block
// 23, so later writes of it start from what the scanner holds.
WriteCheck WriteCalibrationBlockChecked(
    link::ScannerLink& link, operators::IPauseService& pauses,
    std::span<uint8_t, protocol::block::kCalibrationLength> buffer);
// The same; true only when the block read back exactly as sent.
inline bool WriteCalibrationBlock(link::ScannerLink& link, operators::IPauseService& pauses,
                                  std::span<uint8_t, protocol::block::kCalibrationLength> buffer) {
  return WriteCalibrationBlockChecked(link, pauses, buffer) == WriteCheck::kVerified;
}

// How long WaitWhileScannerBusy may go on. A scanner that stops answering must not hold the
// program for ever.
struct BusyWaitLimits {
  int64_t poll_interval_ms = 5000;
  // Status reads that may fail in a row before the wait gives up.
  int max_failed_reads = 3;
  // Upper bound of the time spent polling, in milliseconds of pauses.
  int64_t time_bound_ms = 10 * 60 * 1000;
};

enum class BusyWaitResult {
  kReady,     // a status read showed the busy bit (4 in the fourth word) clear
  kNoAnswer,  // max_failed_reads status reads in a row failed
  kTimedOut,  // still busy when the time bound ran out
  kStopped,   // the pause service's StopRequested turned true (asked before every status read)
};

// Reads the status at once, then every poll_interval_ms while the busy bit is set or the read
// failed, within the limits. `step` names the wait for the pause service.
BusyWaitResult WaitWhileScannerBusy(link::ScannerLink& link, operators::IPauseService& pauses,
                                    const BusyWaitLimits& limits, std::string_view step);

}  // namespace orvik::calibration
