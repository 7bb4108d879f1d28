#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/Scenario.h"
#include "report/study/DaySeries.h"
#include "sim/DayResult.h"
#include "statistics/TripStatistics.h"

namespace elevator {

// The figures of one whole day, taken from what the day gave.
struct DayFigures {
    // The waits of the finished trips are counted in bins this wide; the last bin also holds
    // every longer wait (no wait within one day reaches it).
    static constexpr int WaitBinSeconds = 10;
    static constexpr std::size_t WaitBins = 3700;

    static DayFigures Of(const DayResult& day, const Scenario& scenario);

    TripStatistics trips;
    // When the last employee reached its floor; none if someone of the rush never did.
    std::optional<SimTime> rushCleared;
    // People still waiting on a floor or riding a car when the day ended.
    std::size_t leftInSystem = 0;
    // Everyone who came into the building.
    std::size_t people = 0;
    DaySeries series;
    // How many finished trips waited 0 to 9 s, 10 to 19 s, ...
    std::vector<std::uint32_t> waitCounts;
};

}  // namespace elevator
