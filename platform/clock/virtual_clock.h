#pragma once
// A clock for tests: time stands still until someone sleeps or the test advances it. Every
// sleep moves virtual time forward at once and is recorded, so a test can assert "2000 ms after
// the block write" without waiting.

#include <cstdint>
#include <vector>

#include "platform/clock/clock.h"

namespace orvik::clock {

class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(int64_t start_ms = 0) : now_ms_(start_ms) {}

  int64_t NowMs() const override { return now_ms_; }

  // Advances time by `ms` and records the pause; ms <= 0 records nothing and keeps the time.
  void SleepMs(int64_t ms) override;

  // Advances time by `ms` (ms <= 0: nothing) without recording a pause: time that passes while
  // the code under test is not the one waiting.
  void Advance(int64_t ms);

  // Every pause taken through SleepMs, in order, in milliseconds.
  const std::vector<int64_t>& pauses() const { return pauses_; }
  // Sum of all recorded pauses in milliseconds.
  int64_t total_paused_ms() const;
  void ClearPauses() { pauses_.clear(); }

 private:
  int64_t now_ms_;
  std::vector<int64_t> pauses_;
};

}  // namespace orvik::clock
