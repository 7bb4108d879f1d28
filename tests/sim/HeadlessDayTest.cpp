// A headless day: a stop ends it at the frame it is seen at, and it runs on a clock of frames,
// each frame exactly one step after the one before, the step the float nearest 20 simulated
// seconds over the frame rate.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/FrameSchedule.h"
#include "sim/DayObserver.h"
#include "sim/DayScope.h"
#include "sim/HeadlessDay.h"
#include "sim/Simulation.h"
#include "sim/VirtualClock.h"
#include "support/FreshDay.h"
#include "support/Scenarios.h"

namespace elevator {
namespace {

using HeadlessDayTest = FreshDay<>;

// A stop is asked after every frame and ends the day at the frame it is seen at, cut short, with
// what came until then: a day under way never holds a stop for long.
TEST_F(HeadlessDayTest, AStopEndsTheDayAtTheFrameItIsSeenAt) {
    const DayResult whole = HeadlessDay::Run(WithCars(3), 5);
    EXPECT_FALSE(whole.cutShort);
    for (const int framesBeforeTheStop : {0, 300, 1000}) {
        int asked = 0;
        const DayResult cut = HeadlessDay::Run(
            WithCars(3), 5,
            HeadlessDay::Options().StoppingWhen([&] { return asked++ == framesBeforeTheStop; }));
        EXPECT_TRUE(cut.cutShort);
        EXPECT_EQ(asked, framesBeforeTheStop + 1) << "not asked again once it said so";
        ASSERT_LT(cut.people.size(), whole.people.size()) << framesBeforeTheStop;
        for (std::size_t person = 0; person < cut.people.size(); ++person) {
            EXPECT_EQ(cut.people[person].entered, whole.people[person].entered);
        }
    }
}

// Whether `step` is the float nearest 20 / `rate`: no float beside it is nearer. The distances
// are taken in long double, whose 64 bits hold those of a float's neighbours exactly.
bool NearestToTwentyOver(float step, int rate) {
    const long double exact = 20.0L / rate;
    const auto distance = [exact](float value) {
        return std::fabs(static_cast<long double>(value) - exact);
    };
    return distance(step) <= distance(std::nextafter(step, 0.0F)) &&
           distance(step) <= distance(std::nextafter(step, 100.0F));
}

TEST_F(HeadlessDayTest, EveryFrameRateButTheProgramsHasTheNearestStep) {
    for (int rate = 1; rate < MaxFramesPerSecond; ++rate) {
        EXPECT_TRUE(NearestToTwentyOver(HeadlessDay::FrameStep(rate), rate)) << rate << " fps";
    }
    // The program's pace keeps elevator-sim's nanosecond clock, a frame every 16,666,667 ns.
    const CountScale nanoseconds{1.0F / 1e9F};
    EXPECT_EQ(HeadlessDay::FrameStep(MaxFramesPerSecond),
              nanoseconds.ToSimSeconds(CountsPerFrame(1'000'000'000, MaxFramesPerSecond)));
    EXPECT_FALSE(NearestToTwentyOver(HeadlessDay::FrameStep(MaxFramesPerSecond), 60));
}

// Sees the time of every frame of a day run frame by frame.
class FrameTimes final : public DayObserver {
  public:
    std::vector<SimTime> times;

    void FrameEnded(SimTime time) override { times.push_back(time); }
};

using FrameClockTest = FreshDay<>;

// Frame n of a day on a clock of frames comes at n steps, exactly: nothing drifts, at any rate.
TEST_F(FrameClockTest, FrameNComesAtNStepsAfterTheStart) {
    Scenario shortDay = WithCars(2);
    shortDay.dayEnd = shortDay.dayStart + 900.0F;
    for (const int rate : {1, 3, 7, 10, 12, 20, 23, 40, 49, 59}) {
        const float step = HeadlessDay::FrameStep(rate);
        FrameTimes frames;
        {
            VirtualClock clock(VirtualClock::Frames{rate, step});
            Environment environment;
            environment.clock = &clock;
            environment.seed = 3;
            environment.skipQuietFrames = false;
            environment.observer = &frames;
            const DayScope frameClockDay(environment, shortDay);
            ASSERT_EQ(Simulation::GetInstance().RunScenario(), 0);
        }
        ASSERT_GT(frames.times.size(), 10U) << rate;
        for (std::size_t frame = 0; frame < frames.times.size(); ++frame) {
            const float steps = static_cast<float>(frame + 1) * step;
            ASSERT_EQ(frames.times[frame], steps + shortDay.dayStart)
                << "frame " << frame + 1 << " at " << rate << " fps";
        }
    }
}

}  // namespace
}  // namespace elevator
