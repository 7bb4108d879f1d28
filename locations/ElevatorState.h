/*
 * Gives the four states of a car fixed 32-bit numbers.
 */
#pragma once

#include <cstdint>

namespace elevator {

enum class ElevatorState : std::int32_t {
    Moving = 0,
    Loading = 1,
    Unloading = 2,
    Idle = 3,
};

}  // namespace elevator
