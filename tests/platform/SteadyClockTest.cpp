#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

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

// The system's clock as a virtualised or faked one may run: forward, back, forward.
std::vector<std::int64_t> systemReadings;
std::size_t nextSystemReading = 0;

std::int64_t ReadSystemReadings() { return systemReadings[nextSystemReading++]; }

// A clock that stepped back once fed the day a negative step and replayed it.
TEST(SteadyClockTest, AReadingBelowTheLastIsTakenAsTheLastAndTheCountRunsOn) {
    const struct {
        std::int64_t system;
        std::int64_t count;
    } cases[] = {
        {1'000, 1'000}, {5'000, 5'000},  {4'999, 5'000},  {2'000, 5'000},
        {2'500, 5'500}, {9'000, 12'000}, {9'000, 12'000},
    };
    systemReadings.clear();
    for (const auto& c : cases) {
        systemReadings.push_back(c.system);
    }
    nextSystemReading = 0;
    SteadyClock clock(ReadSystemReadings);
    for (const auto& c : cases) {
        EXPECT_EQ(clock.Now(), c.count) << c.system;
    }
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
