/*
 * Takes single actors by hand through the steps of a trip and checks the floor queues, the car's
 * passengers, the actor's location and its trip record after them. RunFrameAt sets the simulation
 * time that the next step stamps into the record, so it has to come before the step whose time a
 * test expects. An actor joins a floor queue when created, boards through Board, and alights once
 * the car has been placed unloading at another floor, which hands its record to the shared
 * ElevatorOutput. The customer tests add the visit that runs down and sends the actor back to
 * floor 1.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "population/Actor.h"
#include "population/Customer.h"
#include "sim/ElevatorOutput.h"
#include "sim/Simulation.h"
#include "support/ElevatorCarTestPeer.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace elevator {
namespace {

using Riders = std::vector<Actor*>;
using Waiting = Floor::Queue;

// A building without cars of its own, and a car outside it that moves only when a test says
// so; the frames stay before 07:30, when nobody arrives by themselves.
class ActorTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        BuildBuilding(0);
    }

  public:
    // Boards `actor`, waiting on `floor`, into the car loading there.
    void Board(Actor& actor, FloorNumber floor) {
        ElevatorCarTestPeer::Place(car, ElevatorState::Loading, Direction::Up, floor);
        actor.BoardCar(&car);
    }

    // Public, like Board, because the lambdas in the table of wrong transitions reach both through
    // an ActorTest&, and a derived test class may not use protected members through a reference to
    // its base.
    ElevatorCar car{1};
};

TEST_F(ActorTest, ANewActorJoinsTheGroundFloorAndRecordsItsRequest) {
    // The fraction is 15/32, which a float holds exactly at this size, so the record can be
    // compared with ==.
    RunFrameAt(26800.46875F);
    Employee& upstairs = AddActor(5);
    Employee& staying = AddActor(1);
    EXPECT_EQ(FloorAt(1).GetUpQueue(), Waiting{&upstairs});
    EXPECT_FALSE(FloorAt(1).HasDownCalls());
    EXPECT_EQ(upstairs.GetLocation(), &FloorAt(1));
    EXPECT_EQ(staying.GetLocation(), &FloorAt(1));
    // The fields are request, board and arrival time, then origin and arrival floor; zeros stand
    // for what has not happened yet. The actor bound for floor 1 gets the same record although it
    // joins no queue.
    const TripRecord expected{26800.46875F, 0.0F, 0.0F, 1, 0};
    EXPECT_EQ(upstairs.GetTrip(), expected);
    EXPECT_EQ(staying.GetTrip(), expected);
}

TEST_F(ActorTest, BoardingMovesTheActorFromTheQueueIntoTheCar) {
    Employee& ahead = AddActor(3);
    Employee& actor = AddActor(4);
    RunFrameAt(26850.0F);
    // The actor that boards is second in the queue, so a BoardCar that took out the front of the
    // queue instead of the actor itself would fail here.
    Board(actor, 1);
    EXPECT_EQ(FloorAt(1).GetUpQueue(), Waiting{&ahead});
    EXPECT_EQ(car.GetPassengers(), Riders{&actor});
    EXPECT_EQ(car.GetStops(), std::vector<FloorNumber>{4});
    EXPECT_EQ(actor.GetLocation(), &car);
    EXPECT_EQ(actor.GetTrip().boardTime, 26850.0F);
}

TEST_F(ActorTest, AlightingAtFloorThreeHandsInOneFinishedRecord) {
    Employee& actor = AddActor(3);
    RunFrameAt(26810.0F);
    Board(actor, 1);
    ElevatorCarTestPeer::Place(car, ElevatorState::Unloading, Direction::Up, 3);
    RunFrameAt(26900.0F);
    actor.Alight();
    EXPECT_EQ(actor.GetLocation(), &FloorAt(3));
    EXPECT_TRUE(car.GetPassengers().empty());
    EXPECT_FALSE(FloorAt(3).HasUpCalls() || FloorAt(3).HasDownCalls()) << "it stands, not waits";
    // The actor is added before this test runs a frame, so its request carries the fixture's
    // starting time of 26700; the other two times are those of the frames run just before boarding
    // and alighting.
    const TripRecord expected{26700.0F, 26810.0F, 26900.0F, 1, 3};
    EXPECT_EQ(actor.GetTrip(), expected);
    EXPECT_EQ(ElevatorOutput::GetInstance().GetTripRecords(), std::vector<TripRecord>{expected});
}

// The cases share one world: actors and passengers of earlier rows are still there in later ones.
// That is why each row compares against a snapshot taken after its own preparation and not against
// fixed values.
TEST_F(ActorTest, ATransitionInTheWrongSituationChangesNothing) {
    const struct {
        const char* situation;
        std::function<void(ActorTest&, Actor&)> prepare;
        std::function<void(ActorTest&, Actor&)> transition;
    } cases[] = {
        {"boarding while riding", [](ActorTest& t, Actor& a) { t.Board(a, 1); },
         [](ActorTest& t, Actor& a) { a.BoardCar(&t.car); }},
        {"calling while riding", [](ActorTest& t, Actor& a) { t.Board(a, 1); },
         [](ActorTest&, Actor& a) { a.CallElevator(); }},
        {"alighting while waiting", [](ActorTest&, Actor&) {},
         [](ActorTest&, Actor& a) { a.Alight(); }},
    };
    SimTime time = 26700.0F;
    for (const auto& c : cases) {
        Employee& actor = AddActor(4);
        c.prepare(*this, actor);
        // Time moves on between preparation and transition so that a wrongly renewed time shows.
        // In the first row the actor boards at 26700 and tries again at 26710; a second stamp
        // would change its boardTime.
        time += 10.0F;
        RunFrameAt(time);
        const TripRecord trip = actor.GetTrip();
        Location* const location = actor.GetLocation();
        // The passengers and the queue are copied, since references would follow the very change
        // the test looks for.
        const Riders passengers = car.GetPassengers();
        const Waiting waiting = FloorAt(1).GetUpQueue();
        const std::size_t records = ElevatorOutput::GetInstance().GetTripRecords().size();

        c.transition(*this, actor);

        EXPECT_EQ(actor.GetTrip(), trip) << c.situation;
        EXPECT_EQ(actor.GetLocation(), location) << c.situation;
        EXPECT_EQ(car.GetPassengers(), passengers) << c.situation;
        EXPECT_EQ(FloorAt(1).GetUpQueue(), waiting) << c.situation;
        EXPECT_EQ(ElevatorOutput::GetInstance().GetTripRecords().size(), records) << c.situation;
    }
}

TEST_F(ActorTest, ACustomerCountsItsVisitDownInWholeSeconds) {
    // What is left loses its fraction after each update: 900 - 0.4 = 899.6 gives 899, and 900 -
    // 1.5 = 898.5 gives 898. Once it is 0 or less the destination turns to floor 1, and a long
    // step may take it well below zero, as 2 - 300 = -298 shows.
    const struct {
        std::int64_t visit;
        float dt;
        std::int64_t left;
        FloorNumber destination;
    } cases[] = {
        {900, 0.4F, 899, 4},
        {900, 1.5F, 898, 4},
        {1, 0.4F, 0, 1},
        {2, 300.0F, -298, 1},
    };
    for (const auto& c : cases) {
        Customer customer(c.visit, 401, 4);
        customer.Update(c.dt);
        EXPECT_EQ(customer.GetVisitTimeRemaining(), c.left) << c.visit << " - " << c.dt;
        EXPECT_EQ(customer.GetDestination(), c.destination) << c.visit << " - " << c.dt;
    }
}

TEST_F(ActorTest, ACustomerWhoseVisitIsOverCallsACarFromItsFloor) {
    Customer customer(1, 401, 3);
    Board(customer, 1);
    ElevatorCarTestPeer::Place(car, ElevatorState::Unloading, Direction::Up, 3);
    customer.Alight();
    RunFrameAt(26950.0F);
    // This takes the visit from 1 to 0, so the destination becomes floor 1, and from floor 3 that
    // is a call in the down queue.
    customer.Update(1.0F);
    EXPECT_EQ(FloorAt(3).GetDownQueue(), Waiting{&customer});
    EXPECT_EQ(customer.GetTrip().originFloor, 3);
    EXPECT_EQ(customer.GetTrip().requestTime, 26950.0F);
    // The visit stays over, so the next update calls again. Unlike a call made while riding, a
    // call made while waiting does have an effect: it moves the request time from 26950 to 26960
    // without a second place in the queue.
    RunFrameAt(26960.0F);
    customer.Update(1.0F);
    EXPECT_EQ(FloorAt(3).GetDownQueue(), Waiting{&customer}) << "queued once";
    EXPECT_EQ(customer.GetTrip().requestTime, 26960.0F) << "the request is renewed";
}

TEST_F(ActorTest, EachNewActorWritesItsEvent) {
    TempFolder folder;
    environment.outputFolder = folder.Path();
    // The new output folder has to be configured before the actors exist, because constructing
    // them is what writes the events.
    Simulation::GetInstance().Configure(environment);
    RunFrameAt(26999.921875F);
    Employee employee(1, 5);
    Customer customer(900, 401, 2);
    EXPECT_EQ(folder.Read("EventLog.dat"),
              "-----------------------\n"
              "Begin New Elevator Data\n"
              "-----------------------\n"
              "26999.9 : Employee Added 1\n"
              "26999.9 : Customer Added 401\n");
}

}  // namespace
}  // namespace elevator
