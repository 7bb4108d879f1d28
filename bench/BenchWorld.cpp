#include "BenchWorld.h"

#include "building/Building.h"
#include "sim/Simulation.h"

namespace elevator {

BenchWorld::BenchWorld(std::ostream* console) {
    environment.clock = &clock;
    environment.console = console;
    environment.seed = Seed;
}

BenchWorld::~BenchWorld() {
    Simulation::ResetDay();
    Simulation::GetInstance().Configure(Environment{});
}

void BenchWorld::StartDay(std::int64_t cars) {
    Simulation::ResetDay();
    Simulation& simulation = Simulation::GetInstance();
    simulation.Configure(environment);
    simulation.Start();
    Building::GetInstance().Init(Simulation::FloorCount, cars);
}

void BenchWorld::RunUntil(float time) {
    Simulation& simulation = Simulation::GetInstance();
    while (simulation.GetSimTime() < time && simulation.RunFrame()) {
    }
}

}  // namespace elevator
