/*
 * Drives the shared Simulation and Building for tests, frame by frame at exact simulated times.
 * SetUp starts a day; a test then calls BuildBuilding before it uses floors, cars or waiting
 * employees.
 */
#include "support/WorldFixture.h"

#include <cmath>

#include "building/Building.h"
#include "sim/Simulation.h"
#include "support/ActorTestPeer.h"

namespace elevator {

void WorldFixture::SetUp() {
    FreshDay::SetUp();
    environment.clock = &clock;
    StartDay(Seed);
}

void WorldFixture::StartDay(std::uint32_t seed) {
    environment.seed = seed;
    day->Restart(environment, scenario);
    // Frame times are counted from here, since the clock need not stand at zero when a day starts.
    dayStartCount = clock.Peek();
    Simulation::GetInstance().Start();
}

void WorldFixture::BuildBuilding(std::int64_t cars) {
    Building::GetInstance().Init(scenario.floors, cars);
}

void WorldFixture::RunFrameAt(SimTime time) {
    // Ten simulated seconds into the day are 10 / 0.078125 = 128 counts.
    const double counts =
        (static_cast<double>(time) - scenario.dayStart) / SimSecondsPerRealSecond * CountsPerSecond;
    ASSERT_EQ(counts, std::floor(counts)) << "no count falls exactly on " << time;
    // Advance takes a difference, so the counts already passed are subtracted.
    clock.Advance(dayStartCount + static_cast<std::int64_t>(counts) - clock.Peek());
    dayGoesOn = Simulation::GetInstance().RunFrame();
    ASSERT_EQ(Simulation::GetInstance().GetSimTime(), time);
}

Employee& WorldFixture::AddActor(FloorNumber destination) {
    // Ids run from 1. Each employee has its own allocation, so returned references survive growth
    // of the vector.
    actors.push_back(
        std::make_unique<Employee>(static_cast<ActorId>(actors.size() + 1), destination));
    return *actors.back();
}

Employee& WorldFixture::AddWaiting(FloorNumber floor, FloorNumber destination) {
    Employee& actor = AddActor(destination);
    // The floors' lists and the actor's own location must agree, so the actor leaves floor 1
    // before it joins `floor`.
    FloorAt(1).RemoveActor(&actor);
    ActorTestPeer::StandOn(actor, FloorAt(floor));
    FloorAt(floor).AddActor(&actor);
    return actor;
}

ElevatorCar& WorldFixture::Car(std::size_t position) const {
    return *Building::GetInstance().GetCar(position);
}

Floor& WorldFixture::FloorAt(FloorNumber number) const {
    return *Building::GetInstance().GetFloor(number);
}

}  // namespace elevator
