#pragma once

#include <cstddef>

namespace elevator {

// The figures a day gives one number each of, which the study averages over the days.
enum class DayFigure : std::size_t {
    // Of everyone who rode.
    Trips,
    AverageWait,
    Percentile95Wait,
    LongestWait,
    WorstWindowWait,
    AverageRide,
    AverageTimeToDestination,
    // Of the rides the day is judged on: the employees', the morning up-peak, or in a period of
    // traffic its passengers'.
    RushAverageWait,
    RushAverageTimeToDestination,
    RushWaitsOverAMinutePercent,
    // When the last employee reached its floor; none without employees.
    RushCleared,
    // 1 if the rush cleared by its deadline (five minutes after the last minute of arrivals, or
    // after the last employee came where a steady rush ran later), 0 if not: averaged, the share
    // of the days on which it did.
    RushClearedInTime,
    // People still waiting or riding when the day ended, and the share of those who needed a
    // ride that had one.
    LeftInSystem,
    ServedPercent,
    // The employees who came (the schedule may drop some of those asked for).
    EmployeesCame,
    // The most people who came in five minutes running from a whole minute.
    BusiestFiveMinutesArrivals,
    // The people the cars carried per five minutes while a queue stood on the ground floor,
    // from the round trips of cars that left it full; none if no car did so twice in a row.
    SustainedFiveMinutes,
    // The people a car took from the ground floor, on average over the cars that left it from
    // the start of the rush to the end of its minutes of arrivals; none if none left.
    RushCarLoad,
    // In a period of traffic, the most of its passengers delivered in five minutes running from
    // a whole minute: the handling it achieved.
    BusiestFiveMinutesDeliveries,
    // Not a figure: how many there are.
    Count,
};

constexpr std::size_t DayFigureCount = static_cast<std::size_t>(DayFigure::Count);

// How a figure is averaged over the days: over those that had it (a day without trips has no
// wait), or only if every day had it (a rush that did not clear on one day did not clear).
enum class OverDays { ThoseThatHaveIt, EveryDayOrNone };

constexpr OverDays AveragingOf(DayFigure figure) {
    return figure == DayFigure::RushCleared ? OverDays::EveryDayOrNone : OverDays::ThoseThatHaveIt;
}

}  // namespace elevator
