#pragma once

#include <cstdint>

namespace elevator {

// Counts of the changes to what the dispatch reads, kept by the building for all its floors and
// cars: which floors have calls, which cars are idle or moving which way, and the rest of a
// car (its floor, a stop taken off). Each count only grows.
struct DispatchChanges {
    std::uint64_t calls = 0;
    std::uint64_t carLists = 0;
    std::uint64_t carsOtherwise = 0;

    std::uint64_t Total() const { return calls + carLists + carsOtherwise; }
};

}  // namespace elevator
