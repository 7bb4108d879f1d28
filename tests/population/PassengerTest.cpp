// A period's passengers appear on their floor, ride once and leave the building; the day of a
// period ends when the last of them has arrived.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "building/Building.h"
#include "locations/Floor.h"
#include "population/ActorRegistry.h"
#include "population/ArrivalSchedule.h"
#include "population/Passenger.h"
#include "sim/HeadlessDay.h"
#include "sim/Simulation.h"
#include "support/Periods.h"
#include "support/WorldFixture.h"

namespace elevator {
namespace {

using PassengerTest = WorldFixture;

TEST_F(PassengerTest, APassengerRidesFromItsFloorAndLeavesTheBuilding) {
    BuildBuilding(1);
    // Frames fall on whole counts of the fixture's clock.
    const SimTime appeared = 26700.0F + 10 * CountStep;
    Passenger passenger(1, 3, 1, appeared);
    ActorRegistry& registry = ActorRegistry::GetInstance();
    registry.AddPassenger(&passenger);
    EXPECT_TRUE(FloorAt(3).Holds(&passenger));
    EXPECT_EQ(passenger.GetTrip().requestTime, appeared);
    EXPECT_EQ(registry.GetCount(), 1U);
    for (SimTime time = 26700.0F + 20 * CountStep;
         passenger.GetLocation() != nullptr && time < 27000.0F; time += 10 * CountStep) {
        RunFrameAt(time);
    }
    EXPECT_EQ(passenger.GetLocation(), nullptr) << "nowhere once it has arrived";
    EXPECT_EQ(registry.GetPassengerCount(), 0U);
    EXPECT_EQ(registry.FindPassenger(1), nullptr);
    EXPECT_EQ(registry.GetCount(), 0U);
    EXPECT_EQ(passenger.GetTrip().originFloor, 3);
    EXPECT_EQ(passenger.GetTrip().arrivalFloor, 1);
    EXPECT_EQ(passenger.GetTrip().requestTime, appeared);
    EXPECT_FALSE(FloorAt(1).Holds(&passenger));
}

struct PeriodDayEnd {
    DayResult result;
    SimTime ended = 0.0F;
    std::size_t passengersLeft = 0;
};

// The day of a period, its passengers drawn or, where given, `passengers`.
PeriodDayEnd RunPeriod(const Scenario& scenario, std::uint32_t seed,
                       const std::vector<ArrivalSchedule::Appearance>* passengers = nullptr) {
    PeriodDayEnd end;
    auto options = HeadlessDay::Options().Inspecting([&end] {
        end.ended = Simulation::GetInstance().GetSimTime();
        end.passengersLeft = ActorRegistry::GetInstance().GetPassengerCount();
    });
    ArrivalSchedule schedule = ArrivalSchedule::Draw(scenario, seed);
    if (passengers != nullptr) {
        schedule.appearances = *passengers;
        options.WithArrivals(schedule);
    }
    end.result = HeadlessDay::Run(scenario, seed, options);
    return end;
}

// With nobody working in the building, a period brings nobody and its day ends at once.
TEST(PeriodDayTest, APeriodWithNoOneInItEndsAtItsFirstFrame) {
    Scenario empty = PeriodDay(LunchPeriod(), 3);
    empty.employees = 0;
    const PeriodDayEnd end = RunPeriod(empty, 5);
    EXPECT_EQ(end.result.status, 0);
    EXPECT_TRUE(end.result.people.empty());
    EXPECT_TRUE(end.result.trips.empty());
    EXPECT_GT(end.ended, LunchPeriod().start);
    EXPECT_LT(end.ended, LunchPeriod().start + 1.0F);
}

// Every passenger rides once and leaves; the day ends in the frame in which the last one
// stepped out, long before its bound.
TEST(PeriodDayTest, APeriodsDayEndsWhenItsLastPassengerHasArrived) {
    const PeriodDayEnd end = RunPeriod(PeriodDay(LunchPeriod(), 4), 9);
    EXPECT_GT(end.result.people.size(), 400U);
    EXPECT_EQ(end.result.trips.size(), end.result.people.size());
    EXPECT_EQ(end.passengersLeft, 0U);
    EXPECT_EQ(end.result.stillWaiting + end.result.stillRiding, 0U);
    SimTime lastArrival = 0.0F;
    for (const TripRecord& trip : end.result.trips) {
        lastArrival = std::max(lastArrival, trip.arrivalTime);
    }
    EXPECT_EQ(end.ended, lastArrival);
    EXPECT_LT(end.ended, LunchPeriod().End() + TrafficPeriod::Overrun);
    for (const DayResult::Person& person : end.result.people) {
        EXPECT_TRUE(person.passenger);
        EXPECT_FALSE(person.employee);
    }
}

// A period whose passengers are not all delivered runs on for an hour past its end and no
// longer: with no car to take her, one passenger waits until the first frame past 12:00 of a
// period from 10:00 to 11:00, and is counted still waiting.
TEST(PeriodDayTest, APeriodsDayNotClearedEndsAnHourAfterThePeriod) {
    const TrafficPeriod morning = TrafficPeriod::Of("morning", 36000.0F, 60, 4.0, 1.0, 0.0, 0.0);
    const std::vector<ArrivalSchedule::Appearance> alone = {{36060.0F, 1, 4}};
    const PeriodDayEnd end = RunPeriod(PeriodDay(morning, 0), 3, &alone);
    EXPECT_TRUE(end.result.trips.empty());
    EXPECT_EQ(end.result.stillWaiting, 1U);
    EXPECT_GT(end.ended, 43200.0F);
    EXPECT_LT(end.ended, 43200.0F + 1.0F);
}

// A passenger between upper floors never comes to the ground floor, though the cars wait there
// idle at the start: it is served all the same, whichever side of it the idle cars stand.
TEST(PeriodDayTest, AnInterfloorPassengerNeverTouchesTheGroundFloor) {
    for (const std::int64_t cars : {1, 2, 3}) {
        const TrafficPeriod interfloor =
            TrafficPeriod::Of("interfloor", 36000.0F, 60, 4.0, 0.0, 0.0, 1.0);
        Scenario building = PeriodDay(interfloor, cars);
        building.population = {100, 100, 100, 100};
        const PeriodDayEnd end = RunPeriod(building, 3);
        EXPECT_GT(end.result.trips.size(), 150U) << cars << " cars";
        EXPECT_EQ(end.result.trips.size(), end.result.people.size()) << cars << " cars";
        for (const TripRecord& trip : end.result.trips) {
            EXPECT_NE(trip.originFloor, GroundFloorNumber);
            EXPECT_NE(trip.arrivalFloor, GroundFloorNumber);
            EXPECT_NE(trip.originFloor, trip.arrivalFloor);
        }
        EXPECT_EQ(end.passengersLeft, 0U) << cars << " cars";
    }
    // Alone, bound up from floor 2 with every car idle below it, at the ground floor.
    const std::vector<ArrivalSchedule::Appearance> alone = {{36060.0F, 2, 4}};
    for (const std::int64_t cars : {1, 2, 3}) {
        const TrafficPeriod interfloor =
            TrafficPeriod::Of("interfloor", 36000.0F, 60, 4.0, 0.0, 0.0, 1.0);
        const PeriodDayEnd end = RunPeriod(PeriodDay(interfloor, cars), 3, &alone);
        ASSERT_EQ(end.result.trips.size(), 1U) << cars << " cars";
        EXPECT_EQ(end.result.trips.front().arrivalFloor, 4);
        EXPECT_LT(end.result.trips.front().boardTime, 36060.0F + 20.0F) << "one floor away";
    }
}

}  // namespace
}  // namespace elevator
