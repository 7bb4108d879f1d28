#pragma once

namespace elevator {

// A place where an actor can be: a floor or a car. Code that needs to know which asks the
// run-time type and does nothing when it is the wrong kind.
class Location {
  public:
    Location(const Location&) = delete;
    Location& operator=(const Location&) = delete;
    virtual ~Location() = default;

    // `dt` is the frame's time step in simulated seconds.
    virtual void Update(float dt) = 0;

  protected:
    Location() = default;
};

}  // namespace elevator
