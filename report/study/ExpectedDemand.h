#pragma once

#include "common/Scenario.h"

namespace elevator {

// What the rush brings in its busiest five minutes on average, computed from its profile
// rather than sampled from days, as design practice takes the demand: the figure a design is
// sized against, the same whatever the seed.
struct ExpectedDemand {
    // The expected arrivals of the five whole minutes of the rush that bring the most. Peaked:
    // each minute's share of the Poisson profile, of the employees expected to come (one draw
    // more than there are employees, those past the rush dropped, no more than the employees);
    // steady: the first five minutes of the Poisson stream of P % of the employees per five
    // minutes, which stops once all have come.
    static double BusiestFiveMinutes(const Scenario& scenario);
};

}  // namespace elevator
