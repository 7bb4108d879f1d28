#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/Scenario.h"
#include "report/study/DayFigure.h"
#include "report/study/DaySeries.h"
#include "sim/DayResult.h"

namespace elevator {

// The figures of one whole day, taken from what the day gave.
struct DayFigures {
    using Values = std::array<std::optional<double>, DayFigureCount>;

    static DayFigures Of(const DayResult& day, const Scenario& scenario);

    std::optional<double>& operator[](DayFigure figure) {
        return values[static_cast<std::size_t>(figure)];
    }
    const std::optional<double>& operator[](DayFigure figure) const {
        return values[static_cast<std::size_t>(figure)];
    }

    // Each figure of the day, none where the day has none (no wait without a trip).
    Values values{};
    // Everyone who came into the building.
    std::size_t people = 0;
    DaySeries series;
    // The wait of every finished trip, in the order the riders stepped out.
    std::vector<double> waits;
};

}  // namespace elevator
