#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "common/Scenario.h"

namespace elevator {

// The day's arrivals as its random engine draws them, once, before the day begins: how many
// employees come in each minute of the rush (of a steady one, in those that begin within the
// day), or, in a period of traffic, each of its passengers (when, from where, to where); and
// the engine as the draws left it. A day given a schedule runs as if it had drawn it itself, so
// one schedule serves every day of the same seed and arrivals, whatever its cars.
struct ArrivalSchedule {
    // One of a period's passengers.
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
    static ArrivalSchedule Draw(const Scenario& scenario, std::mt19937 engine);

    std::vector<std::int32_t> employeesPerMinute;
    // In the order they appear.
    std::vector<Appearance> passengers;
    std::mt19937 engine;
};

}  // namespace elevator
