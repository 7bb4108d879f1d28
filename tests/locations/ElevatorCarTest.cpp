#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <sstream>
#include <utility>
#include <vector>

#include "building/Building.h"
#include "common/CountdownTable.h"
#include "locations/ElevatorCar.h"
#include "sim/ElevatorOutput.h"
#include "support/ElevatorCarTestPeer.h"
#include "support/WorldFixture.h"

namespace elevator {
namespace {

using Stops = std::vector<FloorNumber>;
using Riders = std::vector<Actor*>;

// The frames in which a car that transfers alone only lets people on or off, up to the one that
// moves the last it may, counted in the two steps the building takes.
std::int64_t TransferFrames(const ElevatorCar& car, const Floor* here,
                            const CountdownTables& timers) {
    const std::int64_t people =
        car.TransfersByTheFrame() ? car.PeopleToTransfer(here, timers.Step()) : 0;
    return people == 0
               ? 0
               : car.FramesToTransfer(people, timers, std::numeric_limits<std::int64_t>::max());
}

std::string Line(const ElevatorCar& car) {
    std::ostringstream out;
    car.Draw(out);
    return out.str();
}

class ElevatorCarTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        BuildBuilding(1);
    }

    ElevatorCar& car() { return Car(0); }

    void Place(ElevatorState state, Direction direction, FloorNumber floor, const Stops& stops) {
        ElevatorCarTestPeer::Place(car(), state, direction, floor);
        for (const FloorNumber stop : stops) {
            car().AddDestination(stop);
        }
    }

    // Boards everyone waiting at the ground floor into the car, then closes the doors.
    void BoardAtGroundFloor() {
        car().AddDestination(1);
        for (int frame = 0;
             frame < 100 && FloorAt(1).HasUpCalls() && car().GetPassengers().size() < 8; ++frame) {
            car().Update(1.0F);
        }
    }

    // Updates the car until it reaches `state` or `limit` frames have passed.
    int UpdateUntil(ElevatorState state, float dt, int limit = 1000) {
        int frames = 0;
        while (car().GetState() != state && frames < limit) {
            car().Update(dt);
            ++frames;
        }
        return frames;
    }
};

TEST_F(ElevatorCarTest, StartsIdleAtTheGroundFloorFacingUp) {
    EXPECT_EQ(car().GetState(), ElevatorState::Idle);
    EXPECT_EQ(car().GetDirection(), Direction::Up);
    EXPECT_EQ(car().GetCurrentFloor(), 1);
    EXPECT_TRUE(car().GetPassengers().empty());
    EXPECT_TRUE(car().GetStops().empty());
    EXPECT_EQ(car().GetTravelTimer(), 15.0F);
    EXPECT_EQ(Line(car()), "Elevator 1 State: Idle Direction: Up Passengers: 0 Current Floor: 1\n");
}

TEST_F(ElevatorCarTest, KeepsStopsAscendingAndListsWithoutDuplicates) {
    for (const FloorNumber stop : {4, 2, 4, 3}) {
        car().AddDestination(stop);
    }
    EXPECT_EQ(car().GetStops(), (Stops{2, 3, 4}));

    Employee& rider = AddActor(3);
    Employee& stranger = AddActor(4);
    car().AddPassenger(&rider);
    car().AddPassenger(&rider);
    car().RemovePassenger(&stranger);
    EXPECT_EQ(car().GetPassengers(), Riders{&rider});
}

TEST_F(ElevatorCarTest, TakesOneTransitionPerFrame) {
    const struct {
        const char* situation;
        ElevatorState state;
        Direction direction;
        FloorNumber floor;
        Stops stops;
        ElevatorState nextState;
        Direction nextDirection;
        Stops nextStops;
    } cases[] = {
        {"idle without stops",
         ElevatorState::Idle,
         Direction::Up,
         3,
         {},
         ElevatorState::Idle,
         Direction::Up,
         {}},
        {"idle sets off toward the lowest stop",
         ElevatorState::Idle,
         Direction::Up,
         3,
         {1, 4},
         ElevatorState::Moving,
         Direction::Down,
         {1, 4}},
        {"idle sets off up",
         ElevatorState::Idle,
         Direction::Down,
         3,
         {4},
         ElevatorState::Moving,
         Direction::Up,
         {4}},
        {"idle at its own stop loads facing as it was",
         ElevatorState::Idle,
         Direction::Down,
         3,
         {3, 5},
         ElevatorState::Loading,
         Direction::Down,
         {3, 5}},
        {"idle at the top faces down first",
         ElevatorState::Idle,
         Direction::Up,
         5,
         {5},
         ElevatorState::Loading,
         Direction::Down,
         {5}},
        {"moving counts down",
         ElevatorState::Moving,
         Direction::Up,
         2,
         {4},
         ElevatorState::Moving,
         Direction::Up,
         {4}},
        {"empty and unloading clears every stop",
         ElevatorState::Unloading,
         Direction::Up,
         3,
         {2, 3, 5},
         ElevatorState::Idle,
         Direction::Up,
         {}},
        {"empty and loading with nobody waiting goes idle, keeping other stops",
         ElevatorState::Loading,
         Direction::Up,
         3,
         {1, 3, 5},
         ElevatorState::Idle,
         Direction::Up,
         {1, 5}},
        {"an unknown state only turns at the ends",
         static_cast<ElevatorState>(7),
         Direction::Up,
         5,
         {2},
         static_cast<ElevatorState>(7),
         Direction::Down,
         {2}},
    };
    for (const auto& c : cases) {
        Building::ResetInstance();
        BuildBuilding(1);
        Place(c.state, c.direction, c.floor, c.stops);
        car().Update(1.0F);
        EXPECT_EQ(car().GetState(), c.nextState) << c.situation;
        EXPECT_EQ(car().GetDirection(), c.nextDirection) << c.situation;
        EXPECT_EQ(car().GetCurrentFloor(), c.floor) << c.situation;
        EXPECT_EQ(car().GetStops(), c.nextStops) << c.situation;
    }
}

