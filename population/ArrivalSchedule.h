#pragma once

#include <cstdint>
#include <vector>

#include "common/Scenario.h"
#include "population/MersenneTwister.h"

namespace elevator {

// The day's arrivals as its random engine draws them, once, before the day begins: how many
// employees come in each minute of a peaked rush, or each who comes at a time of their own (an
// employee of a steady rush, a passenger of a period of traffic); and the engine as the draws
// left it. A day given a schedule runs as if it had drawn it itself, so
// one schedule serves every day of the same seed and arrivals, whatever its cars.
struct ArrivalSchedule {
    // One who comes at a time of their own. An employee of a steady rush is given a floor when
    // they come, so theirs is left at the ground floor here; a period's passenger has both.
    struct Appearance {
        SimTime time = 0.0F;
        FloorNumber origin = GroundFloorNumber;
        FloorNumber destination = GroundFloorNumber;

        friend bool operator==(const Appearance&, const Appearance&) = default;
    };

    // Seeds a fresh engine with `seed` (a period's with a seed of its own, made from `seed` and
    // its name) and draws the arrivals of `scenario`.
    static ArrivalSchedule Draw(const Scenario& scenario, std::uint32_t seed);
    // Draws the arrivals of `scenario` from `engine`, which is then the schedule's.
    static ArrivalSchedule Draw(const Scenario& scenario, MersenneTwister engine);

    // Peaked: the employees of each minute of the rush, who come together.
    std::vector<std::int32_t> employeesPerMinute;
    // A steady rush's employees or a period's passengers, in the order they come: a Poisson
    // stream, the gaps between them drawn from an exponential distribution of its rate.
    std::vector<Appearance> appearances;
    MersenneTwister engine;
};

}  // namespace elevator
