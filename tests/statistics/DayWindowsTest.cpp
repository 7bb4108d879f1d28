/*
 * Checks how a time of day maps to its five-minute window, with times outside the day clamped to
 * the first or last, and where windows start.
 */
#include <gtest/gtest.h>

#include "statistics/DayWindows.h"
#include "support/Scenarios.h"

namespace elevator {
namespace {

TEST(DayWindowsTest, TheWindowsFollowTheClockFrom0725ToTheLastFrame) {
    const DayWindows windows(DefaultScenario().dayStart, DefaultScenario().dayEnd);
    EXPECT_EQ(windows.Count(), DefaultDayWindows);
    const struct {
        SimTime time;
        std::size_t window;
    } cases[] = {
        {26700.0F, 0},   {26999.99F, 0}, {27000.0F, 1},
        {63299.9F, 121}, {0.0F, 0},      {90000.0F, 121},  // outside the day: its ends
    };
    for (const auto& c : cases) {
        EXPECT_EQ(windows.Of(c.time), c.window) << c.time;
    }
    EXPECT_EQ(windows.Start(1), 27000.0);
    // The count itself is accepted as an index and gives the last window's end: 26700 + 122 * 300
    // = 63300.
    EXPECT_EQ(windows.Start(DefaultDayWindows), 63300.0);
}

}  // namespace
}  // namespace elevator