TEST_F(ElevatorCarTest, TravelsAFloorInFifteenSecondsPlusTheFrameThatFindsTheTimerOut) {
    car().AddDestination(3);
    car().Update(1.0F);
    ASSERT_EQ(car().GetState(), ElevatorState::Moving);
    for (int frame = 1; frame <= 15; ++frame) {
        car().Update(1.0F);
        EXPECT_EQ(car().GetTravelTimer(), 15.0F - static_cast<float>(frame));
        EXPECT_EQ(car().GetCurrentFloor(), 1);
    }
    car().Update(1.0F);
    EXPECT_EQ(car().GetCurrentFloor(), 2);
    EXPECT_EQ(car().GetState(), ElevatorState::Moving) << "floor 2 is not a stop";
    EXPECT_EQ(car().GetTravelTimer(), 15.0F);
    EXPECT_EQ(UpdateUntil(ElevatorState::Unloading, 1.0F), 16);
    EXPECT_EQ(car().GetCurrentFloor(), 3);
}

TEST_F(ElevatorCarTest, AnOvershotTimerIsDroppedNotCarriedOver) {
    Place(ElevatorState::Moving, Direction::Up, 1, {});
    car().Update(100.0F);
    EXPECT_EQ(car().GetTravelTimer(), -85.0F);
    car().Update(100.0F);
    EXPECT_EQ(car().GetCurrentFloor(), 2);
    EXPECT_EQ(car().GetTravelTimer(), 15.0F);
}

TEST_F(ElevatorCarTest, WithoutStopsItTravelsTheShaftAndTurnsAtBothEnds) {
    Place(ElevatorState::Moving, Direction::Up, 4, {});
    std::vector<FloorNumber> floors;
    std::vector<std::string> lines;
    for (int frame = 0; frame < 12; ++frame) {
        car().Update(15.0F);
        if (floors.empty() || floors.back() != car().GetCurrentFloor()) {
            floors.push_back(car().GetCurrentFloor());
            lines.push_back(Line(car()));
        }
    }
    EXPECT_EQ(floors, (std::vector<FloorNumber>{4, 5, 4, 3, 2, 1, 2}));
    EXPECT_EQ(lines[1], "Elevator 1 State: Moving Direction: Up Passengers: 0 Current Floor: 5\n")
        << "the frame that reaches the top still shows the way it came";
    car().Update(15.0F);
    EXPECT_EQ(car().GetState(), ElevatorState::Moving);
}

TEST_F(ElevatorCarTest, RidersAlightOnePerFrameInBoardingOrder) {
    Employee& first = AddActor(3);
    Employee& second = AddActor(3);
    Employee& third = AddActor(3);
    Employee& onward = AddActor(5);
    BoardAtGroundFloor();
    ASSERT_EQ(car().GetPassengers(), (Riders{&first, &second, &third, &onward}));
    EXPECT_EQ(car().GetStops(), (Stops{1, 3, 5}));

    car().Update(1.0F);
    EXPECT_EQ(car().GetState(), ElevatorState::Moving) << "nobody else waits: doors close";
    EXPECT_EQ(car().GetStops(), (Stops{3, 5})) << "only the floor served is taken off";
    UpdateUntil(ElevatorState::Unloading, 15.0F);
    ASSERT_EQ(car().GetCurrentFloor(), 3);
    for (const Riders& aboard :
         {Riders{&second, &third, &onward}, Riders{&third, &onward}, Riders{&onward}}) {
        car().Update(1.0F);
        EXPECT_EQ(car().GetPassengers(), aboard);
    }
    EXPECT_EQ(first.GetLocation(), &FloorAt(3));
    EXPECT_EQ(ElevatorOutput::GetInstance().GetTripRecords().size(), 3U);
    car().Update(1.0F);
    EXPECT_EQ(car().GetState(), ElevatorState::Loading) << "someone is still aboard";
    car().Update(1.0F);
    EXPECT_EQ(car().GetState(), ElevatorState::Moving);
    EXPECT_EQ(car().GetStops(), (Stops{5}));
    UpdateUntil(ElevatorState::Unloading, 15.0F);
    car().Update(1.0F);
    car().Update(1.0F);
    EXPECT_EQ(car().GetState(), ElevatorState::Idle) << "empty: stops cleared";
    EXPECT_TRUE(car().GetStops().empty());
    EXPECT_EQ(onward.GetLocation(), &FloorAt(5));
}

