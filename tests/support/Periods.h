#pragma once

#include <cstdint>
#include <string>

#include "common/Scenario.h"
#include "common/TrafficPeriod.h"

namespace elevator {

// A period of traffic from `start` for `minutes`, `demand` % of the population every five
// minutes, with these shares; judged on nothing.
inline TrafficPeriod PeriodOf(std::string name, SimTime start, std::int64_t minutes, double demand,
                              double incoming, double outgoing, double interfloor) {
    TrafficPeriod period;
    period.name = std::move(name);
    period.start = start;
    period.minutes = minutes;
    period.demandPercent = demand;
    period.incoming = incoming;
    period.outgoing = outgoing;
    period.interfloor = interfloor;
    return period;
}

// The lunchtime two-way peak of office practice: 12:00 for an hour, 13 %, 45/45/10.
inline TrafficPeriod LunchPeriod() {
    return PeriodOf("lunch", 43200.0F, 60, 13.0, 0.45, 0.45, 0.1);
}

// The program's building run as `period`, with `cars` cars.
inline Scenario PeriodDay(const TrafficPeriod& period, std::int64_t cars,
                          Scenario scenario = DefaultScenario()) {
    scenario.cars = cars;
    scenario.SetPeriod(period);
    return scenario;
}

}  // namespace elevator
