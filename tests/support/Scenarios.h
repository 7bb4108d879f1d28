#pragma once

#include <cstddef>
#include <cstdint>

#include "common/Scenario.h"

namespace elevator {

// The five-minute windows of the program's day, from 07:25:00 to 17:35:00.
constexpr std::size_t DefaultDayWindows = 122;

// The program's own day with `cars` cars.
inline Scenario WithCars(std::int64_t cars, Scenario scenario = DefaultScenario()) {
    scenario.cars = cars;
    return scenario;
}

}  // namespace elevator
