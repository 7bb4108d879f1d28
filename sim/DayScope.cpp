/*
 * Gives the process a fresh day. Constructor, destructor and Restart share one path: the scenario
 * is checked first, then the previous day's instances are dropped and a new simulation is
 * configured, so a refused scenario leaves the running day untouched.
 */
#include "sim/DayScope.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

#include "sim/Simulation.h"

namespace elevator {

DayScope::DayScope(const Environment& environment, const Scenario& scenario) {
    Restart(environment, scenario);
}

// The default scenario has to pass Restart's checks, because an exception leaving a destructor
// ends the process.
DayScope::~DayScope() { Restart(Environment{}); }

void DayScope::Restart(const Environment& environment, const Scenario& scenario) {
    if (scenario.floors > Scenario::MaxFloors) {
        throw std::invalid_argument("a building of " + std::to_string(scenario.floors) +
                                    " floors: a day has at most " +
                                    std::to_string(Scenario::MaxFloors));
    }
    // The rush is drawn among the people of the floors above the ground floor, all of them.
    const auto& population = scenario.population;
    // An empty population skips these checks. With 4 floors and 60 employees, {10, 20, 30} passes,
    // while {10, 20, 20} is refused because it sums to 50.
    if (!population.empty() &&
        (static_cast<std::int64_t>(population.size()) != scenario.floors - 1 ||
         std::any_of(population.begin(), population.end(), [](auto each) { return each < 0; }) ||
         std::accumulate(population.begin(), population.end(), std::int64_t{0}) !=
             scenario.employees)) {
        throw std::invalid_argument(
            "a population of " + std::to_string(population.size()) + " floors for a building of " +
            std::to_string(scenario.floors) + " floors and " + std::to_string(scenario.employees) +
            " employees: it needs one number, at least 0, for each floor above the ground floor, "
            "the employees their sum");
    }
    Simulation::ResetDay();
    Simulation::GetInstance().Configure(environment, scenario);
}

}  // namespace elevator
