#include <gtest/gtest.h>

#include "sim/SteadyClock.h"

namespace elevator {
namespace {

TEST(SteadyClockTest, CountsNanosecondsForwardAndNeverSleepsForAPastCount) {
    SteadyClock clock;
    EXPECT_EQ(clock.Frequency(), 1'000'000'000);
    const std::int64_t first = clock.Now();
    clock.SleepUntil(first - clock.Frequency());  // a second ago: returns at once
    EXPECT_GE(clock.Now(), first);
}

}  // namespace
}  // namespace elevator
