#pragma once

#include "population/Actor.h"

namespace elevator {

// Someone who works here: rides up in the morning and stays on its floor.
class Employee : public Actor {
  public:
    Employee(ActorId actorId, FloorNumber destinationFloor);

    void Update(float dt) override;
};

}  // namespace elevator
