#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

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

    // How often the steps that serve two-way traffic gave a car a floor: the tie of one idle
    // car's lists, and a floor in no car's stops.
    static std::pair<std::uint64_t, std::uint64_t> TwoWayGives(const Building& building) {
        return {building.twoWayGives.tie, building.twoWayGives.unserved};
    }

    static void ForgetDispatch(Building& building) {
        constexpr auto Never = std::numeric_limits<std::uint64_t>::max();
        building.dispatchedInputs = Never;
        building.probedInputs = Never;
        building.collectedCalls = Never;
    }
};

}  // namespace elevator
