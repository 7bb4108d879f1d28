#include "sim/DayScope.h"

#include "sim/Simulation.h"

namespace elevator {

DayScope::DayScope(const Environment& environment) { Restart(environment); }

DayScope::~DayScope() { Restart(Environment{}); }

void DayScope::Restart(const Environment& environment) {
    Simulation::ResetDay();
    Simulation::GetInstance().Configure(environment);
}

}  // namespace elevator
