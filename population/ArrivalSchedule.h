#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "common/Scenario.h"

namespace elevator {

// The morning rush as a day's random engine draws it, once, before the day begins: how many
// employees come in each minute of the rush (of a steady one, in those that begin within the
// day), and the engine as the draws left it. A day given
// a schedule runs as if it had drawn it itself, so one schedule serves every day of the same
// seed and population, whatever its cars.
struct ArrivalSchedule {
    // Seeds a fresh engine with `seed` and draws the rush of `scenario`.
    static ArrivalSchedule Draw(const Scenario& scenario, std::uint32_t seed);
    // Draws the rush of `scenario` from `engine`, which is then the schedule's.
    static ArrivalSchedule Draw(const Scenario& scenario, std::mt19937 engine);

    std::vector<std::int32_t> employeesPerMinute;
    std::mt19937 engine;
};

}  // namespace elevator