TEST_F(ElevatorCarTest, AFullCarLeavesWithoutBoardingMore) {
    for (int i = 0; i < 9; ++i) {
        AddActor(4);
    }
    BoardAtGroundFloor();
    ASSERT_EQ(car().GetPassengers().size(), 8U);
    car().Update(1.0F);
    EXPECT_EQ(car().GetState(), ElevatorState::Moving);
    EXPECT_EQ(car().GetPassengers().size(), 8U);
    EXPECT_EQ(FloorAt(1).GetUpQueue().size(), 1U);
    EXPECT_EQ(car().GetStops(), (Stops{1, 4})) << "a full car keeps the stop it did not serve";
}

TEST_F(ElevatorCarTest, AtTheTopItBoardsFromTheDownQueue) {
    Employee& down = AddWaiting(5, 2);
    AddWaiting(5, 1);
    Place(ElevatorState::Loading, Direction::Up, 5, {5});
    car().Update(1.0F);
    EXPECT_EQ(car().GetDirection(), Direction::Down);
    EXPECT_EQ(car().GetPassengers(), Riders{&down});
    EXPECT_EQ(car().GetStops(), (Stops{2, 5}));
}

TEST_F(ElevatorCarTest, AnEmptyCarFacingAwayFromTheOnlyQueueTurnsToIt) {
    Employee& down = AddWaiting(3, 1);
    Place(ElevatorState::Loading, Direction::Up, 3, {3});
    car().Update(1.0F);
    EXPECT_EQ(car().GetState(), ElevatorState::Loading);
    EXPECT_EQ(car().GetDirection(), Direction::Down);
    EXPECT_TRUE(car().GetStops().empty());
    car().Update(1.0F);
    EXPECT_EQ(car().GetPassengers(), Riders{&down});
}

TEST_F(ElevatorCarTest, ACarWithRidersLeavesRatherThanTurning) {
    Employee& rider = AddWaiting(3, 5);
    AddWaiting(3, 1);
    Place(ElevatorState::Loading, Direction::Up, 3, {3});
    car().Update(1.0F);
    ASSERT_EQ(car().GetPassengers(), Riders{&rider});
    car().Update(1.0F);
    EXPECT_EQ(car().GetState(), ElevatorState::Moving);
    EXPECT_EQ(car().GetDirection(), Direction::Up);
    EXPECT_EQ(car().GetStops(), (Stops{5}));
}

// A headless day passes over the frames in which a car would only count its travel timer down;
// any frame that changes more must not be among them.
TEST_F(ElevatorCarTest, SaysHowManyFramesItOnlyCountsDown) {
    constexpr std::int64_t Forever = std::numeric_limits<std::int64_t>::max();
    const CountdownTables timers(1.0F);
    const struct {
        const char* situation;
        ElevatorState state;
        Direction direction;
        FloorNumber floor;
        Stops stops;
        int framesMovedBefore;
        std::int64_t quietFrames;
    } cases[] = {
        {"idle without stops", ElevatorState::Idle, Direction::Up, 1, {}, 0, Forever},
        {"idle at the top, turned down", ElevatorState::Idle, Direction::Down, 5, {}, 0, Forever},
        {"idle with a stop sets off", ElevatorState::Idle, Direction::Up, 3, {4}, 0, 0},
        {"idle at the top facing up turns", ElevatorState::Idle, Direction::Up, 5, {}, 0, 0},
        {"idle at the bottom facing down turns", ElevatorState::Idle, Direction::Down, 1, {}, 0, 0},
        {"moving with a full timer", ElevatorState::Moving, Direction::Up, 2, {4}, 0, 15},
        {"moving, four seconds in", ElevatorState::Moving, Direction::Up, 2, {4}, 4, 11},
        {"moving at the top facing up turns", ElevatorState::Moving, Direction::Up, 5, {1}, 0, 0},
        {"loading", ElevatorState::Loading, Direction::Up, 1, {1}, 0, 0},
        {"unloading", ElevatorState::Unloading, Direction::Up, 3, {3}, 0, 0},
    };
    for (const auto& c : cases) {
        Building::ResetInstance();
        BuildBuilding(1);
        Place(c.state, c.direction, c.floor, c.stops);
        for (int frame = 0; frame < c.framesMovedBefore; ++frame) {
            car().Update(1.0F);
        }
        EXPECT_EQ(car().QuietFrames(timers, &FloorAt(c.floor), false), c.quietFrames)
            << c.situation;
    }
}

