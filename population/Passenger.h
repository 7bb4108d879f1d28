#pragma once

#include "population/Actor.h"

namespace elevator {

// Someone of a period's traffic (see TrafficPeriod): appears on its floor at its own time,
// calls a car there, rides to its destination and leaves the building.
class Passenger : public Actor {
  public:
    Passenger(ActorId actorId, FloorNumber originFloor, FloorNumber destinationFloor,
              SimTime appeared);

    void Update(float dt) override;
};

}  // namespace elevator
