/*
 * Reads the rewind speed word of the calibration block, or changes it and then sends the
 * calibration.
 */
#include "core/pages/rewind_speed.h"

#include "core/link/scanner_blocks.h"

namespace orvik::pages {

namespace cb = link::calibration_block;

// Any stored value other than kRewindSlow reads as fast.
bool RewindSpeed::Fast() const {
  return link::BlockWord(Calibration(), cb::kRewindSpeed) != kRewindSlow;
}

bool RewindSpeed::SetFast(bool fast) {
  if (!CalibrationReady()) return false;
  ui::WaitCursor wait(Ui());
  link::SetBlockWord(Current().Calibration(), cb::kRewindSpeed, fast ? kRewindFast : kRewindSlow);
  return Current().SendCalibration(Ui().Pauses());
}

}  // namespace orvik::pages