// A loading car takes one person a frame while it has room and someone waits to go its way; an
// unloading car lets out one a frame while it has riders for this floor. Each such frame may be
// run on its own, and the count must end where the car's next frame does something else.
TEST_F(ElevatorCarTest, SaysHowManyFramesItOnlyLetsPeopleOnOrOff) {
    const CountdownTables timers(1.0F);
    const struct {
        const char* situation;
        ElevatorState state;
        Direction direction;
        FloorNumber floor;
        int waitingUp;  // at the car's floor, bound for floor 5
        int riders;     // already aboard, bound for floor 3
        std::int64_t transferFrames;
    } cases[] = {
        {"loading, room for all who wait", ElevatorState::Loading, Direction::Up, 1, 3, 0, 3},
        {"loading, fewer places than people", ElevatorState::Loading, Direction::Up, 1, 20, 5, 3},
        {"loading, full", ElevatorState::Loading, Direction::Up, 1, 4, 8, 0},
        {"loading, nobody waits", ElevatorState::Loading, Direction::Up, 1, 0, 2, 0},
        {"loading at the bottom facing down turns first", ElevatorState::Loading, Direction::Down,
         1, 3, 0, 0},
        {"unloading riders for this floor", ElevatorState::Unloading, Direction::Up, 3, 0, 4, 4},
        {"unloading, nobody for this floor", ElevatorState::Unloading, Direction::Up, 2, 0, 4, 0},
        {"moving", ElevatorState::Moving, Direction::Up, 2, 0, 4, 0},
        {"idle", ElevatorState::Idle, Direction::Up, 1, 3, 0, 0},
    };
    for (const auto& c : cases) {
        Building::ResetInstance();
        actors.clear();
        BuildBuilding(1);
        for (int rider = 0; rider < c.riders; ++rider) {
            Employee& aboard = AddActor(3);
            ElevatorCarTestPeer::Place(car(), ElevatorState::Loading, Direction::Up, 1);
            FloorAt(1).BoardNextWaiting(&car());
            ASSERT_EQ(aboard.GetLocation(), &car());
        }
        for (int waiting = 0; waiting < c.waitingUp; ++waiting) {
            AddWaiting(c.floor, 5);
        }
        Place(c.state, c.direction, c.floor, {c.floor});
        const std::int64_t frames = TransferFrames(car(), &FloorAt(c.floor), timers);
        EXPECT_EQ(frames, c.transferFrames) << c.situation;
        // Each counted frame moves one person, as the car's own update would.
        const std::size_t aboard = car().GetPassengers().size();
        for (std::int64_t frame = 0; frame < frames; ++frame) {
            car().TransferOne(1.0F);
        }
        EXPECT_EQ(car().GetState(), c.state) << c.situation;
        EXPECT_EQ(car().GetPassengers().size(), c.state == ElevatorState::Loading
                                                    ? aboard + static_cast<std::size_t>(frames)
                                                    : aboard - static_cast<std::size_t>(frames))
            << c.situation;
    }
}

// A car keeps the quiet frames it counted while they depend on it alone, and its frames then
// only count the timer down; whatever else changes it must make it count again, or a headless
// day would pass over a frame that does something.
TEST_F(ElevatorCarTest, TheQuietFramesItKeptEndWhenItChanges) {
    constexpr std::int64_t Forever = std::numeric_limits<std::int64_t>::max();
    const CountdownTables timers(1.0F);
    Place(ElevatorState::Idle, Direction::Up, 1, {});
    ASSERT_EQ(car().QuietFrames(timers, &FloorAt(1), false), Forever);
    car().AddDestination(4);
    EXPECT_EQ(car().QuietFrames(timers, &FloorAt(1), false), 0) << "given a stop";
    car().Update(1.0F);
    ASSERT_EQ(car().GetState(), ElevatorState::Moving);

    ASSERT_EQ(car().QuietFrames(timers, &FloorAt(1), false), 15);
    for (int frame = 0; frame < 3; ++frame) {
        car().Update(1.0F);
    }
    EXPECT_EQ(car().QuietFrames(timers, &FloorAt(1), false), 12) << "counted down with its timer";
    EXPECT_EQ(car().GetTravelTimer(), 12.0F);
    // A frame of another length is updated in full, and the count found again from the timer.
    car().Update(2.5F);
    EXPECT_EQ(car().GetTravelTimer(), 9.5F);
    EXPECT_EQ(car().QuietFrames(timers, &FloorAt(1), false), 10);
    ElevatorCarTestPeer::Place(car(), ElevatorState::Idle, Direction::Up, 2);
    EXPECT_EQ(car().QuietFrames(timers, &FloorAt(2), false), 0) << "placed idle with a stop";
}

