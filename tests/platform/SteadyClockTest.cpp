#include <gtest/gtest.h>

#include "platform/SteadyClock.h"

namespace elevator {
namespace {

TEST(SteadyClockTest, CountsNanosecondsForwardAndNeverSleepsForAPastCount) {
    SteadyClock clock;
    EXPECT_EQ(clock.Frequency(), 1'000'000'000);
    const std::int64_t first = clock.Now();
    clock.SleepUntil(first - clock.Frequency());  // a second ago: returns at once
    EXPECT_GE(clock.Now(), first);
}

// The program's frame pacing is this sleep; the one test that waits for the real clock, for
// two milliseconds.
TEST(SteadyClockTest, SleepsUntilTheCountIsReached) {
    SteadyClock clock;
    const std::int64_t wakeUp = clock.Now() + clock.Frequency() / 500;
    clock.SleepUntil(wakeUp);
    EXPECT_GE(clock.Now(), wakeUp);
}

}  // namespace
}  // namespace elevator
