#pragma once
// The real clock: CLOCK_MONOTONIC and a real sleep.

#include <memory>

#include "platform/clock/clock.h"

namespace orvik::clock {

class SystemClock final : public Clock {
 public:
  int64_t NowMs() const override;
  void SleepMs(int64_t ms) override;
};

// The process's one system clock, shared by whoever needs real time.
std::shared_ptr<Clock> SharedSystemClock();

}  // namespace orvik::clock
