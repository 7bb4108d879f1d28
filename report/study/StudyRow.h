#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/Scenario.h"
#include "report/study/DayFigure.h"

namespace elevator {

// One car count's figures, averaged over its days.
struct StudyRow {
    // A figure's average over the days that had it (see AveragingOf), none if none did, and
    // the half-width of its 95 % confidence interval over those days (Student's t), none for
    // fewer than two.
    struct Averaged {
        std::optional<double> mean;
        std::optional<double> halfWidth95;
    };

    // One five-minute window of the day.
    struct Window {
        // When the window begins and ends, in seconds since midnight.
        double start = 0.0;
        double end = 0.0;
        // People who came in, and trips that ended, per day.
        double arrivals = 0.0;
        double delivered = 0.0;
        // Of all the days' trips requested in the window; none if there was none.
        std::optional<double> averageWait;
        std::optional<double> averageTimeToDestination;
        // The most people waiting on the ground floor in the window, per day.
        double longestGroundQueue = 0.0;
    };

    const Averaged& operator[](DayFigure figure) const {
        return averages[static_cast<std::size_t>(figure)];
    }
    Averaged& operator[](DayFigure figure) { return averages[static_cast<std::size_t>(figure)]; }

    std::int64_t cars = 0;
    int days = 0;
    std::int64_t employees = DefaultScenario().employees;
    std::array<Averaged, DayFigureCount> averages{};
    // From the start of the day to its end.
    std::vector<Window> windows;
    // How many trips of all the days waited 0 to 9 s, 10 to 19 s, ...
    std::vector<std::uint64_t> waitCounts;
};

}  // namespace elevator
