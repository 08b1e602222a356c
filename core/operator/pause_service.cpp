/*
 * Implements pauses on a clock, and pauses stretched by a factor before another service performs
 * them.
 */
#include "core/operator/pause_service.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orvik::operators {

ClockPauseService::ClockPauseService(std::shared_ptr<clock::Clock> clock)
    : clock_(std::move(clock)) {}

void ClockPauseService::Pause(int64_t ms, std::string_view /*step*/) {
  if (ms > 0) clock_->SleepMs(ms);
}

ScaledPauseService::ScaledPauseService(IPauseService& inner, double factor)
    : inner_(inner), factor_(std::max(0.0, factor)) {}

void ScaledPauseService::Pause(int64_t ms, std::string_view step) {
  if (ms <= 0 || factor_ == 0.0) return;
  // Rounds to the nearest millisecond, halves upward: 5 ms at factor 0.5 becomes 3 ms.
  inner_.Pause(static_cast<int64_t>(std::llround(static_cast<double>(ms) * factor_)), step);
}

}  // namespace orvik::operators
