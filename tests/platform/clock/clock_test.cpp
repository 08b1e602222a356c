/*
 * Checks the virtual clock's arithmetic and the system clock's real wait.
 */
#include <gtest/gtest.h>

#include "platform/clock/system_clock.h"
#include "platform/clock/virtual_clock.h"

namespace orvik::clock {
namespace {

TEST(VirtualClockTest, SleepsAdvanceAndAreRecordedAdvanceIsNot) {
  VirtualClock clock(100);
  clock.SleepMs(2000);
  clock.Advance(50);
  clock.SleepMs(0);
  clock.SleepMs(-5);
  clock.SleepMs(500);
  // 100 + 2000 + 50 + 500 = 2650; the sleeps of 0 and -5 neither move the clock nor appear among
  // the pauses.
  EXPECT_EQ(clock.NowMs(), 2650);
  EXPECT_EQ(clock.pauses(), (std::vector<int64_t>{2000, 500}));
  EXPECT_EQ(clock.total_paused_ms(), 2500);
}

TEST(SystemClockTest, SleepWaitsAtLeastTheTimeAsked) {
  SystemClock clock;
  const int64_t before = clock.NowMs();
  clock.SleepMs(20);
  EXPECT_GE(clock.NowMs() - before, 20);
}

}  // namespace
}  // namespace orvik::clock
