/*
 * Gives the two ways a car can face, even while idle.
 */
#pragma once

#include <cstdint>

namespace elevator {

enum class Direction : std::int32_t {
    Up = 0,
    Down = 1,
};

}  // namespace elevator
