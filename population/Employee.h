#pragma once

#include "population/Actor.h"

namespace elevator {

// Someone who works here: rides up in the morning and stays on its floor.
class Employee : public Actor {
  public:
    Employee(ActorId actorId, FloorNumber destinationFloor);
    // One who came in at `entered`, at or before now: its request and its event are of then.
    Employee(ActorId actorId, FloorNumber destinationFloor, SimTime entered);

    void Update(float dt) override;
};

}  // namespace elevator
