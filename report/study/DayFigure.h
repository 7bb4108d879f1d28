#pragma once

#include <cstddef>

namespace elevator {

// The figures a day gives one number each of, which the study averages over the days.
enum class DayFigure : std::size_t {
    Trips,
    AverageWait,
    Percentile95Wait,
    LongestWait,
    WorstWindowWait,
    AverageRide,
    AverageTimeToDestination,
    BusiestWindowDeliveries,
    // When the last employee reached its floor.
    RushCleared,
    // People still waiting or riding when the day ended.
    LeftInSystem,
};

constexpr std::size_t DayFigureCount = 10;

// How a figure is averaged over the days: over those that had it (a day without trips has no
// wait), or only if every day had it (a rush that did not clear on one day did not clear).
enum class OverDays { ThoseThatHaveIt, EveryDayOrNone };

constexpr OverDays AveragingOf(DayFigure figure) {
    return figure == DayFigure::RushCleared ? OverDays::EveryDayOrNone : OverDays::ThoseThatHaveIt;
}

}  // namespace elevator
