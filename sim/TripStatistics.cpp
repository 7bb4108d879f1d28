/*
 * Reduces trip records to averages, longest values, a 95th percentile and two per-window figures.
 * One pass gathers the sums, maxima and long-wait count and keeps each wait for the percentile,
 * which sorts them. The window figures go over the records again, grouping trips by request time
 * for the worst average wait and by arrival time for the busiest window.
 */
#include "sim/TripStatistics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace elevator {

namespace {

std::int64_t WindowOf(SimTime time) {
    // A time exactly on a boundary belongs to the window that starts there.
    return static_cast<std::int64_t>(std::floor(time / TripStatistics::WindowLength));
}

double WaitOf(const TripRecord& trip) {
    return static_cast<double>(trip.boardTime) - trip.requestTime;
}

// Nearest rank: the wait at rank ceil(0.95 n) of the ascending waits.
double Percentile95(std::vector<double> waits) {
    std::sort(waits.begin(), waits.end());
    // Whole-number ceiling: 20 waits give (1900 + 99) / 100 = 19, and 21 give 2094 / 100 = 20. No
    // waits would give rank 0 and an index out of range, so the caller must pass at least one.
    const std::size_t rank = (95 * waits.size() + 99) / 100;
    return waits[rank - 1];
}

double WorstWindowAverageWait(std::span<const TripRecord> records) {
    struct WindowTotal {
        double waitSum = 0.0;
        std::size_t count = 0;
    };
    std::map<std::int64_t, WindowTotal> byRequestWindow;
    for (const TripRecord& trip : records) {
        WindowTotal& window = byRequestWindow[WindowOf(trip.requestTime)];
        window.waitSum += WaitOf(trip);
        ++window.count;
    }
    double worst = 0.0;
    // Only windows with a request have an entry, so the division never meets a zero count.
    for (const auto& [window, total] : byRequestWindow) {
        worst = std::max(worst, total.waitSum / static_cast<double>(total.count));
    }
    return worst;
}

std::size_t BusiestWindowArrivals(std::span<const TripRecord> records) {
    std::map<std::int64_t, std::size_t> byArrivalWindow;
    std::size_t busiest = 0;
    for (const TripRecord& trip : records) {
        // Counts only grow, so the largest running count is also the largest final one.
        busiest = std::max(busiest, ++byArrivalWindow[WindowOf(trip.arrivalTime)]);
    }
    return busiest;
}

}  // namespace

TripStatistics TripStatistics::Compute(std::span<const TripRecord> records) {
    TripStatistics result;
    result.trips = records.size();
    // The averages below divide by the number of records, and the percentile needs a wait.
    if (records.empty()) {
        return result;
    }
    std::vector<double> waits;
    waits.reserve(records.size());
    double waitSum = 0.0;
    double rideSum = 0.0;
    double toDestinationSum = 0.0;
    std::size_t longWaits = 0;
    for (const TripRecord& trip : records) {
        const double wait = WaitOf(trip);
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
    }
    const auto count = static_cast<double>(records.size());
    result.averageWait = waitSum / count;
    result.averageRide = rideSum / count;
    result.averageTimeToDestination = toDestinationSum / count;
    result.percentWaitsOverLongWait = 100.0 * static_cast<double>(longWaits) / count;
    result.percentile95Wait = Percentile95(std::move(waits));
    result.worstWindowAverageWait = WorstWindowAverageWait(records);
    result.busiestWindowArrivals = BusiestWindowArrivals(records);
    return result;
}

}  // namespace elevator
