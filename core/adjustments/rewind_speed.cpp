/*
 * Tests and sets one word of the shared calibration block; a change needs that block to be ready
 * and goes out with the rest of it.
 */
#include "core/adjustments/rewind_speed.h"

#include "core/link/scanner_blocks.h"

namespace orvik::adjustments {

namespace cb = link::calibration_block;

bool RewindSpeed::Fast() const {
  return link::BlockWord(Calibration(), cb::kRewindSpeed) != kRewindSlow;
}

bool RewindSpeed::SetSpeed(Rewind speed) {
  if (!CalibrationReady()) return false;
  operators::WaitCursor wait(Ui());
  link::SetBlockWord(Current().Calibration(), cb::kRewindSpeed,
                     speed == Rewind::kFast ? kRewindFast : kRewindSlow);
  return SendCalibration();
}

}  // namespace orvik::adjustments
