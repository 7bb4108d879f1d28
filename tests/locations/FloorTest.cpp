/*
 * Checks how a floor sorts waiting actors into an up queue and a down queue, and how it hands them
 * to an elevator car. Some tests use a standalone Floor and add actors to it directly. The
 * boarding tests first build a building through the fixture, then force a car into a chosen state,
 * direction and floor before asking that floor to board someone.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "locations/Floor.h"
#include "population/Customer.h"
#include "support/ElevatorCarTestPeer.h"
#include "support/WorldFixture.h"

namespace elevator {
namespace {

using FloorTest = WorldFixture;
using Queue = Floor::Queue;
using Riders = std::vector<Actor*>;

TEST_F(FloorTest, QueuesAnActorByWhereItIsBound) {
    const struct {
        FloorNumber floor;
        FloorNumber destination;
        bool up;
        bool down;
    } cases[] = {
        {3, 5, true, false},  {3, 4, true, false},  {3, 1, false, true},
        {3, 3, false, false}, {1, 1, false, false}, {5, 1, false, true},
    };
    // Each row gets a new floor and actor, so no call carries over. From floor 3, destination 4
    // gives an up call and 1 a down call, while 3 gives neither.
    for (const auto& c : cases) {
        Floor floor(c.floor);
        Employee& actor = AddActor(c.destination);
        floor.AddActor(&actor);
        EXPECT_EQ(floor.HasUpCalls(), c.up) << c.floor << " to " << c.destination;
        EXPECT_EQ(floor.HasDownCalls(), c.down) << c.floor << " to " << c.destination;
    }
}

TEST_F(FloorTest, AnActorAlreadyWaitingIsNeitherMovedNorAddedAgain) {
    BuildBuilding(0);
    Floor floor(3);
    Customer customer(1, 1, 5);
    floor.AddActor(&customer);
    floor.AddActor(&customer);
    customer.Update(1.0F);  // the visit is over: now bound for floor 1, below this floor
    ASSERT_EQ(customer.GetDestination(), 1);
    // The customer now belongs below floor 3, so a floor that queued it again would show it in the
    // down queue too.
    floor.AddActor(&customer);
    EXPECT_EQ(floor.GetUpQueue(), Queue{&customer});
    EXPECT_EQ(floor.GetDownQueue(), Queue{});
}

TEST_F(FloorTest, RemovingKeepsTheOrderOfTheOthers) {
    Floor floor(2);
    Employee& a = AddActor(5);
    Employee& b = AddActor(4);
    Employee& c = AddActor(3);
    Employee& elsewhere = AddActor(1);
    for (Actor* actor : {&a, &b, &c}) {
        floor.AddActor(actor);
    }
    // This actor was never queued here, so removing it must leave all three entries alone.
    floor.RemoveActor(&elsewhere);
    EXPECT_EQ(floor.GetUpQueue(), (Queue{&a, &b, &c}));
    floor.RemoveActor(&b);
    EXPECT_EQ(floor.GetUpQueue(), (Queue{&a, &c}));
}

TEST_F(FloorTest, BoardsOnlyIntoALoadingCarFromTheQueueOfItsDirection) {
    BuildBuilding(1);
    ElevatorCar& car = Car(0);
    Employee& down = AddWaiting(3, 1);
    // The direction matches the waiting actor here, so only the state can keep it from boarding.
    for (const ElevatorState state :
         {ElevatorState::Moving, ElevatorState::Unloading, ElevatorState::Idle}) {
        ElevatorCarTestPeer::Place(car, state, Direction::Down, 3);
        FloorAt(3).BoardNextWaiting(&car);
    }
    // Now the state allows boarding and only the direction is wrong.
    ElevatorCarTestPeer::Place(car, ElevatorState::Loading, Direction::Up, 3);
    FloorAt(3).BoardNextWaiting(&car);
    EXPECT_TRUE(car.GetPassengers().empty());
    EXPECT_EQ(FloorAt(3).GetDownQueue(), Queue{&down});
}

TEST_F(FloorTest, BoardsTheOldestWaitingActorFirst) {
    BuildBuilding(1);
    ElevatorCar& car = Car(0);
    Employee& a = AddActor(4);
    Employee& b = AddActor(3);
    ElevatorCarTestPeer::Place(car, ElevatorState::Loading, Direction::Up, 1);
    // One call boards one actor, so b stays queued until the second call.
    FloorAt(1).BoardNextWaiting(&car);
    EXPECT_EQ(car.GetPassengers(), Riders{&a});
    EXPECT_EQ(FloorAt(1).GetUpQueue(), Queue{&b});
    FloorAt(1).BoardNextWaiting(&car);
    EXPECT_EQ(car.GetPassengers(), (Riders{&a, &b}));
    EXPECT_FALSE(FloorAt(1).HasUpCalls());
}

TEST_F(FloorTest, DrawsItsNumberAndBothQueueSizes) {
    Floor empty(4);
    std::ostringstream emptyLine;
    empty.Draw(emptyLine);
    EXPECT_EQ(emptyLine.str(), "Floor 4 Up: 0 Down: 0\n");

    Floor busy(3);
    // From floor 3, destinations 5 and 4 count as up and 1 as down.
    for (const FloorNumber destination : {5, 4, 1}) {
        busy.AddActor(&AddActor(destination));
    }
    std::ostringstream busyLine;
    busy.Draw(busyLine);
    EXPECT_EQ(busyLine.str(), "Floor 3 Up: 2 Down: 1\n");
}

}  // namespace
}  // namespace elevator
