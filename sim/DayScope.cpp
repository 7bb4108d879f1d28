#include "sim/DayScope.h"

#include "sim/Simulation.h"

namespace elevator {

DayScope::DayScope(const Environment& environment, const Scenario& scenario) {
    Restart(environment, scenario);
}

DayScope::~DayScope() { Restart(Environment{}); }

void DayScope::Restart(const Environment& environment, const Scenario& scenario) {
    Simulation::ResetDay();
    Simulation::GetInstance().Configure(environment, scenario);
}

}  // namespace elevator
