#include "report/study/DayFigures.h"

#include <algorithm>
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

// The most of `times` in five minutes running from the start of a whole minute.
template <typename Times>
double BusiestFiveMinutes(const Times& times) {
    // A window that begins in a minute nobody came in holds no more than the one that begins
    // with the next minute somebody did, so every minute of the day may begin one.
    const auto minuteOf = [](SimTime time) { return DayWindows::WholeFromMidnight(time, 60.0); };
    if (std::ranges::empty(times)) {
        return 0.0;
    }
    // A later time is never in an earlier minute.
    const auto [earliest, latest] = std::ranges::minmax(times);
    const std::int64_t first = minuteOf(earliest);
    const std::int64_t last = minuteOf(latest);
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
    // Cars are numbered from 1.
    std::vector<const DayResult::Departure*> lastFullOf(
        static_cast<std::size_t>(std::max<std::int64_t>(scenario.cars, 0)) + 1, nullptr);
    double carried = 0.0;
    double seconds = 0.0;
    for (const DayResult::Departure& departure : day.groundDepartures) {
        const DayResult::Departure*& last = lastFullOf.at(static_cast<std::size_t>(departure.car));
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

// What the trips of the rush (or of a period) give, summed in the order the riders stepped out,
// as TripStatistics sums a day's trips, and the employees who arrived at their floors.
struct RushTrips {
    std::size_t trips = 0;
    double waitSum = 0.0;
    double toDestinationSum = 0.0;
    std::size_t longWaits = 0;
    std::size_t employeesArrived = 0;
    SimTime lastEmployeeArrival = 0.0F;
};

// Every trip once: its window's series, its wait, and what it adds to the rush's figures.
RushTrips CountTrips(const DayResult& day, const DayWindows& windows, DayFigures& figures) {
    DaySeries& series = figures.series;
    figures.waits.reserve(day.trips.size());
    RushTrips rush;
    for (std::size_t index = 0; index < day.trips.size(); ++index) {
        const TripRecord& trip = day.trips[index];
        const double wait = TripStatistics::WaitOf(trip);
        const double toDestination = TripStatistics::TimeToDestinationOf(trip);
        const std::size_t requested = windows.Of(trip.requestTime);
        ++series.requested[requested];
        series[WindowFigure::AverageWait][requested] += wait;
        series[WindowFigure::AverageTimeToDestination][requested] += toDestination;
        ++series[WindowFigure::Delivered][windows.Of(trip.arrivalTime)];
        figures.waits.push_back(wait);
        const DayResult::Person& rider = RiderOf(day, index);
        if (rider.employee || rider.passenger) {
            ++rush.trips;
            rush.waitSum += wait;
            rush.toDestinationSum += toDestination;
            rush.longWaits += wait > TripStatistics::LongWait ? 1 : 0;
        }
        // An employee rides once: the rush has cleared when every employee's ride has ended at
        // its floor, at the last of those rides.
        if (rider.employee && trip.arrivalFloor == rider.destination) {
            ++rush.employeesArrived;
            rush.lastEmployeeArrival = std::max(rush.lastEmployeeArrival, trip.arrivalTime);
        }
    }
    return rush;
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
}

// Who came: the employees, those who needed a ride, and when the last employee came (from the
// end of the rush's minutes on, where a steady rush's random stream ran past them).
struct PeopleCounts {
    std::size_t employees = 0;
    std::size_t needingARide = 0;
    SimTime lastEmployeeCame = 0.0F;
};

// Everyone once: what PeopleCounts counts, and each in the series' window they came in.
PeopleCounts CountPeople(const DayResult& day, const DayWindows& windows, SimTime rushEnd,
                         DaySeries& series) {
    PeopleCounts people;
    people.lastEmployeeCame = rushEnd;
    for (const DayResult::Person& person : day.people) {
        if (person.employee) {
            ++people.employees;
            people.lastEmployeeCame = std::max(people.lastEmployeeCame, person.entered);
        }
        if (person.destination != person.origin) {
            ++people.needingARide;
        }
        ++series[WindowFigure::Arrivals][windows.Of(person.entered)];
    }
    return people;
}

void TakeRushFigures(const RushTrips& rush, const PeopleCounts& people, DayFigures& figures) {
    const std::size_t employees = people.employees;
    if (rush.trips > 0) {
        const auto count = static_cast<double>(rush.trips);
        figures[DayFigure::RushAverageWait] = rush.waitSum / count;
        figures[DayFigure::RushAverageTimeToDestination] = rush.toDestinationSum / count;
        figures[DayFigure::RushWaitsOverAMinutePercent] =
            100.0 * static_cast<double>(rush.longWaits) / count;
    }
    // None without employees, or while one has not arrived.
    const bool cleared = employees > 0 && rush.employeesArrived >= employees;
    if (cleared) {
        figures[DayFigure::RushCleared] = rush.lastEmployeeArrival;
    }
    if (employees > 0) {
        // Five minutes after the last minute of arrivals, or after the last employee came where
        // a steady rush's random stream ran past the minutes its rate takes.
        const double deadline = static_cast<double>(people.lastEmployeeCame) + FiveMinutes;
        figures[DayFigure::RushClearedInTime] =
            cleared && rush.lastEmployeeArrival <= deadline ? 1.0 : 0.0;
    }
}

}  // namespace

DayFigures DayFigures::Of(const DayResult& day, const Scenario& scenario) {
    const DayWindows windows(scenario.dayStart, scenario.dayEnd);
    DayFigures figures;
    TakeTripFigures(day, figures);
    figures.series = DaySeries(windows.Count());
    const PeopleCounts people = CountPeople(day, windows, scenario.RushEnd(), figures.series);
    figures[DayFigure::EmployeesCame] = static_cast<double>(people.employees);
    figures[DayFigure::LeftInSystem] = static_cast<double>(day.stillWaiting + day.stillRiding);
    if (people.needingARide > 0) {
        figures[DayFigure::ServedPercent] = 100.0 * static_cast<double>(day.trips.size()) /
                                            static_cast<double>(people.needingARide);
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
    for (std::size_t window = 0; window < day.longestGroundQueue.size(); ++window) {
        figures.series[WindowFigure::LongestGroundQueue][window] = day.longestGroundQueue[window];
    }
    TakeRushFigures(CountTrips(day, windows, figures), people, figures);
    return figures;
}

}  // namespace elevator
