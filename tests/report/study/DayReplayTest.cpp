#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "report/study/DayReplay.h"
#include "sim/HeadlessDay.h"
#include "support/FreshDay.h"
#include "support/Plans.h"
#include "support/Scenarios.h"

namespace elevator {
namespace {

using DayReplayTest = FreshDay<>;

bool Same(const std::vector<DayResult::TracePoint>& a,
          const std::vector<DayResult::TracePoint>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.time == y.time && x.value == y.value;
    });
}

// The day replayed is the study's first day as the study ran it, at the study's frame rate: the
// frame rate changes the day (each person takes a frame to get in or out).
TEST_F(DayReplayTest, TheDayReplayedRunsAtTheStudysFrameRate) {
    for (const int framesPerSecond : {20, 60}) {
        const CarCountStudy::Plan plan = StudyPlan({3}, 1, 7, framesPerSecond);
        const DayReplay replay = DayReplay::Run(plan, {}, 3);
        const DayResult asRun = HeadlessDay::Run(WithCars(3), 7,
                                                 HeadlessDay::Options()
                                                     .AtFramesPerSecond(framesPerSecond)
                                                     .Tracing(DayReplay::Until(replay.scenario)));
        ASSERT_TRUE(asRun.trace);
        EXPECT_TRUE(Same(replay.trace.groundQueue, asRun.trace->groundQueue)) << framesPerSecond;
        ASSERT_EQ(replay.trace.carFloors.size(), 3U);
        for (std::size_t car = 0; car < 3; ++car) {
            EXPECT_TRUE(Same(replay.trace.carFloors[car], asRun.trace->carFloors[car]))
                << framesPerSecond << " car " << car;
        }
    }
    const auto queueAt = [](int framesPerSecond) {
        return DayReplay::Run(StudyPlan({3}, 1, 7, framesPerSecond), {}, 3).trace.groundQueue;
    };
    EXPECT_FALSE(Same(queueAt(20), queueAt(60))) << "the frame rate changes the day";
}

}  // namespace
}  // namespace elevator
