#include <gtest/gtest.h>

#include <stdexcept>

#include "sim/DayScope.h"
#include "sim/HeadlessDay.h"
#include "support/FreshDay.h"
#include "support/Scenarios.h"

namespace elevator {
namespace {

using DayScopeTest = FreshDay<>;

// A person keeps one bit for each floor whose queue holds them: a building of as many floors
// runs, and one taller is refused before its day begins rather than left to chance.
TEST_F(DayScopeTest, ABuildingTallerThanTheQueuesBitsIsRefused) {
    Scenario tallest = WithCars(2);
    tallest.floors = Scenario::MaxFloors;
    tallest.employees = 16;
    const DayResult ran = HeadlessDay::Run(tallest, 3);
    EXPECT_EQ(ran.status, 0);
    EXPECT_GE(ran.trips.size(), 16U);
    for (const TripRecord& trip : ran.trips) {
        EXPECT_LE(trip.arrivalFloor, Scenario::MaxFloors);
    }
    Scenario taller = tallest;
    taller.floors = Scenario::MaxFloors + 1;
    EXPECT_THROW(HeadlessDay::Run(taller, 3), std::invalid_argument);
    EXPECT_THROW(day->Restart(Environment{}, taller), std::invalid_argument);
}

}  // namespace
}  // namespace elevator
