#pragma once

#include <vector>

#include "report/study/CarCountStudy.h"

namespace elevator {

// A small design grid run for real: capacities 8 and 13 by 100 and 400 employees, with 2 s of
// doors, for 2 and 5 cars over 2 days.
inline CarCountStudy::Plan SmallDesignGrid() {
    std::vector<Scenario> scenarios;
    for (const std::int64_t capacity : {8, 13}) {
        for (const std::int64_t employees : {100, 400}) {
            Scenario scenario = DefaultScenario();
            scenario.carCapacity = capacity;
            scenario.employees = employees;
            scenario.doorTime = 2.0F;
            scenarios.push_back(scenario);
        }
    }
    return {Design::Of(scenarios, {2, 5}), 2, 5, 60};
}

}  // namespace elevator
