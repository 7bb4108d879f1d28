#pragma once

#include "locations/ElevatorCar.h"

namespace elevator {

// Puts a car straight into a chosen situation, where driving it there through its own
// transitions would hide what a test is about.
class ElevatorCarTestPeer {
  public:
    static void Place(ElevatorCar& car, ElevatorState state, Direction direction,
                      FloorNumber floor) {
        car.state = state;
        car.direction = direction;
        car.currentFloor = floor;
        car.DispatchInputChanged();
    }
};

}  // namespace elevator
