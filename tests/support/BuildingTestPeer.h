#pragma once

#include <limits>

#include "building/Building.h"

namespace elevator {

// Makes the building forget what its dispatch last read, so that the next frame dispatches
// afresh: a day run so is the day as the rules give it frame by frame, with nothing kept.
class BuildingTestPeer {
  public:
    static void ForgetDispatch(Building& building) {
        constexpr auto Never = std::numeric_limits<std::uint64_t>::max();
        building.dispatchedInputs = Never;
        building.probedInputs = Never;
        building.collectedCalls = Never;
        building.sortedCars = Never;
    }
};

}  // namespace elevator
