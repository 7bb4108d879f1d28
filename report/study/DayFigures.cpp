#include "report/study/DayFigures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <ranges>

#include "statistics/DayWindows.h"
#include "statistics/TripStatistics.h"

namespace elevator {

namespace {

constexpr double FiveMinutes = 300.0;
constexpr std::size_t MinutesInFive = 5;

const DayResult::Person& RiderOf(const DayResult& day, std::size_t trip) {
    return day.people[static_cast<std::size_t>(day.riders[trip] - 1)];
}

// An employee rides once: the rush has cleared when every employee's ride has ended at its
// floor, at the last of those rides. None without employees, or while one has not arrived.
std::optional<SimTime> RushClearedAt(const DayResult& day, std::size_t employees) {
    std::size_t arrived = 0;
    SimTime lastArrival = 0.0F;
    for (std::size_t trip = 0; trip < day.trips.size(); ++trip) {
        const DayResult::Person& rider = RiderOf(day, trip);
        if (rider.employee && day.trips[trip].arrivalFloor == rider.destination) {
            ++arrived;
            lastArrival = std::max(lastArrival, day.trips[trip].arrivalTime);
        }
    }
    if (employees == 0 || arrived < employees) {
        return std::nullopt;
    }
    return lastArrival;
}

// The most of `times` in five minutes running from the start of a whole minute.
template <typename Times>
double BusiestFiveMinutes(const Times& times) {
    // A window that begins in a minute nobody came in holds no more than the one that begins
    // with the next minute somebody did, so every minute of the day may begin one.
    const auto minuteOf = [](SimTime time) {
        return static_cast<std::int64_t>(std::floor(time / 60.0));
    };
    if (std::ranges::empty(times)) {
        return 0.0;
    }
    const auto [first, last] = std::ranges::minmax(times | std::views::transform(minuteOf));
    std::vector<std::size_t> perMinute(static_cast<std::size_t>(last - first) + 1, 0);
    for (const SimTime time : times) {
        ++perMinute[static_cast<std::size_t>(minuteOf(time) - first)];
    }
    std::size_t busiest = 0;
    std::size_t within = 0;
    for (std::size_t minute = 0; minute < perMinute.size(); ++minute) {
        within += perMinute[minute];
        if (minute >= MinutesInFive) {
            within -= perMinute[minute - MinutesInFive];
        }
        busiest = std::max(busiest, within);
    }
    return static_cast<double>(busiest);
}

// People carried per five minutes by all the cars, from the round trips in which a car left the
// ground floor full, came back and left full again while a queue stood there all the time.
std::optional<double> SustainedFiveMinutes(const DayResult& day, const Scenario& scenario) {
    const auto full = static_cast<std::size_t>(std::max<std::int64_t>(scenario.carCapacity, 1));
    std::map<std::int64_t, const DayResult::Departure*> lastFullOf;
    double carried = 0.0;
    double seconds = 0.0;
    for (const DayResult::Departure& departure : day.groundDepartures) {
        const DayResult::Departure*& last = lastFullOf[departure.car];
        if (departure.riders < full) {
            last = nullptr;
            continue;
        }
        if (last != nullptr && departure.groundFloorLastEmpty < last->time) {
            carried += static_cast<double>(last->riders);
            seconds += static_cast<double>(departure.time) - last->time;
        }
        last = &departure;
    }
    if (seconds <= 0.0) {
        return std::nullopt;
    }
    return static_cast<double>(scenario.cars) * FiveMinutes * carried / seconds;
}

// The people a car took from the ground floor on average, of the cars that left it in the rush.
std::optional<double> RushCarLoad(const DayResult& day, const Scenario& scenario) {
    double riders = 0.0;
    std::size_t departures = 0;
    for (const DayResult::Departure& departure : day.groundDepartures) {
        if (departure.time >= scenario.rushStart && departure.time <= scenario.RushEnd()) {
            riders += static_cast<double>(departure.riders);
            ++departures;
        }
    }
    if (departures == 0) {
        return std::nullopt;
    }
    return riders / static_cast<double>(departures);
}

void CountTrips(const DayResult& day, const DayWindows& windows, DayFigures& figures) {
    DaySeries& series = figures.series;
    figures.waits.reserve(day.trips.size());
    for (const TripRecord& trip : day.trips) {
        const double wait = TripStatistics::WaitOf(trip);
        const std::size_t requested = windows.Of(trip.requestTime);
        ++series.requested[requested];
        series[WindowFigure::AverageWait][requested] += wait;
        series[WindowFigure::AverageTimeToDestination][requested] +=
            TripStatistics::TimeToDestinationOf(trip);
        ++series[WindowFigure::Delivered][windows.Of(trip.arrivalTime)];
        figures.waits.push_back(wait);
    }
}

void TakeTripFigures(const DayResult& day, DayFigures& figures) {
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
    std::vector<TripRecord> rush;
    rush.reserve(day.trips.size());
    for (std::size_t trip = 0; trip < day.trips.size(); ++trip) {
        if (RiderOf(day, trip).employee || RiderOf(day, trip).passenger) {
            rush.push_back(day.trips[trip]);
        }
    }
    if (!rush.empty()) {
        // In a period of traffic every trip is a passenger's: the same trips give the same
        // figures.
        const TripStatistics employees =
            rush.size() == day.trips.size() ? trips : TripStatistics::Compute(rush);
        figures[DayFigure::RushAverageWait] = employees.averageWait;
        figures[DayFigure::RushAverageTimeToDestination] = employees.averageTimeToDestination;
        figures[DayFigure::RushWaitsOverAMinutePercent] = employees.percentWaitsOverLongWait;
    }
}

}  // namespace

DayFigures DayFigures::Of(const DayResult& day, const Scenario& scenario) {
    const DayWindows windows(scenario.dayStart, scenario.dayEnd);
    DayFigures figures;
    TakeTripFigures(day, figures);
    const auto employees = static_cast<std::size_t>(
        std::count_if(day.people.begin(), day.people.end(),
                      [](const DayResult::Person& person) { return person.employee; }));
    figures[DayFigure::EmployeesCame] = static_cast<double>(employees);
    const auto cleared = RushClearedAt(day, employees);
    if (cleared) {
        figures[DayFigure::RushCleared] = *cleared;
    }
    if (employees > 0) {
        // Five minutes after the last minute of arrivals, or after the last employee came where
        // a steady rush's random stream ran past the minutes its rate takes.
        SimTime lastCame = scenario.RushEnd();
        for (const DayResult::Person& person : day.people) {
            if (person.employee) {
                lastCame = std::max(lastCame, person.entered);
            }
        }
        const double deadline = static_cast<double>(lastCame) + FiveMinutes;
        figures[DayFigure::RushClearedInTime] = cleared && *cleared <= deadline ? 1.0 : 0.0;
    }
    figures[DayFigure::LeftInSystem] = static_cast<double>(day.stillWaiting + day.stillRiding);
    const auto needingARide = static_cast<std::size_t>(std::count_if(
        day.people.begin(), day.people.end(),
        [](const DayResult::Person& person) { return person.destination != person.origin; }));
    if (needingARide > 0) {
        figures[DayFigure::ServedPercent] =
            100.0 * static_cast<double>(day.trips.size()) / static_cast<double>(needingARide);
    }
    figures[DayFigure::BusiestFiveMinutesArrivals] =
        BusiestFiveMinutes(day.people | std::views::transform(&DayResult::Person::entered));
    if (scenario.period) {
        figures[DayFigure::BusiestFiveMinutesDeliveries] =
            BusiestFiveMinutes(day.trips | std::views::transform(&TripRecord::arrivalTime));
    } else {
        // A period of traffic has no up-peak whose round trips and car loads these measure.
        figures[DayFigure::SustainedFiveMinutes] = SustainedFiveMinutes(day, scenario);
        figures[DayFigure::RushCarLoad] = RushCarLoad(day, scenario);
    }
    figures.people = day.people.size();
    figures.series = DaySeries(windows.Count());
    // Everyone counts in the window of the moment they came in.
    for (const DayResult::Person& person : day.people) {
        ++figures.series[WindowFigure::Arrivals][windows.Of(person.entered)];
    }
    for (std::size_t window = 0; window < day.longestGroundQueue.size(); ++window) {
        figures.series[WindowFigure::LongestGroundQueue][window] = day.longestGroundQueue[window];
    }
    CountTrips(day, windows, figures);
    return figures;
}

}  // namespace elevator
