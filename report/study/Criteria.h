#pragma once

#include <string>

#include "common/TrafficPeriod.h"

namespace elevator {

// What an office's lifts must do in the morning up-peak, as the British Council for Offices'
// office guide of 2014 has it: the employees' average wait at most 25 s, or 30 s
// where their average time to destination is at most 80 s; the time to destination at most
// 90 s, or 110 s where the wait is under 25 s; and the cars able to carry 12 % of the
// population in five minutes. Targets of one's own are fixed: then neither relief applies.
struct Criteria {
    // The guide's, with its relief.
    static Criteria Guide();
    // Targets of one's own, the guide's where none is given, without relief.
    static Criteria Fixed(double averageWait, double timeToDestination, double handlingPercent);
    // A period's targets, fixed; one it does not give is always met.
    static Criteria Of(const TrafficPeriod& period);

    double averageWait = 25.0;
    double timeToDestination = 90.0;
    double handlingPercent = 12.0;
    // The guide's relief: the wait may reach `relievedWait` where the time to destination is at
    // most `quickTimeToDestination`, and the time to destination `relievedTimeToDestination`
    // where the wait is under `averageWait`.
    bool relief = true;
    double relievedWait = 30.0;
    double quickTimeToDestination = 80.0;
    double relievedTimeToDestination = 110.0;

    // Whether an average wait and time to destination meet the wait's criterion and the time
    // to destination's. Both only ever turn from met to not met as either figure grows.
    bool WaitMet(double wait, double timeToDestination) const;
    bool TimeToDestinationMet(double wait, double timeToDestination) const;

    // The criteria in words: "average wait at most 25 s (30 s where the time to destination is
    // at most 80 s), ...".
    std::string Words() const;
    // Where they come from: the guide, or one's own targets.
    std::string Source() const;

    friend bool operator==(const Criteria&, const Criteria&) = default;
};

}  // namespace elevator
