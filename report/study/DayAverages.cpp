#include "report/study/DayAverages.h"

#include <cmath>

#include "statistics/StudentT.h"

namespace elevator {

void DayAverages::Figure::Add(double value) {
    sum += value;
    ++count;
    const double deviation = value - runningMean;
    runningMean += deviation / count;
    squaredDeviations += deviation * (value - runningMean);
}

std::optional<double> DayAverages::Figure::Mean() const {
    return count == 0 ? std::nullopt : std::optional<double>(sum / count);
}

std::optional<double> DayAverages::Figure::HalfWidth95() const {
    if (count < 2) {
        return std::nullopt;
    }
    return StudentT::HalfWidth95(count, std::sqrt(squaredDeviations / (count - 1)));
}

DayAverages::DayAverages(std::int64_t cars, const Scenario& scenario)
    : carCount(cars),
      employeeCount(scenario.employees),
      windows(scenario.dayStart, scenario.dayEnd),
      series(windows.Count()),
      waitCounts(DayFigures::WaitBins, 0) {}

void DayAverages::Add(const DayFigures& day) {
    ++days;
    const TripStatistics& trip = day.trips;
    trips += static_cast<double>(trip.trips);
    if (trip.trips > 0) {
        averageWait.Add(trip.averageWait);
        percentile95Wait.Add(trip.percentile95Wait);
        longestWait.Add(trip.longestWait);
        worstWindow.Add(trip.worstWindowAverageWait);
        averageRide.Add(trip.averageRide);
        toDestination.Add(trip.averageTimeToDestination);
    }
    busiestWindowArrivals += static_cast<double>(trip.busiestWindowArrivals);
    if (day.rushCleared) {
        rushClearedSum += *day.rushCleared;
    } else {
        rushAlwaysCleared = false;
    }
    leftInSystem += static_cast<double>(day.leftInSystem);
    series.Add(day.series);
    for (std::size_t bin = 0; bin < day.waitCounts.size() && bin < waitCounts.size(); ++bin) {
        waitCounts[bin] += day.waitCounts[bin];
    }
}

std::vector<StudyRow::Window> DayAverages::Windows() const {
    std::vector<StudyRow::Window> rowWindows(windows.Count());
    for (std::size_t window = 0; window < rowWindows.size(); ++window) {
        StudyRow::Window& figures = rowWindows[window];
        figures.start = windows.Start(window);
        figures.end = windows.Start(window + 1);
        if (days == 0) {
            continue;
        }
        figures.arrivals = series.arrivals[window] / days;
        figures.delivered = series.delivered[window] / days;
        figures.longestGroundQueue = series.longestGroundQueue[window] / days;
        if (series.requested[window] > 0) {
            figures.averageWait = series.waitSum[window] / series.requested[window];
            figures.averageTimeToDestination =
                series.toDestinationSum[window] / series.requested[window];
        }
    }
    return rowWindows;
}

StudyRow DayAverages::Row() const {
    StudyRow row;
    row.cars = carCount;
    row.days = days;
    row.employees = employeeCount;
    if (days > 0) {
        row.trips = trips / days;
        row.busiestWindowArrivals = busiestWindowArrivals / days;
        row.leftInSystem = leftInSystem / days;
        if (rushAlwaysCleared) {
            row.rushCleared = rushClearedSum / days;
        }
    }
    row.averageWait = averageWait.Mean();
    row.averageWaitSpread = averageWait.HalfWidth95();
    row.percentile95Wait = percentile95Wait.Mean();
    row.percentile95WaitSpread = percentile95Wait.HalfWidth95();
    row.longestWait = longestWait.Mean();
    row.worstWindowAverageWait = worstWindow.Mean();
    row.averageRide = averageRide.Mean();
    row.averageTimeToDestination = toDestination.Mean();
    row.averageTimeToDestinationSpread = toDestination.HalfWidth95();
    row.windows = Windows();
    row.waitCounts = waitCounts;
    return row;
}

}  // namespace elevator
