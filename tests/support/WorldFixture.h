#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "common/Scenario.h"
#include "common/SimTypes.h"
#include "locations/ElevatorCar.h"
#include "locations/Floor.h"
#include "population/Employee.h"
#include "sim/Environment.h"
#include "sim/VirtualClock.h"
#include "support/FreshDay.h"

namespace elevator {

// A fresh day for every test: a virtual clock of 256 counts per second (so that every count is
// exactly 0.078125 simulated seconds), a fixed seed, no console and no files. Building and
// actors are made on request.
class WorldFixture : public FreshDay<> {
  protected:
    static constexpr std::int64_t CountsPerSecond = 256;
    static constexpr std::uint32_t Seed = 20261222;
    static constexpr SimTime CountStep = 0.078125F;
    static constexpr SimTime MinFrameStep = 5 * CountStep;  // the pacing's 1/60 s, rounded up

    void SetUp() override;

    // Ends the day and starts a new one with this seed, its clock at 07:25:00 again.
    void StartDay(std::uint32_t seed);

    // Five floors and `cars` cars.
    void BuildBuilding(std::int64_t cars);

    // A frame whose SimTime is exactly `time`, with the step from the previous frame; sets
    // dayGoesOn to what the frame returned. Frames are paced at least MinFrameStep apart.
    void RunFrameAt(SimTime time);

    // A new employee on the ground floor bound for `destination`, owned by the fixture.
    Employee& AddActor(FloorNumber destination);

    // An employee standing and waiting on `floor` to go to `destination`.
    Employee& AddWaiting(FloorNumber floor, FloorNumber destination);

    ElevatorCar& Car(std::size_t position) const;
    Floor& FloorAt(FloorNumber number) const;

    VirtualClock clock{CountsPerSecond};
    Environment environment;
    // The day the fixture starts; a test changes it before StartDay.
    Scenario scenario = DefaultScenario();
    std::vector<std::unique_ptr<Employee>> actors;
    bool dayGoesOn = true;
    std::int64_t dayStartCount = 0;
};

}  // namespace elevator
