#pragma once

#include <cstdint>

#include "population/Actor.h"

namespace elevator {

// A visitor who stays for a while and then heads back to the ground floor.
class Customer : public Actor {
  public:
    Customer(std::int64_t visitTime, ActorId actorId, FloorNumber destinationFloor);

    std::int64_t GetVisitTimeRemaining() const;

    // Counts the visit down by `dt`, in whole seconds; once it has run out the customer is
    // bound for the ground floor and calls a car, again on every later call.
    void Update(float dt) override;

  private:
    std::int64_t visitTimeRemaining;
};

}  // namespace elevator
