#pragma once

#include <vector>

#include "report/study/CarCountStudy.h"

namespace elevator {

// Two named scenarios run for real, side by side: "as built", the program's car, and "quick",
// 10 s a floor, at 6 to 9 cars over 3 days at 20 frames a second.
inline CarCountStudy::Plan TwoNamedScenarios() {
    Scenario quick = DefaultScenario();
    quick.floorTravelTime = 10.0F;
    return {Design::Named(
                {{DefaultScenario(), {6, 7, 8, 9}, "as built"}, {quick, {6, 7, 8, 9}, "quick"}}),
            3, 11, 20};
}

// Each input one step down and up from the program's day, run for real at 10 to 12 cars over 2
// days at 20 frames a second.
inline CarCountStudy::Plan StepsAroundTheProgramsDay() {
    return {Design::OneAtATime(DefaultScenario(), {10, 11, 12}, 20), 2, 11, 20};
}

}  // namespace elevator
