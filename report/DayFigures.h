#pragma once

#include <cstddef>
#include <optional>

#include "common/SimTypes.h"
#include "sim/TripStatistics.h"

namespace elevator {

// What one whole day gave, run on a virtual clock with no screen and no files.
struct DayFigures {
    TripStatistics trips;
    // When the last employee reached its floor; none if someone of the rush never did.
    std::optional<SimTime> rushCleared;
    // People still waiting on a floor or riding a car when the day ended.
    std::size_t leftInSystem = 0;
    // Everyone who came into the building.
    std::size_t people = 0;
};

}  // namespace elevator
