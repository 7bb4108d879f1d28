#include "report/study/DayFigures.h"

#include <algorithm>

#include "statistics/DayWindows.h"
#include "statistics/TripStatistics.h"

namespace elevator {

namespace {

// An employee rides once: the rush has cleared when every employee's ride has ended at its
// floor, at the last of those rides.
std::optional<SimTime> RushClearedAt(const DayResult& day) {
    std::size_t arrived = 0;
    SimTime lastArrival = 0.0F;
    for (std::size_t trip = 0; trip < day.trips.size(); ++trip) {
        const DayResult::Person& rider = day.people[static_cast<std::size_t>(day.riders[trip] - 1)];
        if (rider.employee && day.trips[trip].arrivalFloor == rider.destination) {
            ++arrived;
            lastArrival = std::max(lastArrival, day.trips[trip].arrivalTime);
        }
    }
    const auto employees = static_cast<std::size_t>(
        std::count_if(day.people.begin(), day.people.end(),
                      [](const DayResult::Person& person) { return person.employee; }));
    return arrived == employees ? std::optional<SimTime>(lastArrival) : std::nullopt;
}

void CountTrips(const DayResult& day, const DayWindows& windows, DayFigures& figures) {
    figures.waitCounts.assign(DayFigures::WaitBins, 0);
    DaySeries& series = figures.series;
    for (const TripRecord& trip : day.trips) {
        const double wait = TripStatistics::WaitOf(trip);
        const std::size_t requested = windows.Of(trip.requestTime);
        ++series.requested[requested];
        series.waitSum[requested] += wait;
        series.toDestinationSum[requested] += TripStatistics::TimeToDestinationOf(trip);
        ++series.delivered[windows.Of(trip.arrivalTime)];
        const auto bin = static_cast<std::size_t>(std::max(wait, 0.0) / DayFigures::WaitBinSeconds);
        ++figures.waitCounts[std::min(bin, DayFigures::WaitBins - 1)];
    }
}

}  // namespace

DayFigures DayFigures::Of(const DayResult& day, const Scenario& scenario) {
    const DayWindows windows(scenario.dayStart, scenario.dayEnd);
    DayFigures figures;
    const TripStatistics trips = TripStatistics::Compute(day.trips);
    figures[DayFigure::Trips] = static_cast<double>(trips.trips);
    if (trips.trips > 0) {
        figures[DayFigure::AverageWait] = trips.averageWait;
        figures[DayFigure::Percentile95Wait] = trips.percentile95Wait;
        figures[DayFigure::LongestWait] = trips.longestWait;
        figures[DayFigure::WorstWindowWait] = trips.worstWindowAverageWait;
        figures[DayFigure::AverageRide] = trips.averageRide;
        figures[DayFigure::AverageTimeToDestination] = trips.averageTimeToDestination;
    }
    figures[DayFigure::BusiestWindowDeliveries] =
        static_cast<double>(trips.busiestWindowDeliveries);
    if (const auto cleared = RushClearedAt(day)) {
        figures[DayFigure::RushCleared] = *cleared;
    }
    figures[DayFigure::LeftInSystem] = static_cast<double>(day.stillWaiting + day.stillRiding);
    figures.people = day.people.size();
    figures.series = DaySeries(windows.Count());
    // Everyone counts in the window of the moment they came in.
    for (const DayResult::Person& person : day.people) {
        ++figures.series.arrivals[windows.Of(person.entered)];
    }
    for (std::size_t window = 0; window < day.longestGroundQueue.size(); ++window) {
        figures.series.longestGroundQueue[window] = day.longestGroundQueue[window];
    }
    CountTrips(day, windows, figures);
    return figures;
}

}  // namespace elevator
