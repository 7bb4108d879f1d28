#pragma once

#include <cstddef>
#include <cstdint>

#include "locations/CarList.h"
#include "locations/CarSet.h"

namespace elevator {

// What the dispatch reads, kept by the building for all its floors and cars, each of which
// brings it up to date when its own part changes: counts of the changes (which floors have
// calls, which cars are idle or moving which way, and the stops a car dropped while it stayed
// in those lists), each of which only grows, and the cars by what they are doing.
struct DispatchChanges {
    std::uint64_t calls = 0;
    std::uint64_t carLists = 0;
    std::uint64_t droppedStops = 0;

    CarSet idleCars;
    CarSet carsGoingUp;
    CarSet carsGoingDown;
    // The cars whose frames may change something: all but those idle without stops whose
    // direction is settled for their floor, which wait for the dispatch to give them one.
    CarList workingCars;

    std::uint64_t Total() const { return calls + carLists + droppedStops; }

    // Makes room in the lists for `cars` cars.
    void Reserve(std::size_t cars) {
        for (CarSet* set : {&idleCars, &carsGoingUp, &carsGoingDown}) {
            set->Resize(cars);
        }
        workingCars.Reserve(cars);
    }
};

}  // namespace elevator
