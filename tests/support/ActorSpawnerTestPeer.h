#pragma once

#include <cstdint>
#include <vector>

#include "population/ActorSpawner.h"

namespace elevator {

// Gives the spawner a chosen schedule, where the boundaries of the rush are the point and the
// drawn schedule would leave its edge minutes empty.
class ActorSpawnerTestPeer {
  public:
    static void SetSchedule(ActorSpawner& spawner, const std::vector<std::int32_t>& arrivals) {
        spawner.employeeArrivals = arrivals;
    }
};

}  // namespace elevator
