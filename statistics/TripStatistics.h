#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "common/TripRecord.h"
#include "statistics/DayWindows.h"

namespace elevator {

// The figures of a set of finished trips of one day, in seconds. Wait is board minus request,
// ride is arrival minus board, time to destination is arrival minus request. The 5-minute
// windows are aligned to the clock (see DayWindows). With no trips every figure is 0.
struct TripStatistics {
    static constexpr int WindowSeconds = DayWindows::LengthSeconds;
    static constexpr int LongWaitSeconds = 60;
    static constexpr double LongWait = LongWaitSeconds;

    static TripStatistics Compute(std::span<const TripRecord> trips);

    static double WaitOf(const TripRecord& trip);
    static double TimeToDestinationOf(const TripRecord& trip);

    std::size_t trips = 0;
    double averageWait = 0.0;
    // Nearest rank: the wait at rank ceil(0.95 n) of the ascending waits, counting from 1.
    double percentile95Wait = 0.0;
    double longestWait = 0.0;
    double percentWaitsOverLongWait = 0.0;
    // The highest average wait among the trips requested in one 5-minute window.
    double worstWindowAverageWait = 0.0;
    double averageRide = 0.0;
    double longestRide = 0.0;
    double averageTimeToDestination = 0.0;
    double longestTimeToDestination = 0.0;
};

}  // namespace elevator
