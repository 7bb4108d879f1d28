#pragma once

#include <cstdint>
#include <string>

#include "common/Scenario.h"
#include "common/TrafficPeriod.h"

namespace elevator {

// The lunchtime two-way peak of office practice: 12:00 for an hour, 13 %, 45/45/10.
inline TrafficPeriod LunchPeriod() {
    return TrafficPeriod::Of("lunch", 43200.0F, 60, 13.0, 0.45, 0.45, 0.1);
}

// The program's building run as `period`, with `cars` cars.
inline Scenario PeriodDay(const TrafficPeriod& period, std::int64_t cars,
                          Scenario scenario = DefaultScenario()) {
    scenario.cars = cars;
    scenario.SetPeriod(period);
    return scenario;
}

}  // namespace elevator
