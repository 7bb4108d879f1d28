#include "sim/DayScope.h"

#include <stdexcept>
#include <string>

#include "sim/Simulation.h"

namespace elevator {

DayScope::DayScope(const Environment& environment, const Scenario& scenario) {
    Restart(environment, scenario);
}

DayScope::~DayScope() { Restart(Environment{}); }

void DayScope::Restart(const Environment& environment, const Scenario& scenario) {
    if (scenario.floors > Scenario::MaxFloors) {
        throw std::invalid_argument("a building of " + std::to_string(scenario.floors) +
                                    " floors: a day has at most " +
                                    std::to_string(Scenario::MaxFloors));
    }
    Simulation::ResetDay();
    Simulation::GetInstance().Configure(environment, scenario);
}

}  // namespace elevator