// At the program's pace the count is the frames before the one that steps to the next floor,
// and passing them leaves the timer that updating through them leaves.
TEST_F(ElevatorCarTest, PassingQuietFramesLeavesTheTimerThatUpdatingLeaves) {
    const float step = 20.0F / 60.0F;
    const CountdownTables timers(step);
    Place(ElevatorState::Moving, Direction::Up, 2, {4});
    const std::int64_t quiet = car().QuietFrames(timers, &FloorAt(2), false);
    ASSERT_GT(quiet, 40);
    car().PassQuietFrames(quiet, timers);
    const float passed = car().GetTravelTimer();

    Building::ResetInstance();
    BuildBuilding(1);
    Place(ElevatorState::Moving, Direction::Up, 2, {4});
    for (std::int64_t frame = 0; frame < quiet; ++frame) {
        car().Update(step);
        ASSERT_EQ(car().GetCurrentFloor(), 2) << frame;
    }
    EXPECT_EQ(car().GetTravelTimer(), passed);
    EXPECT_EQ(car().QuietFrames(timers, &FloorAt(2), false), 0);
    car().Update(step);
    EXPECT_EQ(car().GetCurrentFloor(), 3);
}

// A car that stops at the top facing up turns in its first frame there, which otherwise only
// counts its doors down: the frames of their opening are quiet all the same, and passed at
// once or run one by one they leave it facing down, its rider aboard until the next frame.
TEST_F(ElevatorCarTest, ACarTurningAtItsEndWhileItsDoorsOpenOnlyCountsThemDown) {
    const float step = 20.0F / 60.0F;
    const CountdownTables timers(step);
    for (const bool atOnce : {true, false}) {
        Building::ResetInstance();
        actors.clear();
        scenario.doorTime = 4.0F;
        StartDay(Seed);
        BuildBuilding(1);
        AddWaiting(1, 5);
        car().AddDestination(1);
        UpdateUntil(ElevatorState::Moving, step);
        UpdateUntil(ElevatorState::Unloading, step);
        ASSERT_EQ(car().GetCurrentFloor(), 5) << atOnce;
        ASSERT_EQ(car().GetDirection(), Direction::Up) << atOnce;

        const std::int64_t quiet = car().QuietFrames(timers, &FloorAt(5), false);
        EXPECT_GE(quiet, 6) << atOnce;
        if (atOnce) {
            car().PassQuietFrames(quiet, timers);
        } else {
            for (std::int64_t frame = 0; frame < quiet; ++frame) {
                car().Update(step);
            }
        }
        EXPECT_EQ(car().GetDirection(), Direction::Down) << atOnce;
        EXPECT_EQ(car().GetPassengers().size(), 1U) << atOnce;
        car().Update(step);
        EXPECT_TRUE(car().GetPassengers().empty()) << atOnce;
    }
}

// With a transfer time, a car that stops to let riders out counts its doors' opening with its
// transfers: the frames foreseen end with the one that lets the last rider out, as updating
// frame by frame does, and those before the first one leaves may pass at once, turning the
// car at the top as its first frame there does.
TEST_F(ElevatorCarTest, ACarOpeningItsDoorsForRidersCountsThemWithItsTransfers) {
    const float step = 20.0F / 60.0F;
    const CountdownTables timers(step);
    std::vector<std::int64_t> leftAt[2];
    std::int64_t foreseen = 0;
    for (const bool foreseeing : {false, true}) {
        Building::ResetInstance();
        actors.clear();
        scenario.doorTime = 4.0F;
        scenario.transferTime = 1.0F;
        StartDay(Seed);
        BuildBuilding(1);
        AddWaiting(1, 5);
        AddWaiting(1, 5);
        car().AddDestination(1);
        UpdateUntil(ElevatorState::Moving, step);
        UpdateUntil(ElevatorState::Unloading, step);
        ASSERT_EQ(car().GetCurrentFloor(), 5);
        ASSERT_EQ(car().GetDirection(), Direction::Up);
        ASSERT_EQ(car().GetPassengers().size(), 2U);

        std::int64_t frame = 0;
        if (foreseeing) {
            ASSERT_TRUE(car().TransfersByTheFrame());
            foreseen = TransferFrames(car(), &FloorAt(5), timers);
            const std::int64_t people = car().PeopleToTransfer(&FloorAt(5), step);
            EXPECT_EQ(car().FramesToTransfer(people, timers, foreseen), foreseen);
            // The frames before the first that lets anybody out.
            frame = car().FramesToTransfer(0, timers, foreseen);
            car().CountTransferDown(frame, timers);
            EXPECT_EQ(car().GetDirection(), Direction::Down);
            EXPECT_EQ(car().GetPassengers().size(), 2U);
        }
        while (!car().GetPassengers().empty() && frame < 100) {
            const std::size_t aboard = car().GetPassengers().size();
            ++frame;
            foreseeing ? car().TransferOne(step) : car().Update(step);
            if (car().GetPassengers().size() < aboard) {
                leftAt[foreseeing ? 1 : 0].push_back(frame);
            }
        }
        EXPECT_EQ(car().GetState(), ElevatorState::Unloading) << foreseeing;
    }
    ASSERT_EQ(leftAt[0].size(), 2U);
    EXPECT_EQ(leftAt[1], leftAt[0]);
    EXPECT_EQ(foreseen, leftAt[0].back());
}

