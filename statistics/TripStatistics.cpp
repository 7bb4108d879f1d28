#include "statistics/TripStatistics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace elevator {

std::int64_t TripStatistics::WindowOf(SimTime time) {
    return static_cast<std::int64_t>(std::floor(time / WindowLength));
}

double TripStatistics::WaitOf(const TripRecord& trip) {
    return static_cast<double>(trip.boardTime) - trip.requestTime;
}

double TripStatistics::TimeToDestinationOf(const TripRecord& trip) {
    return static_cast<double>(trip.arrivalTime) - trip.requestTime;
}

namespace {

using Trips = TripStatistics;

// Nearest rank: the wait at rank ceil(0.95 n) of the ascending waits.
double Percentile95(std::vector<double> waits) {
    std::sort(waits.begin(), waits.end());
    const std::size_t rank = (95 * waits.size() + 99) / 100;
    return waits[rank - 1];
}

// The trips in the order of the window of `time`, in their own order within a window.
template <typename Time>
std::vector<const TripRecord*> ByWindow(std::span<const TripRecord> records, Time time) {
    std::vector<const TripRecord*> ordered;
    ordered.reserve(records.size());
    for (const TripRecord& trip : records) {
        ordered.push_back(&trip);
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [time](const TripRecord* a, const TripRecord* b) {
                         return Trips::WindowOf(time(*a)) < Trips::WindowOf(time(*b));
                     });
    return ordered;
}

// The highest average wait of the trips requested in one window, each window's waits summed
// in the trips' order.
double WorstWindowAverageWait(std::span<const TripRecord> records) {
    const auto ordered = ByWindow(records, [](const TripRecord& trip) { return trip.requestTime; });
    double worst = 0.0;
    for (std::size_t first = 0; first < ordered.size();) {
        const std::int64_t window = Trips::WindowOf(ordered[first]->requestTime);
        double waitSum = 0.0;
        std::size_t last = first;
        for (; last < ordered.size() && Trips::WindowOf(ordered[last]->requestTime) == window;
             ++last) {
            waitSum += Trips::WaitOf(*ordered[last]);
        }
        worst = std::max(worst, waitSum / static_cast<double>(last - first));
        first = last;
    }
    return worst;
}

std::size_t BusiestWindowDeliveries(std::span<const TripRecord> records) {
    const auto ordered = ByWindow(records, [](const TripRecord& trip) { return trip.arrivalTime; });
    std::size_t busiest = 0;
    for (std::size_t first = 0; first < ordered.size();) {
        const std::int64_t window = Trips::WindowOf(ordered[first]->arrivalTime);
        std::size_t last = first;
        while (last < ordered.size() && Trips::WindowOf(ordered[last]->arrivalTime) == window) {
            ++last;
        }
        busiest = std::max(busiest, last - first);
        first = last;
    }
    return busiest;
}

}  // namespace

TripStatistics TripStatistics::Compute(std::span<const TripRecord> records) {
    TripStatistics result;
    result.trips = records.size();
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
        const double toDestination = TimeToDestinationOf(trip);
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
    result.busiestWindowDeliveries = BusiestWindowDeliveries(records);
    return result;
}

}  // namespace elevator
