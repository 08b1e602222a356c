/*
 * Waits by sleeping on the clock it was given; zero or negative times return at once.
 */
#include "utility/ui/pause_service.h"

#include <utility>

namespace orvik::ui {

ClockPauseService::ClockPauseService(std::shared_ptr<clock::Clock> clock)
    : clock_(std::move(clock)) {}

void ClockPauseService::Pause(int64_t ms, std::string_view /*step*/) {
  if (ms > 0) clock_->SleepMs(ms);
}

}  // namespace orvik::ui
