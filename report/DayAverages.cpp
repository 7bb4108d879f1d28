/*
 * Gathers the figures of one car count's days and turns them into a row of averages. Add keeps
 * running sums, and Row divides them without changing them, so it can be asked between days and
 * more days added after.
 */
#include "report/DayAverages.h"

namespace elevator {

void DayAverages::Mean::Add(double value) {
    sum += value;
    ++count;
}

std::optional<double> DayAverages::Mean::Get() const {
    return count == 0 ? std::nullopt : std::optional<double>(sum / count);
}

DayAverages::DayAverages(std::int64_t cars) : carCount(cars) {}

void DayAverages::Add(const DayFigures& day) {
    ++days;
    const TripStatistics& trip = day.trips;
    trips += static_cast<double>(trip.trips);
    // A day without trips counts in the number of days but not in these means: trips of 100 and 0
    // average 50, while the first day's wait stands alone.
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
}

StudyRow DayAverages::Row() const {
    StudyRow row;
    row.cars = carCount;
    row.days = days;
    // rushAlwaysCleared starts out true, so without this test an empty set of days would divide 0
    // by 0.
    if (days > 0) {
        row.trips = trips / days;
        row.busiestWindowArrivals = busiestWindowArrivals / days;
        row.leftInSystem = leftInSystem / days;
        if (rushAlwaysCleared) {
            row.rushCleared = rushClearedSum / days;
        }
    }
    row.averageWait = averageWait.Get();
    row.percentile95Wait = percentile95Wait.Get();
    row.longestWait = longestWait.Get();
    row.worstWindowAverageWait = worstWindow.Get();
    row.averageRide = averageRide.Get();
    row.averageTimeToDestination = toDestination.Get();
    return row;
}

}  // namespace elevator
