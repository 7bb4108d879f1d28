#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "building/Building.h"
#include "locations/ElevatorCar.h"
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

// Two-way traffic meets two faults of the rules above: one idle car with as many floors calling
// each way is given nothing, and so never moves again; and a call bound up from an upper floor
// goes only to an idle car at or above it, so that a lone passenger above the idle cars waits
// for ever. The tie gives the idle car its own floor, or else the nearest floor where people
// wait (the lower on equal distance); after the rules, each floor where people wait that is in
// no car's stops goes to the nearest idle car without stops (the lower position on equal
// distance), which takes no other floor so in that frame.
TEST_F(DispatchTest, EveryCallOfTwoWayTrafficGoesToACar) {
    const struct {
        const char* situation;
        std::vector<CarSetup> cars;
        std::vector<Waiting> waiting;
        std::vector<Stops> stops;
    } cases[] = {
        {"one idle car, one call each way: the nearer floor",
         {{Idle, Up, 2}},
         {{4, 1}, {1, 5}},
         {{1}}},
        {"one idle car, one call each way, one of them at its floor",
         {{Idle, Up, 3}},
         {{5, 1}, {3, 4}},
         {{3}}},
        {"one idle car, one call each way as far off: the lower floor",
         {{Idle, Down, 3}},
         {{5, 2}, {1, 2}},
         {{1}}},
        {"one idle car, one call each way: the nearer floor, not the lowest",
         {{Idle, Down, 5}},
         {{1, 5}, {4, 1}},
         {{4}}},
        {"one idle car, two calls each way: the nearest of all",
         {{Idle, Up, 4}, {Moving, Down, 2}},
         {{1, 5}, {2, 5}, {3, 1}, {5, 1}},
         {{3}, {}}},
        {"an interfloor call above the one idle car", {{Idle, Up, 1}}, {{3, 4}}, {{3}}},
        {"an interfloor call above two idle cars: the lower position",
         {{Idle, Up, 1}, {Idle, Up, 1}},
         {{3, 4}},
         {{3}, {}}},
        {"interfloor calls above and below: each to the nearest idle car, one each",
         {{Idle, Up, 1}, {Idle, Down, 5}},
         {{2, 3}, {4, 5}},
         {{2}, {4}}},
        {"a floor in a car's stops goes to nobody else; the next idle car takes the rest",
         {{Idle, Up, 1}, {Idle, Up, 1}, {Idle, Up, 1}},
         {{1, 5}, {3, 4}},
         {{1}, {3}, {}}},
        {"the rules give the last idle car a floor: the one before it takes the floor left",
         {{Idle, Up, 3}, {Idle, Up, 3}},
         {{2, 1}, {4, 1}},
         {{2}, {4}}},
        {"an idle car given a floor by the rules takes no more",
         {{Idle, Up, 3}},
         {{2, 1}, {5, 1}},
         {{5}}},
        {"no idle car: the cars moving are served as before",
         {{Moving, Up, 3}, {Loading, Up, 1}},
         {{2, 1}, {2, 4}},
         {{}, {}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StopsAfterOneFrame(c.cars, c.waiting), c.stops) << c.situation;
    }
}

// The program's own day calls every car from the ground floor, bound up: the steps that serve
// two-way traffic must never give a car a floor in it, whatever its cars, so that its every
// ride stays as it was.
TEST(TwoWayDispatchTest, TheProgramsOwnDayNeverNeedsIt) {
    for (const std::int64_t cars : {1, 2, 3, 4, 5, 8, 12, 20}) {
        std::pair<std::uint64_t, std::uint64_t> gives{1, 1};
        HeadlessDay::Run(WithCars(cars), 41, HeadlessDay::Options().Inspecting([&gives] {
            gives = BuildingTestPeer::TwoWayGives(Building::GetInstance());
        }));
        EXPECT_EQ(gives.first, 0U) << cars << " cars: the tie of one idle car's lists";
        EXPECT_EQ(gives.second, 0U) << cars << " cars: a floor in no car's stops";
    }
}

// Each car's state, direction, floor and stops.
std::string CarsNow() {
    std::string cars;
    const Building& building = Building::GetInstance();
    for (std::size_t position = 0; const ElevatorCar* car = building.GetCar(position); ++position) {
        cars += std::to_string(static_cast<int>(car->GetState())) + ' ' +
                std::to_string(static_cast<int>(car->GetDirection())) + ' ' +
                std::to_string(car->GetCurrentFloor()) + " stops";
        for (const FloorNumber stop : car->GetStops()) {
            cars += ' ' + std::to_string(stop);
        }
        cars += "; ";
    }
    return cars;
}

// The dispatch runs again only when a floor's calls change or a car goes from one of the lists
// it reads (idle, moving up, moving down) to another: a moving car that comes to a floor, or a
// car that goes from unloading to loading or turns while loading, changes nothing it reads.
// With people going both ways between all floors, frame for frame, the cars must do what they
// do in a building that dispatches afresh and works every car in every frame.
TEST_F(DispatchTest, TrafficBothWaysNeedsTheDispatchOnlyWhenWhatItReadsChanges) {
    const std::vector<Waiting> comers = {{1, 5}, {3, 1}, {5, 2}, {2, 4}, {4, 1}, {1, 3},
                                         {5, 1}, {2, 1}, {3, 5}, {4, 2}, {1, 2}, {5, 4}};
    std::vector<std::string> frames[2];
    for (const bool forgetful : {false, true}) {
        Building::ResetInstance();
        actors.clear();
        BuildBuilding(3);
        Building& building = Building::GetInstance();
        for (int frame = 0; frame < 3000; ++frame) {
            if (frame % 17 == 0) {
                const Waiting& comer = comers[static_cast<std::size_t>(frame / 17) % comers.size()];
                AddWaiting(comer.floor, comer.destination);
            }
            building.Update(1.0F);
            frames[forgetful ? 1 : 0].push_back(CarsNow());
            if (forgetful) {
                BuildingTestPeer::ForgetDispatch(building);
                BuildingTestPeer::WorkEveryCar(building);
            }
        }
    }
    for (std::size_t frame = 0; frame < frames[0].size(); ++frame) {
        ASSERT_EQ(frames[0][frame], frames[1][frame]) << "frame " << frame;
    }
}

// A loading car that finds nobody going its way but people going the other drops its floor's
// stop and turns, staying in the lists it was in: the floor is then in no car's stops, and the
// idle car without stops must be given it just as a building that dispatches afresh gives it.
TEST_F(DispatchTest, ACarThatTurnsWhileLoadingLeavesItsFloorToTheIdleCar) {
    std::vector<std::string> frames[2];
    for (const bool forgetful : {false, true}) {
        Building::ResetInstance();
        actors.clear();
        BuildBuilding(2);
        ElevatorCarTestPeer::Place(Car(0), Loading, Up, 3);
        Car(0).AddDestination(3);
        ElevatorCarTestPeer::Place(Car(1), Idle, Down, 5);
        AddWaiting(3, 1);
        Building& building = Building::GetInstance();
        for (int frame = 0; frame < 4; ++frame) {
            building.Update(1.0F);
            frames[forgetful ? 1 : 0].push_back(CarsNow());
            if (forgetful) {
                BuildingTestPeer::ForgetDispatch(building);
                BuildingTestPeer::WorkEveryCar(building);
            }
        }
    }
    EXPECT_EQ(frames[0], frames[1]);
    EXPECT_EQ(Car(1).GetStops(), Stops{3});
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

// Collects a day's rides and what every car was doing at the end of every frame; when
// forgetful, makes the building forget its dispatch and work every car after every frame.
class FrameWatch final : public DayObserver {
  public:
    explicit FrameWatch(bool forgetful) : forgets(forgetful) {}

    std::vector<TripRecord> trips;
    // Every car's state, direction, floor and stops at the end of every frame, hashed.
    std::uint64_t carsSeen = 14695981039346656037ULL;

    void TripEnded(ActorId, const TripRecord& trip) override { trips.push_back(trip); }
    void FrameEnded(SimTime) override {
        Building& building = Building::GetInstance();
        for (std::size_t position = 0; const ElevatorCar* car = building.GetCar(position);
             ++position) {
            See(static_cast<std::uint64_t>(car->GetState()));
            See(static_cast<std::uint64_t>(car->GetDirection()));
            See(static_cast<std::uint64_t>(car->GetCurrentFloor()));
            for (const FloorNumber stop : car->GetStops()) {
                See(static_cast<std::uint64_t>(stop));
            }
        }
        if (forgets) {
            BuildingTestPeer::ForgetDispatch(building);
            BuildingTestPeer::WorkEveryCar(building);
        }
    }

  private:
    void See(std::uint64_t value) { carsSeen = (carsSeen ^ value) * 1099511628211ULL; }

    bool forgets;
};

// The dispatch runs only when what it reads has changed, and otherwise takes it that it would
// give what it gave; the frame loop passes over the cars that wait without stops. A day whose
// dispatch keeps nothing from frame to frame and that works every car in every frame must have
// every ride, and every car's every frame, of the day that keeps them, to the bit: in buildings
// of one floor (where a car's floor turns it both ways) and two, too.
TEST(DispatchMemoryTest, ADayThatKeepsNothingGivesTheSameDay) {
    for (const auto& [cars, floors, employees, framesPerSecond] :
         std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t, int>>{{1, 5, 400, 24},
                                                                                {3, 5, 400, 7},
                                                                                {5, 5, 1200, 7},
                                                                                {8, 5, 400, 24},
                                                                                {20, 5, 400, 7},
                                                                                {2, 1, 400, 24},
                                                                                {3, 2, 400, 24},
                                                                                {4, 12, 400, 7}}) {
        Scenario scenario = WithCars(cars);
        scenario.floors = floors;
        scenario.employees = employees;
        FrameWatch forgetful(true);
        FrameWatch remembering(false);
        for (FrameWatch* watch : {&forgetful, &remembering}) {
            VirtualClock clock(VirtualClock::NanosecondsPerSecond,
                               CountsPerFrame(VirtualClock::NanosecondsPerSecond, framesPerSecond));
            Environment environment;
            environment.clock = &clock;
            environment.seed = 77;
            environment.skipQuietFrames = false;
            environment.observer = watch;
            const DayScope day(environment, scenario);
            ASSERT_EQ(Simulation::GetInstance().RunScenario(), 0);
        }
        const std::string day =
            std::to_string(cars) + " cars, " + std::to_string(floors) + " floors";
        if (floors > 1) {
            EXPECT_GT(forgetful.trips.size(), 400U) << day;
        }
        EXPECT_EQ(remembering.trips, forgetful.trips) << day;
        EXPECT_EQ(remembering.carsSeen, forgetful.carsSeen) << day;
    }
}

}  // namespace
}  // namespace elevator
