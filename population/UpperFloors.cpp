/*
 * Picks upper floors at random, weighted by the people on them. The constructor turns the head
 * counts into running totals, and Draw numbers the people from 1 and looks up whose floor the
 * drawn number falls on. With nobody to choose from, it draws evenly among the floors instead.
 */
#include "population/UpperFloors.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <numeric>
#include <random>

namespace elevator {

UpperFloors::UpperFloors(const std::vector<std::int64_t>& populations) {
    std::partial_sum(populations.begin(), populations.end(), std::back_inserter(peopleUpTo));
}

FloorNumber UpperFloors::Draw(MersenneTwister& engine, FloorNumber except) const {
    const std::size_t skipped = IndexOf(except);
    const bool skips = skipped < peopleUpTo.size();
    const std::int64_t skippedPeople = skips ? PeopleOn(skipped) : 0;
    if (People() - skippedPeople > 0) {
        std::uniform_int_distribution<std::int64_t> person(1, People() - skippedPeople);
        std::int64_t drawn = person(engine);
        // The people after the skipped floor's come after it.
        if (skips && drawn > peopleUpTo[skipped] - skippedPeople) {
            drawn += skippedPeople;
        }
        // The first total to reach the number wins, so an empty floor, whose total equals the one
        // before it, is not picked.
        const auto floor = std::lower_bound(peopleUpTo.begin(), peopleUpTo.end(), drawn);
        return FloorOf(static_cast<std::size_t>(floor - peopleUpTo.begin()));
    }
    const auto others = static_cast<std::int64_t>(peopleUpTo.size()) - (skips ? 1 : 0);
    if (others <= 0) {
        return 0;
    }
    std::uniform_int_distribution<std::int64_t> other(0, others - 1);
    auto index = static_cast<std::size_t>(other(engine));
    // Closes the gap the excepted floor leaves.
    if (skips && index >= skipped) {
        ++index;
    }
    return FloorOf(index);
}

std::int64_t UpperFloors::PeopleOn(std::size_t index) const {
    return peopleUpTo[index] - (index == 0 ? 0 : peopleUpTo[index - 1]);
}

FloorNumber UpperFloors::FloorOf(std::size_t index) {
    return FirstUpperFloor + static_cast<FloorNumber>(index);
}

std::size_t UpperFloors::IndexOf(FloorNumber floor) {
    return floor >= FirstUpperFloor ? static_cast<std::size_t>(floor - FirstUpperFloor)
                                    : std::numeric_limits<std::size_t>::max();
}

}  // namespace elevator
