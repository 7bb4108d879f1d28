#pragma once

namespace elevator {

class ElevatorCar;
class Floor;

// A place where an actor can be: a floor or a car. Code that needs to know which asks it, and
// does nothing when it is the wrong kind.
class Location {
  public:
    Location(const Location&) = delete;
    Location& operator=(const Location&) = delete;
    virtual ~Location() = default;

    // `dt` is the frame's time step in simulated seconds.
    virtual void Update(float dt) = 0;

    // The location as the floor or the car it is, or null.
    virtual Floor* AsFloor() { return nullptr; }
    virtual ElevatorCar* AsCar() { return nullptr; }

  protected:
    Location() = default;
};

}  // namespace elevator
