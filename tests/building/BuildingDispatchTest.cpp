#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "building/Building.h"
#include "sim/DayObserver.h"
#include "sim/DayScope.h"
#include "sim/HeadlessDay.h"
#include "sim/Simulation.h"
#include "sim/VirtualClock.h"
#include "support/BuildingTestPeer.h"
#include "support/ElevatorCarTestPeer.h"
#include "support/Scenarios.h"
#include "support/WorldFixture.h"

namespace elevator {
namespace {

using Stops = std::vector<FloorNumber>;

struct CarSetup {
    ElevatorState state;
    Direction direction;
    FloorNumber floor;
};

struct Waiting {
    FloorNumber floor;
    FloorNumber destination;
};

constexpr ElevatorState Idle = ElevatorState::Idle;
constexpr ElevatorState Moving = ElevatorState::Moving;
constexpr ElevatorState Loading = ElevatorState::Loading;
constexpr ElevatorState Unloading = ElevatorState::Unloading;
constexpr Direction Up = Direction::Up;
constexpr Direction Down = Direction::Down;

class DispatchTest : public WorldFixture {
  protected:
    // Builds the situation and returns every car's stops after one frame of no time, so that
    // no car moves; an idle car that is given a floor still sets off or starts loading.
    std::vector<Stops> StopsAfterOneFrame(const std::vector<CarSetup>& cars,
                                          const std::vector<Waiting>& waiting) {
        Building::ResetInstance();
        BuildBuilding(static_cast<std::int64_t>(cars.size()));
        for (std::size_t position = 0; position < cars.size(); ++position) {
            ElevatorCarTestPeer::Place(Car(position), cars[position].state,
                                       cars[position].direction, cars[position].floor);
        }
        for (const Waiting& actor : waiting) {
            AddWaiting(actor.floor, actor.destination);
        }
        Building::GetInstance().Update(0.0F);
        std::vector<Stops> stops;
        for (std::size_t position = 0; position < cars.size(); ++position) {
            stops.push_back(Car(position).GetStops());
        }
        return stops;
    }
};

// "waiting up at 1" puts floor 1 in downFloors; "waiting down at 5" puts 5 in upFloors.
TEST_F(DispatchTest, HandsWaitingFloorsToCarsByTheNumberOfIdleCars) {
    const struct {
        const char* situation;
        std::vector<CarSetup> cars;
        std::vector<Waiting> waiting;
        std::vector<Stops> stops;
    } cases[] = {
        {"nobody waiting", {{Idle, Up, 1}, {Moving, Down, 4}}, {}, {{}, {}}},
        {"one idle car above an up call on the ground floor", {{Idle, Down, 4}}, {{1, 5}}, {{1}}},
        {"one idle car at the ground floor's up call", {{Idle, Up, 1}}, {{1, 3}}, {{1}}},
        {"one idle car takes only down calls at or above it",
         {{Idle, Up, 3}},
         {{2, 1}, {5, 1}},
         {{5}}},
        {"one idle car takes a down call at its own floor", {{Idle, Up, 3}}, {{3, 1}}, {{3}}},
        {"one idle car and one call each way: nothing", {{Idle, Up, 2}}, {{4, 1}, {1, 5}}, {{}}},
        {"one idle car: a moving car gets nothing",
         {{Idle, Up, 1}, {Moving, Down, 4}},
         {{1, 5}},
         {{1}, {}}},
        {"one idle car serves the longer list only",
         {{Idle, Up, 3}, {Loading, Up, 5}},
         {{1, 5}, {2, 5}, {4, 1}},
         {{1, 2}, {}}},
        {"two idle cars at the top: the first takes the ground floor",
         {{Idle, Up, 5}, {Idle, Up, 5}},
         {{1, 5}},
         {{1}, {}}},
        {"the third idle car gets nothing",
         {{Idle, Up, 3}, {Idle, Up, 3}, {Idle, Up, 3}},
         {{1, 5}, {5, 1}},
         {{1}, {5}, {}}},
        {"a floor waiting both ways goes to both idle cars",
         {{Idle, Up, 3}, {Idle, Up, 3}},
         {{3, 5}, {3, 1}},
         {{3}, {3}}},
        {"idle cars around a loading car are the first and second",
         {{Idle, Up, 4}, {Loading, Up, 3}, {Idle, Up, 2}},
         {{1, 5}, {5, 1}},
         {{1}, {}, {5}}},
        {"moving cars get nothing while cars are idle",
         {{Idle, Up, 1}, {Idle, Up, 1}, {Moving, Down, 4}},
         {{1, 5}},
         {{1}, {}, {}}},
        {"no idle car: a car going down takes the ground floor",
         {{Moving, Down, 4}},
         {{1, 5}},
         {{1}}},
        {"no idle car: never the floor the car is at", {{Moving, Down, 1}}, {{1, 5}}, {{}}},
        {"no idle car: a car going up takes a down call above it",
         {{Moving, Up, 3}},
         {{4, 1}},
         {{4}}},
        {"no idle car: not a down call below a car going up", {{Moving, Up, 3}}, {{2, 1}}, {{}}},
        {"no idle car: not a down call at the floor of a car going up",
         {{Moving, Up, 3}},
         {{3, 1}},
         {{}}},
        {"no idle car: every car against every floor",
         {{Moving, Down, 5}, {Moving, Down, 4}, {Moving, Down, 2}},
         {{1, 5}, {3, 5}},
         {{1, 3}, {1, 3}, {1}}},
        {"every car loading or unloading",
         {{Loading, Up, 3}, {Unloading, Up, 4}},
         {{1, 5}},
         {{}, {}}},
        {"a loading or unloading car is neither idle nor moving",
         {{Loading, Up, 2}, {Unloading, Down, 4}},
         {{4, 1}, {1, 5}},
         {{}, {}}},
        {"an unloading car does not count as idle",
         {{Unloading, Up, 3}, {Moving, Down, 4}},
         {{1, 5}},
         {{}, {1}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StopsAfterOneFrame(c.cars, c.waiting), c.stops) << c.situation;
    }
}

TEST_F(DispatchTest, TheSecondIdleCarIsServedInTheNextFrame) {
    StopsAfterOneFrame({{Idle, Up, 5}, {Idle, Up, 5}}, {{1, 5}});
    EXPECT_EQ(Car(0).GetState(), ElevatorState::Moving);
    Building::GetInstance().Update(0.0F);
    EXPECT_EQ(Car(1).GetStops(), Stops{1});
}

TEST_F(DispatchTest, EveryCarIsUpdatedWhateverItsState) {
    StopsAfterOneFrame({{Moving, Up, 2}, {Moving, Down, 4}, {Idle, Up, 1}}, {});
    Building::GetInstance().Update(2.5F);
    EXPECT_EQ(Car(0).GetTravelTimer(), DefaultScenario().floorTravelTime - 2.5F);
    EXPECT_EQ(Car(1).GetTravelTimer(), DefaultScenario().floorTravelTime - 2.5F);
}

// Collects a day's rides, and makes the building forget its dispatch after every frame.
class ForgetfulDispatch final : public DayObserver {
  public:
    std::vector<TripRecord> trips;

    void TripEnded(ActorId, const TripRecord& trip) override { trips.push_back(trip); }
    void FrameEnded(SimTime) override { BuildingTestPeer::ForgetDispatch(Building::GetInstance()); }
};

// The dispatch runs only when what it reads has changed, and otherwise takes it that it would
// give what it gave. A day whose dispatch keeps nothing from frame to frame must have every
// ride of the day that keeps it, to the bit.
TEST(DispatchMemoryTest, ADispatchThatKeepsNothingGivesTheSameDay) {
    for (const auto& [cars, employees, framesPerSecond] :
         std::vector<std::tuple<std::int64_t, std::int64_t, int>>{
             {1, 400, 24}, {3, 400, 7}, {5, 1200, 7}, {8, 400, 24}}) {
        Scenario scenario = WithCars(cars);
        scenario.employees = employees;
        ForgetfulDispatch forgetful;
        {
            VirtualClock clock = HeadlessDay::ClockAt(framesPerSecond);
            Environment environment;
            environment.clock = &clock;
            environment.seed = 77;
            environment.skipQuietFrames = false;
            environment.observer = &forgetful;
            const DayScope day(environment, scenario);
            ASSERT_EQ(Simulation::GetInstance().RunScenario(), 0);
        }
        const DayResult remembering = HeadlessDay::Run(
            scenario, 77, HeadlessDay::Options().AtFramesPerSecond(framesPerSecond).FrameByFrame());
        EXPECT_GT(forgetful.trips.size(), 400U);
        EXPECT_EQ(remembering.trips, forgetful.trips) << cars << " cars";
    }
}

}  // namespace
}  // namespace elevator
