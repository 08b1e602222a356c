/*
 * Reads steady_clock and sleeps the calling thread, so setting the wall clock does not disturb
 * measured intervals.
 */
#include "platform/clock/system_clock.h"

#include <chrono>
#include <thread>

namespace orvik::clock {

int64_t SystemClock::NowMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void SystemClock::SleepMs(int64_t ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The static is built once, on the first call, even when several threads call together.
std::shared_ptr<Clock> SharedSystemClock() {
  static const std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
  return clock;
}

}  // namespace orvik::clock
