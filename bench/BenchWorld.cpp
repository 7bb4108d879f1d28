/*
 * Steps the shared Simulation through a day whose floors come from the scenario of the simulation
 * just started.
 */
#include "BenchWorld.h"

#include "building/Building.h"
#include "sim/Simulation.h"

namespace elevator {

BenchWorld::BenchWorld(std::ostream* console) {
    environment.clock = &clock;
    environment.console = console;
    environment.seed = Seed;
}

void BenchWorld::StartDay(std::int64_t cars) {
    day.Restart(environment);
    Simulation& simulation = Simulation::GetInstance();
    simulation.Start();
    Building::GetInstance().Init(simulation.GetScenario().floors, cars);
}

void BenchWorld::RunUntil(float time) {
    Simulation& simulation = Simulation::GetInstance();
    // RunFrame returning false also ends the loop, so the clock may then still be before `time`.
    while (simulation.GetSimTime() < time && simulation.RunFrame()) {
    }
}

}  // namespace elevator
