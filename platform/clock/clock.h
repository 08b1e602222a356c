#pragma once
// Time as the rest of the system sees it: a monotonic "now" and a pause, both in milliseconds.
// Production code uses SystemClock; tests hand in a VirtualClock so that a 30-second wait costs
// nothing and can be asserted.

#include <cstdint>

namespace orvik::clock {

class Clock {
 public:
  virtual ~Clock() = default;

  // Milliseconds on a monotonic time line; only differences between two readings mean anything.
  virtual int64_t NowMs() const = 0;

  // Blocks the caller for `ms` milliseconds (nothing happens for ms <= 0).
  virtual void SleepMs(int64_t ms) = 0;
};

}  // namespace orvik::clock
