/*
 * Creates the floors and cars that the dispatch works on and looks them up by number or position.
 * Init hands both the shared dispatchChanges, where they report what changes, and forgets the
 * versions read before, so the next Update collects calls and dispatches.
 */
#include "building/Building.h"

#include <ostream>

#include "common/Scenario.h"
#include "locations/ElevatorCar.h"
#include "locations/Floor.h"
#include "locations/GroundFloor.h"
#include "sim/DayNow.h"

namespace elevator {

Building& Building::GetInstance() { return LazyInstance<Building>::Get(); }

void Building::ResetInstance() { LazyInstance<Building>::Reset(); }

Building::Building() = default;

// Defined here, where ElevatorCar is complete: the header only declares it, and the unique_ptrs
// need the full type to delete the cars.
Building::~Building() = default;

void Building::Init(std::int64_t floorCount, std::int64_t carCount) {
    if (floorCount > 0) {
        floors.push_back(std::make_unique<GroundFloor>());
        for (std::int64_t i = 2; i <= floorCount; ++i) {
            floors.push_back(std::make_unique<Floor>(i));
        }
    }
    for (std::int64_t j = 0; j < carCount; ++j) {
        elevators.push_back(std::make_unique<ElevatorCar>(j + 1));
    }
    transfersTimed = DayNow::GetScenario().transferTime.has_value();
    for (const auto& floor : floors) {
        floor->CountChangesIn(dispatchChanges);
    }
    dispatchChanges.Reserve(elevators.size());
    for (std::size_t position = 0; position < elevators.size(); ++position) {
        elevators[position]->CountChangesIn(dispatchChanges, position);
    }
    // New floors and cars: the next frame dispatches afresh.
    dispatchedInputs = std::numeric_limits<std::uint64_t>::max();
    probedInputs = std::numeric_limits<std::uint64_t>::max();
    collectedCalls = std::numeric_limits<std::uint64_t>::max();
    // CollectCalls lists a floor at most once in each, so neither list outgrows this during a
    // frame.
    upFloors.reserve(floors.size());
    downFloors.reserve(floors.size());
}

Floor* Building::GetFloor(FloorNumber floorNumber) const {
    // Numbers start at 1 and indexes at 0: of 5 floors, floor 5 is index 4, while 0 and 6 give
    // null.
    if (floorNumber < 1 || floorNumber > static_cast<FloorNumber>(floors.size())) {
        return nullptr;
    }
    return floors[static_cast<std::size_t>(floorNumber - 1)].get();
}

std::uint32_t Building::GetCarCount() const { return static_cast<std::uint32_t>(elevators.size()); }

ElevatorCar* Building::GetCar(std::size_t position) const {
    return position < elevators.size() ? elevators[position].get() : nullptr;
}

void Building::Draw(std::ostream& out) const {
    for (const auto& car : elevators) {
        car->Draw(out);
    }
    for (const auto& floor : floors) {
        floor->Draw(out);
    }
}

}  // namespace elevator
