/*
 * Reduces a list of finished trips to averages, maxima, a 95th percentile and the figures of the
 * worst and busiest time windows. One pass collects sums, maxima and the totals per window; what
 * needs the full list, such as the averages and the percentile, is worked out after it.
 */
#include "report/TripStatistics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace elevator {

namespace {

// Rounding down, where a bare cast would cut toward zero, keeps times just before zero out of
// window 0.
std::int64_t WindowOf(SimTime time) {
    return static_cast<std::int64_t>(std::floor(time / TripStatistics::WindowLength));
}

struct WindowTotal {
    double waitSum = 0.0;
    std::size_t count = 0;
};

}  // namespace

TripStatistics TripStatistics::Compute(std::span<const TripRecord> records) {
    TripStatistics result;
    result.trips = records.size();
    // The divisions by the count and the percentile's index below need at least one trip.
    if (records.empty()) {
        return result;
    }

    std::vector<double> waits;
    waits.reserve(records.size());
    std::map<std::int64_t, WindowTotal> waitsByRequestWindow;
    std::map<std::int64_t, std::size_t> arrivalsByWindow;
    double waitSum = 0.0;
    double rideSum = 0.0;
    double toDestinationSum = 0.0;
    std::size_t longWaits = 0;
    for (const TripRecord& trip : records) {
        const double wait = static_cast<double>(trip.boardTime) - trip.requestTime;
        const double ride = static_cast<double>(trip.arrivalTime) - trip.boardTime;
        const double toDestination = static_cast<double>(trip.arrivalTime) - trip.requestTime;
        waits.push_back(wait);
        waitSum += wait;
        rideSum += ride;
        toDestinationSum += toDestination;
        longWaits += wait > LongWait ? 1 : 0;
        result.longestWait = std::max(result.longestWait, wait);
        result.longestRide = std::max(result.longestRide, ride);
        result.longestTimeToDestination = std::max(result.longestTimeToDestination, toDestination);
        // A wait counts in the window of its request, the arrival in the window where the trip
        // ended, so one trip may touch two windows. A window seen for the first time starts from
        // zero.
        WindowTotal& window = waitsByRequestWindow[WindowOf(trip.requestTime)];
        window.waitSum += wait;
        ++window.count;
        ++arrivalsByWindow[WindowOf(trip.arrivalTime)];
    }

    const auto count = static_cast<double>(records.size());
    result.averageWait = waitSum / count;
    result.averageRide = rideSum / count;
    result.averageTimeToDestination = toDestinationSum / count;
    result.percentWaitsOverLongWait = 100.0 * static_cast<double>(longWaits) / count;

    std::sort(waits.begin(), waits.end());
    // The 95% rank rounded up in whole numbers: 20 trips give rank 19, 10 give 10 and 1 gives 1,
    // so the index stays within the list.
    const std::size_t rank = (95 * waits.size() + 99) / 100;
    result.percentile95Wait = waits[rank - 1];

    // A window is in the map only if a trip was requested in it, so its count is never zero.
    for (const auto& [window, total] : waitsByRequestWindow) {
        result.worstWindowAverageWait = std::max(result.worstWindowAverageWait,
                                                 total.waitSum / static_cast<double>(total.count));
    }
    for (const auto& [window, arrivals] : arrivalsByWindow) {
        result.busiestWindowArrivals = std::max(result.busiestWindowArrivals, arrivals);
    }
    return result;
}

}  // namespace elevator
