#pragma once
// Calibrator: the two host calibration procedures, run while the calibration target is in the
// scanner. Each measures every pixel four times (colour black, colour white, grey black, grey
// white) and uploads two correction blocks:
//   Calibrate600Dpi   25640 pixels, 800 lines averaged, blocks 3 (colour) and 4 (grey)
//   Calibrate1200Dpi  51280 pixels, 600 lines averaged, blocks 12 (colour) and 13 (grey)
// Every request goes through the program's connected link; every wait through the pause
// service. A failing request does not stop a procedure. The result is the acceptance of the
// last StartScan (grey white), and false as well when any capture delivered fewer than its
// whole line count: a correction block built from such a capture is not uploaded, so a good
// calibration is never overwritten by tables averaged from stale or empty data.

#include <cstdint>
#include <functional>
#include <memory>

#include "utility/calibration/calibration_progress.h"
#include "utility/calibration/pixel_correction_table.h"
#include "utility/link/scanner_link.h"

namespace orvik::calibration {

class Calibrator {
 public:
  // `link` may be null (no program link): both procedures then return false at once.
  // `progress` makes every pause and counts the procedures' transfers; it must outlive this.
  Calibrator(link::ScannerLink* link, CalibrationProgress& progress);
  ~Calibrator();
  Calibrator(const Calibrator&) = delete;
  Calibrator& operator=(const Calibrator&) = delete;

  // Receives each finished table before it is packed (see PixelCorrectionTable).
  void set_table_observer(std::function<void(const PixelCorrectionTable&)> observer) {
    observer_ = std::move(observer);
  }

  bool Calibrate600Dpi();
  bool Calibrate1200Dpi();

  // The table of the running procedure; null between procedures.
  const PixelCorrectionTable* pixelTable() const { return pixel_table_.get(); }

 private:
  link::ScannerLink* link_;
  CalibrationProgress& progress_;
  std::function<void(const PixelCorrectionTable&)> observer_;
  std::unique_ptr<PixelCorrectionTable> pixel_table_;
};

}  // namespace orvik::calibration
