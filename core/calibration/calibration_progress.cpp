/*
 * Keeps a running count of finished work and, after each change, passes it with the current step
 * name to the wrapped pause service.
 */
#include "core/calibration/calibration_progress.h"

#include <algorithm>

namespace orvik::calibration {

int64_t TransferMs(int64_t bytes) {
  // Rounds up: 30,000 bytes count as 1 ms and 30,001 as 2, while zero bytes still count as 1.
  return std::max<int64_t>(1, (bytes + kTransferBytesPerMs - 1) / kTransferBytesPerMs);
}

CalibrationProgress::CalibrationProgress(operators::IPauseService& pauses, int64_t total)
    : pauses_(pauses), total_(total) {}

void CalibrationProgress::Step(std::string_view step) {
  step_ = step;
  Report();
}

void CalibrationProgress::Pause(int64_t ms, std::string_view step) {
  pauses_.Pause(ms, step.empty() ? std::string_view(step_) : step);
  if (ms > 0) done_ += ms;
  Report();
}

void CalibrationProgress::Transfer(int64_t bytes) {
  done_ += TransferMs(bytes);
  Report();
}

void CalibrationProgress::Skip(int64_t units) {
  if (units > 0) done_ += units;
  Report();
}

void CalibrationProgress::Finish() {
  // A count already past the total is not lowered, and with an unknown total it stays as it is.
  if (total_ > 0) done_ = std::max(done_, total_);
  Report();
}

void CalibrationProgress::Report() {
  // A bar never runs past its end, whatever an estimate missed.
  const int64_t shown = total_ > 0 ? std::min(done_, total_) : done_;
  pauses_.Progress(step_, shown, total_);
}

}  // namespace orvik::calibration
