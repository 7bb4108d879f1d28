#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>
#include <vector>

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

// The rush is drawn among the people of the floors above the ground floor: a population that
// is not one number, at least 0, for each of them, summing to the employees, is refused before
// its day begins.
TEST_F(DayScopeTest, APopulationThatIsNotTheBuildingsEmployeesIsRefused) {
    Scenario building = WithCars(2);
    building.floors = 4;
    building.population = {10, 0, 20};
    building.employees = 30;
    EXPECT_EQ(HeadlessDay::Run(building, 3).status, 0);
    for (const auto& [floors, population, employees] :
         std::vector<std::tuple<std::int64_t, std::vector<std::int64_t>, std::int64_t>>{
             {5, {10, 0, 20}, 30},
             {3, {10, 0, 20}, 30},
             {4, {10, 0, 20}, 31},
             {4, {40, -10, 0}, 30}}) {
        Scenario wrong = building;
        wrong.floors = floors;
        wrong.population = population;
        wrong.employees = employees;
        EXPECT_THROW(HeadlessDay::Run(wrong, 3), std::invalid_argument)
            << floors << " floors, " << employees << " employees";
    }
}

}  // namespace
}  // namespace elevator
