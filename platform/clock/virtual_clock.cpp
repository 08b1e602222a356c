/*
 * Moves a stored millisecond count instead of waiting; sleeps are also kept in a list, from which
 * the total is summed.
 */
#include "platform/clock/virtual_clock.h"

#include <numeric>

namespace orvik::clock {

void VirtualClock::SleepMs(int64_t ms) {
  if (ms <= 0) return;
  now_ms_ += ms;
  pauses_.push_back(ms);
}

void VirtualClock::Advance(int64_t ms) {
  if (ms > 0) now_ms_ += ms;
}

int64_t VirtualClock::total_paused_ms() const {
  return std::accumulate(pauses_.begin(), pauses_.end(), int64_t{0});
}

}  // namespace orvik::clock
