#pragma once

#include "common/SimTypes.h"

namespace elevator {

class DayObserver;
struct Environment;
struct Scenario;

// The day that the calling thread runs, as the cars, the people and the output files see it:
// the time of its current frame, the scenario it runs, what it is connected to and who looks
// on. They read these here rather than from the driver, which they have no other need of.
class DayNow {
  public:
    static SimTime Time();
    static const Scenario& GetScenario();
    static const Environment& GetEnvironment();
    // Who sees the day's events; none: nobody looks.
    static DayObserver* Observer();
};

}  // namespace elevator
