#pragma once

#include <cstdint>
#include <optional>

namespace elevator {

// One car count's figures, averaged over its days. A wait or ride figure is averaged over the
// days that completed at least one trip and is none if no day did.
struct StudyRow {
    std::int64_t cars = 0;
    int days = 0;
    double trips = 0.0;
    std::optional<double> averageWait;
    std::optional<double> percentile95Wait;
    std::optional<double> longestWait;
    std::optional<double> worstWindowAverageWait;
    std::optional<double> averageRide;
    std::optional<double> averageTimeToDestination;
    double busiestWindowArrivals = 0.0;
    // None unless the rush cleared on every day.
    std::optional<double> rushCleared;
    double leftInSystem = 0.0;
};

}  // namespace elevator