// A moving car may also pass at once the floors where it has no stop, short of the top and the
// bottom, where it turns: each takes the frame that comes to it and a floor's time. Passing
// them so, or updating frame by frame through them, leaves it on the same floor with the same
// timer, and the next frame brings it to its stop.
TEST_F(ElevatorCarTest, AMovingCarPassesTheFloorsWhereItHasNoStop) {
    const float step = 20.0F / 60.0F;
    const CountdownTables timers(step);
    const struct {
        const char* situation;
        Direction direction;
        FloorNumber floor;
        Stops stops;
        int floorsPassed;
        FloorNumber stop;
    } cases[] = {
        {"up from the ground floor to 4", Direction::Up, 1, {4}, 2, 4},
        {"down from the top to the ground floor", Direction::Down, 5, {1}, 3, 1},
        {"down from the top to 3", Direction::Down, 5, {1, 3}, 1, 3},
        {"up to the top", Direction::Up, 3, {5}, 1, 5},
        {"up to the next floor", Direction::Up, 3, {4}, 0, 4},
    };
    for (const auto& c : cases) {
        Building::ResetInstance();
        BuildBuilding(1);
        Place(ElevatorState::Moving, c.direction, c.floor, c.stops);
        const std::int64_t toNextFloor = car().QuietFrames(timers, &FloorAt(c.floor), false);
        const std::int64_t quiet = car().QuietFrames(timers, &FloorAt(c.floor), true);
        EXPECT_EQ(quiet, toNextFloor + c.floorsPassed * (toNextFloor + 1)) << c.situation;
        car().PassQuietFrames(quiet, timers);
        const FloorNumber passedTo = car().GetCurrentFloor();
        const float passedTimer = car().GetTravelTimer();

        Building::ResetInstance();
        BuildBuilding(1);
        Place(ElevatorState::Moving, c.direction, c.floor, c.stops);
        for (std::int64_t frame = 0; frame < quiet; ++frame) {
            car().Update(step);
            ASSERT_EQ(car().GetState(), ElevatorState::Moving) << c.situation << " " << frame;
        }
        EXPECT_EQ(car().GetCurrentFloor(), passedTo) << c.situation;
        EXPECT_EQ(car().GetTravelTimer(), passedTimer) << c.situation;
        car().Update(step);
        EXPECT_EQ(car().GetCurrentFloor(), c.stop) << c.situation;
        EXPECT_EQ(car().GetState(), ElevatorState::Unloading) << c.situation;
    }
}

// A car of 4 s doors and a 1.5 s transfer: the doors open for 2 s before the first person
// moves, each then takes 1.5 s of the frames' time whatever their length (two in one frame if
// it is long enough), and the doors' other 2 s are added to the first floor's travel.
TEST_F(ElevatorCarTest, DoorsAndATransferTimeTakeTheirTimeAtAnyFrameLength) {
    for (const float dt : {0.25F, 0.5F, 1.0F, 2.0F}) {
        Building::ResetInstance();
        actors.clear();
        scenario.doorTime = 4.0F;
        scenario.transferTime = 1.5F;
        StartDay(Seed);
        BuildBuilding(1);
        for (int waiting = 0; waiting < 3; ++waiting) {
            AddWaiting(1, 5);
        }
        car().AddDestination(1);
        car().Update(dt);
        ASSERT_EQ(car().GetState(), ElevatorState::Loading) << dt;
        // The k-th boards 2 + 1.5 k s after the car began its stop, in the first frame that
        // ends at or after that.
        float elapsed = 0.0F;
        std::vector<float> boarded;
        while (car().GetState() == ElevatorState::Loading && elapsed < 30.0F) {
            const std::size_t before = car().GetPassengers().size();
            car().Update(dt);
            elapsed += dt;
            for (std::size_t k = before; k < car().GetPassengers().size(); ++k) {
                boarded.push_back(elapsed);
            }
        }
        ASSERT_EQ(boarded.size(), 3U) << dt;
        for (std::size_t k = 0; k < boarded.size(); ++k) {
            const float due = 2.0F + 1.5F * static_cast<float>(k + 1);
            EXPECT_GE(boarded[k], due) << dt << " passenger " << k;
            EXPECT_LT(boarded[k], due + dt) << dt << " passenger " << k;
        }
        EXPECT_EQ(car().GetState(), ElevatorState::Moving) << dt;
        EXPECT_EQ(car().GetTravelTimer(), 15.0F + 2.0F) << dt;
    }
}

