#pragma once

#include <algorithm>
#include <cstddef>
#include <ranges>
#include <vector>

namespace elevator {

class ElevatorCar;

// Some of a building's cars, in car order: the loops over them cost what a loop over a plain
// list costs, and a car goes in or out at the cost of moving the cars after it. Not owned.
class CarList {
  public:
    void Reserve(std::size_t cars) { entries.reserve(cars); }

    // Puts the car at `position` in the list or takes it out.
    void Put(std::size_t position, ElevatorCar* car, bool in) {
        const auto at = std::lower_bound(
            entries.begin(), entries.end(), position,
            [](const Entry& entry, std::size_t wanted) { return entry.position < wanted; });
        const bool there = at != entries.end() && at->position == position;
        if (in && !there) {
            entries.insert(at, Entry{position, car});
        } else if (!in && there) {
            entries.erase(at);
        }
    }

    std::size_t Size() const { return entries.size(); }
    ElevatorCar* operator[](std::size_t index) const { return entries[index].car; }
    // The cars, in car order.
    auto Cars() const { return entries | std::views::transform(&Entry::car); }

  private:
    struct Entry {
        std::size_t position;
        ElevatorCar* car;
    };

    std::vector<Entry> entries;
};

}  // namespace elevator
