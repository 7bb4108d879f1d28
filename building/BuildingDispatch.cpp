// The per-frame dispatch of Building: which waiting floors go to which cars.

#include <algorithm>

#include "building/Building.h"
#include "locations/ElevatorCar.h"
#include "locations/Floor.h"

namespace elevator {

void Building::Update(float dt) {
    CollectCalls();
    SortCars();
    switch (idleElevators.size()) {
        case 0:
            AssignMovingCars();
            break;
        case 1:
            AssignOneIdleCar();
            break;
        default:
            AssignTwoIdleCars();
            break;
    }
    for (const auto& car : elevators) {
        car->Update(dt);
    }
}

void Building::CollectCalls() {
    upFloors.clear();
    downFloors.clear();
    for (auto floorItr = floors.begin(); floorItr != floors.end(); ++floorItr) {
        const Floor& floor = **floorItr;
        if (floor.HasDownCalls()) {
            upFloors.push_back(floor.GetNumber());
        }
        if (floor.HasUpCalls()) {
            downFloors.push_back(floor.GetNumber());
        }
    }
    std::sort(upFloors.begin(), upFloors.end());
    std::sort(downFloors.begin(), downFloors.end());
}

void Building::SortCars() {
    idleElevators.clear();
    upElevators.clear();
    downElevators.clear();
    for (std::size_t position = 0; position < elevators.size(); ++position) {
        const ElevatorCar& car = *elevators[position];
        if (car.GetState() == ElevatorState::Idle) {
            idleElevators.push_back(position);
        } else if (car.GetState() == ElevatorState::Moving) {
            if (car.GetDirection() == Direction::Up) {
                upElevators.push_back(position);
            } else if (car.GetDirection() == Direction::Down) {
                downElevators.push_back(position);
            }
        }
    }
}

// With one idle car only the longer of the two floor lists is served; lists of equal length
// give it nothing.
void Building::AssignOneIdleCar() {
    ElevatorCar& car = *elevators[idleElevators.front()];
    if (upFloors.size() > downFloors.size()) {
        for (const FloorNumber floor : upFloors) {
            if (floor >= car.GetCurrentFloor()) {
                car.AddDestination(floor);
            }
        }
    }
    if (upFloors.size() < downFloors.size()) {
        for (const FloorNumber floor : downFloors) {
            if (floor <= car.GetCurrentFloor()) {
                car.AddDestination(floor);
            }
        }
    }
}

// The first idle car takes the floors of downFloors at or below it, the second those of
// upFloors at or above it; further idle cars wait for a later frame.
void Building::AssignTwoIdleCars() {
    ElevatorCar& first = *elevators[idleElevators[0]];
    ElevatorCar& second = *elevators[idleElevators[1]];
    for (const FloorNumber floor : downFloors) {
        if (floor <= first.GetCurrentFloor()) {
            first.AddDestination(floor);
        }
    }
    for (const FloorNumber floor : upFloors) {
        if (floor >= second.GetCurrentFloor()) {
            second.AddDestination(floor);
        }
    }
}

// Each moving car takes the floors strictly ahead of it in its direction of travel.
void Building::AssignMovingCars() {
    if (!downFloors.empty()) {
        for (const std::size_t position : downElevators) {
            ElevatorCar& car = *elevators[position];
            for (const FloorNumber floor : downFloors) {
                if (floor < car.GetCurrentFloor()) {
                    car.AddDestination(floor);
                }
            }
        }
    }
    if (!upFloors.empty()) {
        for (const std::size_t position : upElevators) {
            ElevatorCar& car = *elevators[position];
            for (const FloorNumber floor : upFloors) {
                if (floor > car.GetCurrentFloor()) {
                    car.AddDestination(floor);
                }
            }
        }
    }
}

}  // namespace elevator
