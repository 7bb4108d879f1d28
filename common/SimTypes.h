#pragma once

#include <cstdint>

namespace elevator {

// Simulated time of day in seconds since midnight; one value for the whole of a frame.
using SimTime = float;

// Actor identifiers come from one counter shared by employees and customers, starting at 1.
using ActorId = std::int64_t;

// Floors are numbered from 1 (the ground floor) upward and compared as signed values.
using FloorNumber = std::int64_t;

// Everyone enters the building at the ground floor.
constexpr FloorNumber GroundFloorNumber = 1;

// Sets of floors that take no search keep floor n as bit n - 1 of 64; the floors of a taller
// building above those have no bit (0) and are searched.
constexpr FloorNumber FloorsWithABit = 64;
constexpr std::uint64_t FloorBit(FloorNumber floor) {
    return floor >= 1 && floor <= FloorsWithABit ? std::uint64_t{1} << (floor - 1) : 0;
}

}  // namespace elevator
