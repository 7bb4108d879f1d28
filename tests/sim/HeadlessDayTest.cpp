#include <gtest/gtest.h>

#include <cstddef>

#include "sim/HeadlessDay.h"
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

}  // namespace
}  // namespace elevator
