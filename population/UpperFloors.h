#pragma once

#include <cstdint>
#include <vector>

#include "common/SimTypes.h"
#include "population/MersenneTwister.h"

namespace elevator {

// The floors above the ground floor, each as likely to be drawn as the share of the building's
// people who work there.
class UpperFloors {
  public:
    // `populations`: the people on each floor from floor 2 up.
    explicit UpperFloors(const std::vector<std::int64_t>& populations);

    std::int64_t People() const { return peopleUpTo.empty() ? 0 : peopleUpTo.back(); }

    // A floor drawn as one of the people is, but none of `except`'s people; where nobody else
    // works, one of the other upper floors, each as likely. None (0) where there is no floor to
    // draw.
    FloorNumber Draw(MersenneTwister& engine, FloorNumber except = 0) const;

  private:
    static constexpr FloorNumber FirstUpperFloor = GroundFloorNumber + 1;

    std::int64_t PeopleOn(std::size_t index) const;
    static FloorNumber FloorOf(std::size_t index);
    // Where a floor stands among them; past them for one that is not an upper floor.
    static std::size_t IndexOf(FloorNumber floor);

    // The people on floors 2 to 2 + i, for each i.
    std::vector<std::int64_t> peopleUpTo;
};

}  // namespace elevator
