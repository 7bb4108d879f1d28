#include <gtest/gtest.h>

#include <vector>

#include "statistics/TripStatistics.h"

namespace elevator {
namespace {

// A trip requested at `request` that waited `wait` and rode `ride` seconds.
TripRecord Trip(SimTime request, SimTime wait, SimTime ride = 30.0F) {
    return {request, request + wait, request + wait + ride, 1, 5};
}

TEST(TripStatisticsTest, ASingleTripIsItsOwnAverageAndPercentile) {
    const std::vector<TripRecord> trips = {Trip(27000.0F, 12.0F, 45.0F)};
    const TripStatistics stats = TripStatistics::Compute(trips);
    EXPECT_EQ(stats.trips, 1U);
    EXPECT_EQ(stats.averageWait, 12.0);
    EXPECT_EQ(stats.percentile95Wait, 12.0);
    EXPECT_EQ(stats.longestWait, 12.0);
    EXPECT_EQ(stats.worstWindowAverageWait, 12.0);
    EXPECT_EQ(stats.averageRide, 45.0);
    EXPECT_EQ(stats.averageTimeToDestination, 57.0);
    EXPECT_EQ(stats.percentWaitsOverLongWait, 0.0);
}

TEST(TripStatisticsTest, ThePercentileIsTheNearestRank) {
    const struct {
        int count;
        double percentile;  // waits are 1, 2, ... count seconds
    } cases[] = {{2, 2.0}, {19, 19.0}, {20, 19.0}, {21, 20.0}, {40, 38.0}, {41, 39.0}};
    for (const auto& c : cases) {
        std::vector<TripRecord> trips;
        for (int wait = c.count; wait >= 1; --wait) {
            trips.push_back(Trip(27000.0F, static_cast<SimTime>(wait)));
        }
        EXPECT_EQ(TripStatistics::Compute(trips).percentile95Wait, c.percentile) << c.count;
    }
}

TEST(TripStatisticsTest, FiveMinuteWindowsFollowTheClock) {
    // 07:34:59 closes the window of 07:30; 07:35:00 opens the next.
    const std::vector<TripRecord> trips = {Trip(27000.0F, 10.0F, 400.0F),
                                           Trip(27299.0F, 30.0F, 1.0F), Trip(27300.0F, 80.0F, 1.0F),
                                           Trip(27599.5F, 70.0F, 1.0F)};
    const TripStatistics stats = TripStatistics::Compute(trips);
    EXPECT_EQ(stats.worstWindowAverageWait, 75.0);
    EXPECT_EQ(stats.averageWait, 47.5);
    EXPECT_EQ(stats.percentWaitsOverLongWait, 50.0);
    EXPECT_EQ(stats.longestRide, 400.0);
    EXPECT_EQ(stats.longestTimeToDestination, 410.0);
}

// Riders step out in another order than they called; a window's wait is that of the trips
// requested in it, wherever they stand in the list and whenever they boarded.
TEST(TripStatisticsTest, TheWorstWindowGroupsTheTripsByWhenTheyCalled) {
    const std::vector<TripRecord> trips = {
        Trip(27290.0F, 40.0F),  // called at 07:34:50, boarded after 07:35
        Trip(27310.0F, 5.0F),   // called at 07:35:10
        Trip(27000.0F, 20.0F),  // called at 07:30:00, handed in last
    };
    EXPECT_EQ(TripStatistics::Compute(trips).worstWindowAverageWait, 30.0);
}

TEST(TripStatisticsTest, AWaitOfExactlyAMinuteIsNotALongWait) {
    const std::vector<TripRecord> trips = {Trip(27000.0F, 60.0F), Trip(27000.0F, 60.5F)};
    EXPECT_EQ(TripStatistics::Compute(trips).percentWaitsOverLongWait, 50.0);
}

TEST(TripStatisticsTest, NoTripsGiveZeroes) {
    const TripStatistics stats = TripStatistics::Compute({});
    EXPECT_EQ(stats.trips, 0U);
    EXPECT_EQ(stats.averageWait, 0.0);
}

}  // namespace
}  // namespace elevator
