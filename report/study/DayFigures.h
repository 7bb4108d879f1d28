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
    // The waits of the finished trips are counted in bins this wide; the last bin also holds
    // every longer wait (no wait within one day reaches it).
    static constexpr int WaitBinSeconds = 10;
    static constexpr std::size_t WaitBins = 3700;

    static DayFigures Of(const DayResult& day, const Scenario& scenario);

    std::optional<double>& operator[](DayFigure figure) {
        return values[static_cast<std::size_t>(figure)];
    }
    const std::optional<double>& operator[](DayFigure figure) const {
        return values[static_cast<std::size_t>(figure)];
    }

    // Each figure of the day, none where the day has none (no wait without a trip).
    std::array<std::optional<double>, DayFigureCount> values{};
    // Everyone who came into the building.
    std::size_t people = 0;
    DaySeries series;
    // How many finished trips waited 0 to 9 s, 10 to 19 s, ...
    std::vector<std::uint32_t> waitCounts;
};

}  // namespace elevator
