#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "report/study/DayAverages.h"

namespace elevator {
namespace {

// Days whose average waits are known: the row's spread is t * s / sqrt(n) over them.
TEST(DayAveragesTest, TheSpreadOfKnownDays) {
    const struct {
        std::vector<double> waits;
        std::optional<double> halfWidth;
    } cases[] = {
        {{100.0}, std::nullopt},
        {{100.0, 100.0, 100.0}, 0.0},
        {{90.0, 110.0}, 12.706 * std::sqrt(200.0) / std::sqrt(2.0)},
        {{10.0, 20.0, 30.0, 40.0}, 3.182 * std::sqrt(500.0 / 3.0) / 2.0},
        {{1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0},
         2.262 * std::sqrt(110.0 / 12.0) / std::sqrt(10.0)},
    };
    for (const auto& c : cases) {
        DayAverages days(3, DefaultScenario());
        for (const double wait : c.waits) {
            DayFigures day;
            day.trips.trips = 1;
            day.trips.averageWait = wait;
            day.trips.percentile95Wait = 2 * wait;
            days.Add(day);
        }
        const StudyRow row = days.Row();
        ASSERT_EQ(row.averageWaitSpread.has_value(), c.halfWidth.has_value()) << c.waits.size();
        if (c.halfWidth) {
            EXPECT_NEAR(*row.averageWaitSpread, *c.halfWidth, 1e-3 * (1.0 + *c.halfWidth));
            EXPECT_NEAR(*row.percentile95WaitSpread, 2 * *c.halfWidth, 2e-3 * (1.0 + *c.halfWidth));
        }
    }
}

TEST(DayAveragesTest, DaysWithoutTripsHaveNoSpreadToGive) {
    DayAverages days(0, DefaultScenario());
    days.Add(DayFigures{});
    days.Add(DayFigures{});
    const StudyRow row = days.Row();
    EXPECT_FALSE(row.averageWait);
    EXPECT_FALSE(row.averageWaitSpread);
    EXPECT_EQ(row.days, 2);
}

}  // namespace
}  // namespace elevator
