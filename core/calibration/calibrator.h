#pragma once
// Calibrator: the two host calibration procedures, run while the calibration target is in the
// scanner. Each measures every pixel four times (colour black, colour white, grey black, grey
// white) and uploads two correction blocks:
//   Calibrate600Dpi   25640 pixels, 800 lines averaged, blocks 3 (colour) and 4 (grey)
//   Calibrate1200Dpi  51280 pixels, 600 lines averaged, blocks 12 (colour) and 13 (grey)
// Every request goes through the program's connected link; every wait through the pause
// service. A procedure builds a correction block only from captures it saw arrive:
//   - a capture is failed when a request that prepared it failed (scan option, scan level,
//     window, tone table, control request 135, start), when its read failed or delivered fewer
//     than its whole line count, or when its own StopScan or the one before it failed (the
//     scanner may still be sending the earlier scan's lines);
//   - the white capture of a channel set must be plausible against its black one
//     (capture_check.h);
//   - the colour block is built only when both colour captures are good, the grey block only
//     when both grey captures are; a block that is not built is not sent (nor waited for);
//   - every block sent is read back after its wait and compared byte for byte (the link's one
//     verified write); a scanner that does not give the block back (the read refused or
//     bringing no data) cannot show it, and the block counts as sent (unchecked_blocks()).
// A failing request does not stop the procedure; the other channel set is still measured and
// sent. The result is true only when all four captures were good and both blocks read back as
// sent. So a good calibration is never overwritten by tables averaged from stale or empty data,
// and a block that did not arrive is never reported as sent.
//
// Stopping: before each request the procedure asks the pause service's StopRequested (never
// between a block write and its read-back). Once asked, it sends nothing more but the tone
// tables below, makes no further pause, builds no block and returns false with failure()
// kStopped.
//
// Tone tables: on every way out (complete, failed, stopped) blocks 10 and 11 are left as a
// complete procedure leaves them, linear: a procedure that wrote another table (the fine black
// one) or whose tone table write failed writes the linear table again at its end (a second try
// when that fails).
//
// A scanner that stops answering: when a capture did not arrive and a status read then fails
// too, the procedure ends there (failure() kScannerNoAnswer), as after a stop, instead of
// waiting out the stall limit of every further capture.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/calibration/calibration_failure.h"
#include "core/calibration/calibration_progress.h"
#include "core/calibration/pixel_correction_table.h"
#include "core/link/scanner_link.h"

namespace orvik::calibration {

class Calibrator {
 public:
  // `link` may be null (no program link): both procedures then return false at once.
  // `progress` makes every pause and counts the procedures' transfers; it must outlive this.
  Calibrator(link::ScannerLink* link, CalibrationProgress& progress);
  ~Calibrator();
  Calibrator(const Calibrator&) = delete;
  Calibrator& operator=(const Calibrator&) = delete;

  // Receives each finished table before it is packed (see PixelCorrectionTable); its
  // colour_measured and grey_measured say which block will be sent.
  void set_table_observer(std::function<void(const PixelCorrectionTable&)> observer) {
    observer_ = std::move(observer);
  }

  bool Calibrate600Dpi();
  bool Calibrate1200Dpi();

  // Why the last procedure returned false (the first reason it met); kNone after true.
  CalibrationFailure failure() const { return failure_; }

  // The correction blocks (3, 4, 12, 13) that went out whole but that the scanner did not give
  // back to compare (the protocol shows reads of blocks 7 and 23 only): the procedures count
  // them as sent. In the order they were written, over both procedures.
  const std::vector<int32_t>& unchecked_blocks() const { return unchecked_blocks_; }

  // The scan level and scan option as a complete run leaves them (those of the last steps of
  // Calibrate1200Dpi), for a run that ended early or failed: a scanner left at the settings of
  // a failed step scans wrongly afterwards. Sends nothing when the scanner stopped answering or
  // there is no link. True when both requests went through.
  bool RestoreScanSettings();

 private:
  // Takes how a procedure ended; true when it succeeded.
  bool Ended(CalibrationFailure failure, const std::vector<int32_t>& unchecked, bool silent);

  link::ScannerLink* link_;
  CalibrationProgress& progress_;
  std::function<void(const PixelCorrectionTable&)> observer_;
  std::unique_ptr<PixelCorrectionTable> pixel_table_;
  CalibrationFailure failure_ = CalibrationFailure::kNone;
  std::vector<int32_t> unchecked_blocks_;
  bool silent_ = false;
};

}  // namespace orvik::calibration
