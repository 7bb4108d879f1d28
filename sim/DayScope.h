#pragma once

#include "common/Scenario.h"
#include "sim/Environment.h"

namespace elevator {

// A fresh day for the length of a scope. When it begins, every process-wide instance of the day
// before is gone and the simulation is connected to `environment` and runs `scenario`; when it
// ends, the day's instances are torn down again and the simulation is connected to nothing, so
// whatever runs next finds a clean world. A scenario of more floors than Scenario::MaxFloors, or
// whose population is not the employees of its floors above the ground floor, is refused
// (std::invalid_argument) before anything changes.
class DayScope {
  public:
    explicit DayScope(const Environment& environment = {},
                      const Scenario& scenario = DefaultScenario());
    ~DayScope();
    DayScope(const DayScope&) = delete;
    DayScope& operator=(const DayScope&) = delete;

    // Ends this day and begins another in the same scope.
    void Restart(const Environment& environment, const Scenario& scenario = DefaultScenario());
};

}  // namespace elevator
