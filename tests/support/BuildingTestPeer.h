#pragma once

#include <cstddef>
#include <limits>

#include "building/Building.h"

namespace elevator {

// Makes the building forget what its dispatch last read, so that the next frame dispatches
// afresh, and work every car, even those waiting without stops: a day run so is the day as
// the rules give it frame by frame, with nothing kept and nobody passed over.
class BuildingTestPeer {
  public:
    static void WorkEveryCar(Building& building) {
        for (std::size_t position = 0; position < building.elevators.size(); ++position) {
            building.dispatchChanges.workingCars.Put(position, building.elevators[position].get(),
                                                     true);
        }
    }

    static void ForgetDispatch(Building& building) {
        constexpr auto Never = std::numeric_limits<std::uint64_t>::max();
        building.dispatchedInputs = Never;
        building.probedInputs = Never;
        building.collectedCalls = Never;
    }
};

}  // namespace elevator
