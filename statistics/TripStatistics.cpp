/*
 * Reduces one day's finished trips to averages, extremes, a percentile and the worst window.
 * Compute first lets WindowWaits scan the requests to size its windows, then goes through the
 * trips once, adding each to the totals and to its window. The percentile and the highest window
 * average are taken after that pass, as both need all the trips.
 */
#include "statistics/TripStatistics.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace elevator {

double TripStatistics::WaitOf(const TripRecord& trip) {
    // Widened before subtracting, so the difference is not rounded to single precision.
    return static_cast<double>(trip.boardTime) - trip.requestTime;
}

double TripStatistics::TimeToDestinationOf(const TripRecord& trip) {
    return static_cast<double>(trip.arrivalTime) - trip.requestTime;
}

namespace {

// Nearest rank: the wait at rank ceil(0.95 n) of the ascending waits.
double Percentile95(std::vector<double>& waits) {
    // A whole-number ceiling: 30 waits give rank 29. There must be at least one wait, since rank 0
    // has no place before it.
    const std::size_t rank = (95 * waits.size() + 99) / 100;
    const auto at = waits.begin() + static_cast<std::ptrdiff_t>(rank - 1);
    // Puts only this rank in its sorted place, which is cheaper than a full sort but reorders the
    // caller's waits.
    std::nth_element(waits.begin(), at, waits.end());
    return *at;
}

// The waits summed and counted per clock-aligned window of the trips' requests, over the
// windows the trips of one day span.
class WindowWaits {
  public:
    explicit WindowWaits(std::span<const TripRecord> records) {
        if (records.empty()) {
            return;
        }
        // A later time is never in an earlier window: the first and last windows are those of
        // the earliest and the latest request.
        SimTime earliest = records.front().requestTime;
        SimTime latest = earliest;
        for (const TripRecord& trip : records) {
            earliest = std::min(earliest, trip.requestTime);
            latest = std::max(latest, trip.requestTime);
        }
        // Requests at 27010 s and 27650 s fall in windows 90 and 92, so three windows are made,
        // the middle one perhaps empty.
        first = DayWindows::FromMidnight(earliest);
        const std::int64_t last = DayWindows::FromMidnight(latest);
        sums.assign(static_cast<std::size_t>(last - first + 1), 0.0);
        counts.assign(sums.size(), 0);
    }

    void Add(SimTime requestTime, double wait) {
        // Nothing checks the index: the request must be one of those the constructor scanned.
        const auto window = static_cast<std::size_t>(DayWindows::FromMidnight(requestTime) - first);
        sums[window] += wait;
        ++counts[window];
    }

    double HighestAverage() const {
        double highest = 0.0;
        for (std::size_t window = 0; window < sums.size(); ++window) {
            // A window without requests has no average, and dividing by its count would give 0 /
            // 0.
            if (counts[window] > 0) {
                highest = std::max(highest, sums[window] / static_cast<double>(counts[window]));
            }
        }
        return highest;
    }

  private:
    std::int64_t first = 0;
    std::vector<double> sums;
    std::vector<std::size_t> counts;
};

}  // namespace

TripStatistics TripStatistics::Compute(std::span<const TripRecord> records) {
    TripStatistics result;
    result.trips = records.size();
    // Leaves the figures at zero, as the averages below would divide by zero.
    if (records.empty()) {
        return result;
    }
    std::vector<double> waits;
    waits.reserve(records.size());
    // Each window's waits are summed in the trips' order.
    WindowWaits requested(records);
    double waitSum = 0.0;
    double rideSum = 0.0;
    double toDestinationSum = 0.0;
    std::size_t longWaits = 0;
    for (const TripRecord& trip : records) {
        const double wait = WaitOf(trip);
        const double ride = static_cast<double>(trip.arrivalTime) - trip.boardTime;
        const double toDestination = TimeToDestinationOf(trip);
        waits.push_back(wait);
        requested.Add(trip.requestTime, wait);
        waitSum += wait;
        rideSum += ride;
        toDestinationSum += toDestination;
        // A wait of exactly LongWait is not counted as long.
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
    result.percentile95Wait = Percentile95(waits);
    result.worstWindowAverageWait = requested.HighestAverage();
    return result;
}

}  // namespace elevator
