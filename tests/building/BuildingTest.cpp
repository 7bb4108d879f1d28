/*
 * Checks that the building creates the floors and cars it is asked for, finds them again, and
 * draws them. The tests share one instance through Building::GetInstance(), filled either by the
 * fixture's BuildBuilding or by Init directly. Since Init appends, a test that goes through
 * several buildings calls ResetInstance before each.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "building/Building.h"
#include "locations/ElevatorCar.h"
#include "locations/GroundFloor.h"
#include "support/WorldFixture.h"

namespace elevator {
namespace {

using BuildingTest = WorldFixture;

TEST_F(BuildingTest, FindsFloorsOnlyWithinTheBuilding) {
    BuildBuilding(0);
    const Building& building = Building::GetInstance();
    EXPECT_NE(dynamic_cast<GroundFloor*>(building.GetFloor(1)), nullptr);
    for (FloorNumber number = 1; number <= 5; ++number) {
        ASSERT_NE(building.GetFloor(number), nullptr);
        EXPECT_EQ(building.GetFloor(number)->GetNumber(), number);
    }
    // Zero and six lie just past either end; the 64-bit extremes would expose a lookup that
    // narrows the number or overflows while working out an index.
    for (const FloorNumber outside :
         {FloorNumber{0}, FloorNumber{6}, FloorNumber{-1}, INT64_MIN, INT64_MAX}) {
        EXPECT_EQ(building.GetFloor(outside), nullptr) << outside;
    }
}

TEST_F(BuildingTest, CreatesTheCountsItIsGiven) {
    // A negative count creates nothing: {5, -2} gives five floors and no cars, and {-1, 0} gives
    // no floor at all, so looking up floor 0 + 1 finds null.
    const struct {
        std::int64_t floors;
        std::int64_t cars;
        FloorNumber topFloor;
        std::uint32_t carCount;
    } cases[] = {
        {5, 3, 5, 3}, {5, 0, 5, 0}, {5, -2, 5, 0}, {1, 1, 1, 1}, {0, 2, 0, 2}, {-1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // Without this the second case would still hold the first one's 3 cars instead of 0.
        Building::ResetInstance();
        Building& building = Building::GetInstance();
        building.Init(c.floors, c.cars);
        EXPECT_EQ(building.GetCarCount(), c.carCount) << c.floors << ", " << c.cars;
        EXPECT_EQ(building.GetFloor(c.topFloor + 1), nullptr);
        if (c.topFloor > 0) {
            EXPECT_NE(building.GetFloor(c.topFloor), nullptr);
        }
        // Positions count from 0 but ids from 1.
        for (std::uint32_t position = 0; position < c.carCount; ++position) {
            EXPECT_EQ(building.GetCar(position)->GetId(), position + 1);
        }
    }
}

// Init adds to what is there; it never starts the lists afresh.
TEST_F(BuildingTest, ASecondInitAppends) {
    Building& building = Building::GetInstance();
    building.Init(2, 2);
    building.Init(1, 1);
    EXPECT_EQ(building.GetCarCount(), 3U);
    // Ids restart with each Init, so position 2, the first car of the second call, has id 1 again.
    EXPECT_EQ(building.GetCar(2)->GetId(), 1);
    ASSERT_NE(building.GetFloor(3), nullptr);
    EXPECT_EQ(building.GetFloor(3)->GetNumber(), 1) << "the second ground floor stands third";
    EXPECT_EQ(building.GetFloor(4), nullptr);
}

TEST_F(BuildingTest, DrawsEveryCarThenTheFloorsFromTheGroundUp) {
    const std::string floorLines =
        "Floor 1 Up: 0 Down: 0\n"
        "Floor 2 Up: 0 Down: 0\n"
        "Floor 3 Up: 0 Down: 0\n"
        "Floor 4 Up: 0 Down: 0\n"
        "Floor 5 Up: 0 Down: 0\n";
    const std::string carLines =
        "Elevator 1 State: Idle Direction: Up Passengers: 0 Current Floor: 1\n"
        "Elevator 2 State: Idle Direction: Up Passengers: 0 Current Floor: 1\n";
    for (const std::int64_t cars : {0, 2}) {
        Building::ResetInstance();
        BuildBuilding(cars);
        std::ostringstream out;
        Building::GetInstance().Draw(out);
        EXPECT_EQ(out.str(), (cars == 0 ? "" : carLines) + floorLines) << cars << " cars";
    }
}

}  // namespace
}  // namespace elevator
