#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "report/study/DayAverages.h"
#include "support/Scenarios.h"

namespace elevator {
namespace {

DayFigures DayWithWait(double wait) {
    DayFigures day;
    day[DayFigure::Trips] = 1.0;
    day[DayFigure::AverageWait] = wait;
    return day;
}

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
        const Scenario ran = WithCars(3);
        DayAverages days(ran, 0);
        for (const double wait : c.waits) {
            days.Add(DayWithWait(wait));
        }
        const StudyRow row = days.Row(ran);
        const auto& spread = row[DayFigure::AverageWait].halfWidth95;
        ASSERT_EQ(spread.has_value(), c.halfWidth.has_value()) << c.waits.size();
        if (c.halfWidth) {
            EXPECT_NEAR(*spread, *c.halfWidth, 1e-3 * (1.0 + *c.halfWidth));
        }
    }
}

TEST(DayAveragesTest, DaysWithoutTripsHaveNoWaitAndNoSpreadToGive) {
    const Scenario ran = WithCars(0);
    DayAverages days(ran, 0);
    DayFigures empty;
    empty[DayFigure::Trips] = 0.0;
    days.Add(empty);
    days.Add(empty);
    const StudyRow row = days.Row(ran);
    EXPECT_FALSE(row[DayFigure::AverageWait].mean);
    EXPECT_FALSE(row[DayFigure::AverageWait].halfWidth95);
    EXPECT_EQ(row[DayFigure::Trips].mean, 0.0);
    EXPECT_EQ(row.days, 2);
}

// A wait is averaged over the days that had one; the rush's clearing only if every day had it.
TEST(DayAveragesTest, EachFigureIsAveragedOverTheDaysItsRuleCounts) {
    const Scenario ran = WithCars(2);
    DayAverages days(ran, 0);
    DayFigures cleared = DayWithWait(100.0);
    cleared[DayFigure::RushCleared] = 29000.0;
    DayFigures notCleared = DayWithWait(300.0);
    DayFigures noTrips;
    noTrips[DayFigure::Trips] = 0.0;
    noTrips[DayFigure::RushCleared] = 28000.0;
    days.Add(cleared);
    days.Add(noTrips);
    const StudyRow bothCleared = days.Row(ran);
    EXPECT_EQ(bothCleared[DayFigure::AverageWait].mean, 100.0) << "the day without trips";
    EXPECT_EQ(bothCleared[DayFigure::Trips].mean, 0.5);
    EXPECT_EQ(bothCleared[DayFigure::RushCleared].mean, 28500.0);
    days.Add(notCleared);
    const StudyRow row = days.Row(ran);
    EXPECT_EQ(row[DayFigure::AverageWait].mean, 200.0);
    EXPECT_FALSE(row[DayFigure::RushCleared].mean) << "one day did not clear";
}

// A window's queue and arrivals are averaged per day; its wait is that of all the days' trips
// requested in it together, so a day with many trips weighs more than one with few.
TEST(DayAveragesTest, AWindowsFiguresOverSeveralDays) {
    const Scenario scenario = DefaultScenario();
    const Scenario ran = WithCars(2, scenario);
    DayAverages days(ran, 0);
    const std::size_t windows = DefaultDayWindows;
    DayFigures first;
    first.series = DaySeries(windows);
    first.series[WindowFigure::Arrivals][3] = 10.0;
    first.series[WindowFigure::LongestGroundQueue][3] = 8.0;
    first.series.requested[3] = 3.0;
    first.series[WindowFigure::AverageWait][3] = 30.0;
    first.series[WindowFigure::AverageTimeToDestination][3] = 90.0;
    DayFigures second;
    second.series = DaySeries(windows);
    second.series[WindowFigure::Arrivals][3] = 20.0;
    second.series[WindowFigure::LongestGroundQueue][3] = 2.0;
    second.series.requested[3] = 1.0;
    second.series[WindowFigure::AverageWait][3] = 50.0;
    second.series[WindowFigure::AverageTimeToDestination][3] = 70.0;
    days.Add(first);
    days.Add(second);
    const StudyRow row = days.Row(ran);
    ASSERT_EQ(row.windows.size(), windows);
    const StudyRow::Window& window = row.windows[3];
    EXPECT_EQ(window.start, 27600.0);
    EXPECT_EQ(window[WindowFigure::Arrivals], 15.0);
    EXPECT_EQ(window[WindowFigure::LongestGroundQueue], 5.0);
    EXPECT_EQ(window[WindowFigure::AverageWait], 80.0 / 4.0);
    EXPECT_EQ(window[WindowFigure::AverageTimeToDestination], 160.0 / 4.0);
    EXPECT_FALSE(row.windows[4][WindowFigure::AverageWait]) << "nobody called in it";
}

// The 95th-percentile wait is that of all the days' trips together (nearest rank), not the mean
// of each day's, and so is its interval: Woodruff's, from the share of each day's trips at or
// below it.
TEST(DayAveragesTest, TheNinetyFifthPercentileIsThatOfAllTheTripsTogether) {
    const Scenario ran = WithCars(2);
    DayAverages days(ran, 0);
    for (const std::vector<double>& waits :
         {std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
          std::vector<double>{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}}) {
        DayFigures day;
        day[DayFigure::Trips] = static_cast<double>(waits.size());
        day.waits = waits;
        // Each day's own nearest-rank 95th percentile is its last.
        day[DayFigure::Percentile95Wait] = waits.back();
        days.Add(day);
    }
    const StudyRow row = days.Row(ran);
    // Rank ceil(0.95 * 20) = 19 of the 20 waits: 900; the mean of the days' would be 505.
    EXPECT_EQ(row[DayFigure::Percentile95Wait].mean, 900.0);
    // At or below 900: 10 and 9 of each day's 10, 19 of 20 together. Their deviations from
    // 0.95 of each day, 0.5 and -0.5, give a share's standard error of sqrt(2 * 0.5) / 20 =
    // 0.05; t(1) = 12.706 of it reaches from a share of 0.315 (rank 7 of 20: 7) to 1 (1000).
    EXPECT_EQ(row[DayFigure::Percentile95Wait].halfWidth95, 893.0);
    EXPECT_EQ(row.waits.Count(), 20U);
    EXPECT_EQ(row.waits.ShareAtMost(10.0), 0.5);
    EXPECT_EQ(row.waits.Longest(), 1000.0);
}

}  // namespace
}  // namespace elevator
