#pragma once

#include <array>
#include <cstdint>

#include "population/ActorSpawner.h"

namespace elevator {

// Gives the spawner a chosen schedule, where the boundaries of the rush are the point and the
// drawn schedule would leave its edge minutes empty.
class ActorSpawnerTestPeer {
  public:
    static void SetSchedule(ActorSpawner& spawner,
                            const std::array<std::int32_t, ActorSpawner::Slots>& arrivals) {
        spawner.employeeArrivals = arrivals;
    }
};

}  // namespace elevator
