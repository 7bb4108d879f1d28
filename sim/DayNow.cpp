/*
 * Forwards each question to the Simulation that GetInstance returns, storing nothing, so an answer
 * holds for the moment of the call.
 */
#include "sim/DayNow.h"

#include "sim/Simulation.h"

namespace elevator {

SimTime DayNow::Time() { return Simulation::GetInstance().GetSimTime(); }

const Scenario& DayNow::GetScenario() { return Simulation::GetInstance().GetScenario(); }

const Environment& DayNow::GetEnvironment() { return Simulation::GetInstance().GetEnvironment(); }

DayObserver* DayNow::Observer() { return GetEnvironment().observer; }

}  // namespace elevator
