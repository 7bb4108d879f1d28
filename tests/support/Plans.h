#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "report/study/CarCountStudy.h"

namespace elevator {

// `days` days from `seed` at `framesPerSecond` of the program's day, or of `scenarios`, at each
// of `cars` car counts.
inline CarCountStudy::Plan StudyPlan(std::vector<std::int64_t> cars, int days, std::uint32_t seed,
                                     int framesPerSecond,
                                     std::vector<Scenario> scenarios = {DefaultScenario()}) {
    return {Design::Of(std::move(scenarios), std::move(cars)), days, seed, framesPerSecond};
}

}  // namespace elevator