// A car with riders and room holds at the ground floor for more after the last one boarded:
// it leaves once the dwell time has passed, counting from the frame it found nobody to board,
// or at once when full; anyone who comes meanwhile boards and the hold begins again. Nowhere
// else does it hold, and without a dwell time it leaves at once.
TEST_F(ElevatorCarTest, ACarWithRoomHoldsAtTheGroundFloorForMore) {
    const struct {
        const char* situation;
        float dwellTime;
        FloorNumber floor;
        float dt;
        int riders;
        int framesToLeave;
    } cases[] = {
        {"3 s at a second a frame", 3.0F, 1, 1.0F, 2, 4},
        {"3 s at half a second a frame", 3.0F, 1, 0.5F, 2, 7},
        {"3 s at two seconds a frame", 3.0F, 1, 2.0F, 2, 3},
        {"no dwell time", 0.0F, 1, 1.0F, 2, 1},
        {"full", 3.0F, 1, 1.0F, 8, 1},
        {"upstairs", 3.0F, 3, 1.0F, 2, 1},
    };
    for (const auto& c : cases) {
        Building::ResetInstance();
        actors.clear();
        scenario.dwellTime = c.dwellTime;
        StartDay(Seed);
        BuildBuilding(1);
        Place(ElevatorState::Loading, Direction::Up, c.floor, {c.floor});
        for (int rider = 0; rider < c.riders; ++rider) {
            AddWaiting(c.floor, 5);
        }
        for (int rider = 0; rider < c.riders; ++rider) {
            car().Update(c.dt);
        }
        ASSERT_EQ(car().GetPassengers().size(), static_cast<std::size_t>(c.riders)) << c.situation;
        // The frame that finds nobody to board begins the hold; the one at or past its end
        // sets off.
        EXPECT_EQ(UpdateUntil(ElevatorState::Moving, c.dt, 50), c.framesToLeave) << c.situation;
    }
    // One who comes during the hold boards, and the hold begins again after them.
    Building::ResetInstance();
    actors.clear();
    scenario.dwellTime = 3.0F;
    StartDay(Seed);
    BuildBuilding(1);
    Place(ElevatorState::Loading, Direction::Up, 1, {1});
    AddWaiting(1, 5);
    car().Update(1.0F);
    car().Update(1.0F);
    car().Update(1.0F);
    ASSERT_EQ(car().GetState(), ElevatorState::Loading);
    AddWaiting(1, 4);
    car().Update(1.0F);
    EXPECT_EQ(car().GetPassengers().size(), 2U);
    EXPECT_EQ(UpdateUntil(ElevatorState::Moving, 1.0F, 50), 4);
}

// A transfer time shorter than a frame moves several people in one frame, and one that is no
// whole number of frames carries what the frame overshot to the next person: the k-th gets in
// (and out) k transfer times after the stop began, in the first frame that ends at or after it.
TEST_F(ElevatorCarTest, TransfersShorterThanAFrameOrNotAWholeNumberOfFramesKeepTheirTime) {
    const struct {
        float dt;
        float transfer;
    } cases[] = {{1.0F, 0.3F}, {0.5F, 0.7F}, {0.25F, 0.1F}, {1.0F / 3.0F, 0.2F}};
    for (const auto& each : cases) {
        Building::ResetInstance();
        actors.clear();
        scenario.transferTime = each.transfer;
        StartDay(Seed);
        BuildBuilding(1);
        for (int waiting = 0; waiting < 4; ++waiting) {
            AddActor(3);
        }
        // Frame by frame from the one that began the stop: when each got in or out.
        const auto moved = [&](ElevatorState during) {
            float elapsed = 0.0F;
            std::vector<float> times;
            while (car().GetState() == during && elapsed < 30.0F) {
                const std::size_t before = car().GetPassengers().size();
                car().Update(each.dt);
                elapsed += each.dt;
                const std::size_t after = car().GetPassengers().size();
                for (std::size_t k = std::min(before, after); k < std::max(before, after); ++k) {
                    times.push_back(elapsed);
                }
            }
            return times;
        };
        car().AddDestination(1);
        car().Update(each.dt);
        ASSERT_EQ(car().GetState(), ElevatorState::Loading) << each.dt;
        const std::vector<float> boarded = moved(ElevatorState::Loading);
        ASSERT_EQ(car().GetState(), ElevatorState::Moving) << each.dt;
        UpdateUntil(ElevatorState::Unloading, each.dt, 100000);
        ASSERT_EQ(car().GetCurrentFloor(), 3);
        const std::vector<float> alighted = moved(ElevatorState::Unloading);
        for (const auto& [what, times] : {std::pair{"boards", boarded}, {"alights", alighted}}) {
            ASSERT_EQ(times.size(), 4U) << each.dt << " " << each.transfer << " " << what;
            for (std::size_t k = 0; k < times.size(); ++k) {
                const float due = each.transfer * static_cast<float>(k + 1);
                EXPECT_GE(times[k], due) << each.dt << " " << each.transfer << " " << what << k;
                EXPECT_LT(times[k], due + each.dt)
                    << each.dt << " " << each.transfer << " " << what << k;
            }
        }
    }
}

