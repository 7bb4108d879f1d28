#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/Scenario.h"

namespace elevator {

// One car count's figures, averaged over its days. A wait or ride figure is averaged over the
// days that completed at least one trip and is none if no day did; its spread is the
// half-width of its 95 % confidence interval over those days (Student's t), none for one day.
struct StudyRow {
    // One five-minute window of the day.
    struct Window {
        // When the window begins and ends, in seconds since midnight.
        double start = 0.0;
        double end = 0.0;
        // People who came in, and trips that ended, per day.
        double arrivals = 0.0;
        double delivered = 0.0;
        // Of all the days' trips requested in the window; none if there was none.
        std::optional<double> averageWait;
        std::optional<double> averageTimeToDestination;
        // The most people waiting on the ground floor in the window, per day.
        double longestGroundQueue = 0.0;
    };

    std::int64_t cars = 0;
    int days = 0;
    std::int64_t employees = DefaultScenario().employees;
    double trips = 0.0;
    std::optional<double> averageWait;
    std::optional<double> averageWaitSpread;
    std::optional<double> percentile95Wait;
    std::optional<double> percentile95WaitSpread;
    std::optional<double> longestWait;
    std::optional<double> worstWindowAverageWait;
    std::optional<double> averageRide;
    std::optional<double> averageTimeToDestination;
    std::optional<double> averageTimeToDestinationSpread;
    double busiestWindowArrivals = 0.0;
    // None unless the rush cleared on every day.
    std::optional<double> rushCleared;
    double leftInSystem = 0.0;
    // From 07:25 to the end of the day.
    std::vector<Window> windows;
    // How many trips of all the days waited 0 to 9 s, 10 to 19 s, ...
    std::vector<std::uint64_t> waitCounts;
};

}  // namespace elevator
