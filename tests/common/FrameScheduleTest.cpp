#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "common/FrameSchedule.h"

namespace elevator {
namespace {

// Counting the frames before a time one by one, as the day would meet them.
std::int64_t CountedBefore(const FrameSchedule& coming, SimTime time, std::int64_t limit,
                           bool including) {
    std::int64_t frames = 0;
    while (frames < limit) {
        const SimTime at = coming.TimeOf(frames + 1);
        if (!(at < time || (including && at == time))) {
            break;
        }
        ++frames;
    }
    return frames;
}

// The frame before a time is found from the time and then checked against the frames' own
// single-precision times; it must be the one counting finds, at and around every boundary, on
// a nanosecond clock and on a clock of frames alike.
TEST(FrameScheduleTest, FindsTheFramesBeforeATimeAsCountingThemDoes) {
    constexpr std::int64_t Second = 1'000'000'000;
    const CountScale nanoseconds{1.0F / static_cast<float>(static_cast<double>(Second))};
    const struct {
        CountScale scale;
        std::int64_t gap;
    } clocks[] = {
        {nanoseconds, Second / 60 + 1},
        {nanoseconds, Second / 7 + 1},
        {nanoseconds, Second},
        {nanoseconds, Second / 24 + 1},
        {{1.0F, 1.0F}, 1},
        {{20.0F / 7.0F, 1.0F}, 1},
        {{20.0F / 23.0F, 1.0F}, 1},
    };
    for (const auto& [scale, gap] : clocks) {
        for (const std::int64_t elapsed : {gap, 12345 * gap, 98765 * gap + 17}) {
            const FrameSchedule coming(elapsed, gap, scale, 26700.0F);
            const SimTime now = coming.TimeOf(0);
            for (const SimTime time :
                 {coming.TimeOf(1), coming.TimeOf(2), coming.TimeOf(250),
                  coming.TimeOf(250) + 0.001F, coming.TimeOf(250) - 0.001F, coming.TimeOf(4999),
                  now + 60.0F, now + 300.0F, now - 1.0F, now}) {
                for (const std::int64_t limit :
                     {std::int64_t{0}, std::int64_t{3}, std::int64_t{1} << 22}) {
                    for (const bool including : {false, true}) {
                        EXPECT_EQ(coming.FramesBefore(time, limit, including),
                                  CountedBefore(coming, time, limit, including))
                            << gap << " " << elapsed << " " << time << " " << limit;
                    }
                }
            }
        }
    }
}

// A count of frames before a time holds for the same frames from a later one on, less the
// frames between; frames of another gap, scale or start, off their grid, or earlier ones are
// not the same frames.
TEST(FrameScheduleTest, TellsHowFarAlongTheseFramesLaterOnesBegin) {
    constexpr std::int64_t Gap = 1'000'000'000 / 60 + 1;
    constexpr std::int64_t Any = std::numeric_limits<std::int64_t>::max();
    const CountScale nanoseconds{1.0F / 1e9F};
    const FrameSchedule coming(12345 * Gap, Gap, nanoseconds, 26700.0F);
    const SimTime time = coming.TimeOf(5000) - 0.001F;
    for (const std::int64_t frames : {0, 1, 250, 4999}) {
        const FrameSchedule later = coming.After(frames);
        EXPECT_EQ(coming.FramesUntil(later), frames);
        EXPECT_EQ(later.FramesBefore(time, Any), coming.FramesBefore(time, Any) - frames);
    }
    const FrameSchedule others[] = {
        FrameSchedule(12345 * Gap - Gap, Gap, nanoseconds, 26700.0F),
        FrameSchedule(12346 * Gap + 1, Gap, nanoseconds, 26700.0F),
        FrameSchedule(12346 * Gap, Gap + 1, nanoseconds, 26700.0F),
        FrameSchedule(12346 * Gap, Gap, {2.0F / 1e9F}, 26700.0F),
        FrameSchedule(12346 * Gap, Gap, nanoseconds, 27000.0F),
    };
    for (const FrameSchedule& other : others) {
        EXPECT_EQ(coming.FramesUntil(other), std::nullopt);
    }
}

}  // namespace
}  // namespace elevator
