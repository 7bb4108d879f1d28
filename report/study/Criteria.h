#pragma once

namespace elevator {

// What an office's lifts must do in the morning up-peak, as a widely used office design
// guide has it: the employees' average wait and average time to their floor at most so long, and
// the cars able to carry so much of the population in five minutes.
struct Criteria {
    double averageWait = 25.0;
    double timeToDestination = 90.0;
    double handlingPercent = 12.0;
};

}  // namespace elevator
