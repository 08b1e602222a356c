#pragma once
// The Calibrate button's sequence, shared by the dialog application and orvik-cli.
//
// Reads the firmware version, shows the target prompt, then takes one of two paths:
//   host calibration (firmware before 1.07): block 23's state words cleared, Calibrate600Dpi,
//     then (when it succeeded) Calibrate1200Dpi, state words rewritten, "Complete" or "Failed";
//   scanner self-calibration (1.07 and later): routine 16 started, a bounded wait while the
//     scanner is busy, state words set, "Complete" (or "Failed" when the routine request failed,
//     the scanner stopped answering or stayed busy past the bound; block 23 is then left alone).
// Block 23 is written back only from a buffer that a whole read filled in this run (a block whose
// checksum is wrong too: the calibration seals it again), and every write of it is read back
// (WriteCalibrationBlock). "Complete" means
// that every capture arrived whole and plausible and every block written (3, 4, 12, 13 and the
// final block 23) read back exactly as sent; anything less is "Failed" with the failure row. A
// scanner that does not give the correction blocks back (their read refused, or bringing no
// data) cannot show them: they count as sent, the outcome lists them (unchecked_blocks) and the
// activity log gets kLogTablesNotCompared. A failed or stopped host run sets the scan level and
// scan option back to what a complete run leaves (Calibrator::RestoreScanSettings). A
// clearing write of block 23 that does not read back skips the measuring.
//
// Stopping: the sequence and the procedures ask the pause service's StopRequested between
// requests (never between a block write and its read-back). On the host path a stop ends the
// measuring, then the failure row is recorded as for any failure; before the first block 23
// write nothing is sent. On the self-calibration path a stop ends the busy wait: "Failed",
// block 23 left alone.
//
// Recording the outcome: block 23 is read again; when that read fails, the block read at the
// start serves (nothing in the run changes block 23 but these writes), so a failed run never
// leaves the state words cleared. When the final write does not arrive, or reads back different,
// the failure row is written once more; when that fails too, the message says that the scanner's
// calibration state is unknown (142). A final write that went out but whose read-back did not
// arrive is not repeated: the run is failed with "could not be checked" (141).
//
// State words of block 23 (words 0, 1, 2, 3, 4, 5, 8, 9) after each outcome; "kept" as read:
//   host calibration complete   0,1: 1  2,3: 1  4,5: kept  8: 1  9: 1
//   host calibration failed     0,1: 0  2,3: 0  4,5: kept  8: 1  9: 0
//   self-calibration complete   all eight words 1
//
// Progress: pauses.Progress(step, done, total) is called all the way through, in milliseconds
// of fixed waits plus a time estimate of every transfer (see calibration_progress.h).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calibration/calibration_failure.h"
#include "core/calibration/pixel_correction_table.h"
#include "core/link/scanner_link.h"
#include "core/operator/operator_interface.h"

namespace orvik::calibration {

// Path choice by firmware version number (major * 10000 + minor * 100 + patch): 1.07 and later
// self-calibrate.
inline constexpr int32_t kFirstSelfCalibratingFirmware = 10700;

enum class CalibrationPath {
  kNone,             // cancelled, or the firmware version could not be read
  kHostCalibration,  // Calibrate600Dpi and Calibrate1200Dpi on the host
  kSelfCalibration,  // the scanner's own routine 16
};

enum class CalibrationResult {
  kCancelled,  // the operator cancelled the target prompt; nothing but the device
               // information request was sent
  kComplete,   // "Complete" (114) shown
  kFailed,     // "Failed" (115) shown
};

struct CalibrationOutcome {
  CalibrationResult result = CalibrationResult::kCancelled;
  CalibrationPath path = CalibrationPath::kNone;
  // kFailed: the first reason met; otherwise kNone.
  CalibrationFailure failure = CalibrationFailure::kNone;
  // Host calibration: the correction blocks that went out whole but could not be compared,
  // because the scanner did not give them back.
  std::vector<int32_t> unchecked_blocks;
};

// The activity-log line of a host calibration whose correction tables could not be compared.
inline constexpr std::wstring_view kLogTablesNotCompared =
    L"correction tables sent, not compared - the scanner does not return them \r\n";

struct CalibrationOptions {
  // Upper bound of the self-calibration busy wait, in milliseconds (settings::RoutineTimeLimitMs
  // gives the program's setting, 10 minutes by default).
  int64_t self_calibration_bound_ms = 600'000;
  // Clears the main window's UpdatePending flag (host calibration path only). May be empty.
  std::function<void()> clear_update_pending;
  // Receives each procedure's finished table (600 dpi, then 1200 dpi), for a calibration report,
  // after a complete host calibration only: a failed run hands over none. Called on the
  // calling thread before the final message; may be empty.
  std::function<void(const PixelCorrectionTable&)> table_observer;
  // Appends a line to the activity log; empty: session::AppendLogLine.
  std::function<void(std::wstring_view line)> log_line;
};

// Runs the whole sequence against the program's connected link. The operator interface shows
// the prompt, the wait cursor, the final message and makes every pause. Never throws.
CalibrationOutcome RunCalibrationSequence(link::ScannerLink& link,
                                          operators::IOperatorInterface& ui,
                                          const CalibrationOptions& options);

// "Correction tables sent but not compared: the scanner does not give back blocks 3, 4" for the
// unchecked blocks of an outcome; empty when there are none.
std::string TablesNotComparedText(const std::vector<int32_t>& blocks);

// The path a firmware version number takes.
CalibrationPath PathForFirmware(int32_t firmware_version);

}  // namespace orvik::calibration