// Arriving at a stop, the doors open before anyone steps out; a car that stays with its doors
// open and is given its own floor again does not open them twice.
TEST_F(ElevatorCarTest, TheDoorsOpenOnArrivalAndOnlyWhenShut) {
    Building::ResetInstance();
    scenario.doorTime = 3.0F;
    StartDay(Seed);
    BuildBuilding(1);
    Employee& rider = AddActor(2);
    ElevatorCarTestPeer::Place(car(), ElevatorState::Loading, Direction::Up, 1);
    FloorAt(1).BoardNextWaiting(&car());
    ASSERT_EQ(rider.GetLocation(), &car());
    Place(ElevatorState::Moving, Direction::Up, 1, {2});
    UpdateUntil(ElevatorState::Unloading, 1.0F);
    ASSERT_EQ(car().GetCurrentFloor(), 2);
    // 1.5 s of doors at a second a frame: two frames, then the rider steps out.
    car().Update(1.0F);
    car().Update(1.0F);
    EXPECT_EQ(car().GetPassengers().size(), 1U);
    car().Update(1.0F);
    EXPECT_TRUE(car().GetPassengers().empty());
    UpdateUntil(ElevatorState::Idle, 1.0F);
    car().AddDestination(2);
    AddWaiting(2, 4);
    car().Update(1.0F);
    ASSERT_EQ(car().GetState(), ElevatorState::Loading);
    car().Update(1.0F);
    EXPECT_EQ(car().GetPassengers().size(), 1U) << "the doors were open already";
}

// The doors shut as the car leaves a stop, so they open again, and take their time, at every
// stop after it.
TEST_F(ElevatorCarTest, TheDoorsOpenAgainAtEveryStop) {
    Building::ResetInstance();
    scenario.doorTime = 4.0F;
    StartDay(Seed);
    BuildBuilding(1);
    AddActor(3);
    AddActor(4);
    AddActor(5);
    BoardAtGroundFloor();
    ASSERT_EQ(car().GetPassengers().size(), 3U);
    for (const FloorNumber stop : {3, 4, 5}) {
        UpdateUntil(ElevatorState::Moving, 1.0F);
        UpdateUntil(ElevatorState::Unloading, 1.0F);
        ASSERT_EQ(car().GetCurrentFloor(), stop);
        const std::size_t aboard = car().GetPassengers().size();
        // 2 s of doors at a second a frame: two frames, then the rider steps out.
        car().Update(1.0F);
        car().Update(1.0F);
        EXPECT_EQ(car().GetPassengers().size(), aboard) << "at floor " << stop;
        car().Update(1.0F);
        EXPECT_EQ(car().GetPassengers().size(), aboard - 1) << "at floor " << stop;
    }
}

TEST_F(ElevatorCarTest, DrawsEveryStateAndDirectionWord) {
    const struct {
        ElevatorState state;
        Direction direction;
        const char* line;
    } cases[] = {
        {ElevatorState::Moving, Direction::Up,
         "Elevator 1 State: Moving Direction: Up Passengers: 0 Current Floor: 2\n"},
        {ElevatorState::Loading, Direction::Down,
         "Elevator 1 State: Loading Direction: Down Passengers: 0 Current Floor: 2\n"},
        {ElevatorState::Unloading, Direction::Up,
         "Elevator 1 State: Unloading Direction: Up Passengers: 0 Current Floor: 2\n"},
        {ElevatorState::Idle, Direction::Down,
         "Elevator 1 State: Idle Direction: Down Passengers: 0 Current Floor: 2\n"},
        {static_cast<ElevatorState>(4), static_cast<Direction>(9),
         "Elevator 1 State: InvalidState Direction: Down Passengers: 0 Current Floor: 2\n"},
    };
    for (const auto& c : cases) {
        ElevatorCarTestPeer::Place(car(), c.state, c.direction, 2);
        EXPECT_EQ(Line(car()), c.line);
    }
}

}  // namespace
}  // namespace elevator
