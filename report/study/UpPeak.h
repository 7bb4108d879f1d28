#pragma once

#include <cstdint>
#include <optional>

#include "common/Scenario.h"

namespace elevator {

// The round-trip calculation of lift-traffic design for the morning up-peak, as design guides
// size lifts before any simulation: every car leaves the ground floor full of P passengers,
// stops at S floors above it (here the one floor everyone works on), runs H floors up and H back
// down, and each passenger takes t_p to get in and out:
//
//     RTT = 2 H t_v + (S + 1) t_s + 2 P t_p
//
// with t_v the time from one floor to the next and t_s the time the doors take at a stop. The
// cars leave one interval apart, RTT / cars, and carry HC5 = 300 P / interval people in five
// minutes.
struct UpPeak {
    // For `cars` cars of the scenario's building at `framesPerSecond` (without a transfer time
    // a passenger's transfer takes one frame); none without cars.
    static std::optional<UpPeak> For(const Scenario& scenario, std::int64_t cars,
                                     int framesPerSecond);

    // The seconds a passenger takes to get in or out: the scenario's transfer time, or one
    // frame.
    static double TransferSeconds(const Scenario& scenario, int framesPerSecond);

    double roundTripSeconds = 0.0;
    double intervalSeconds = 0.0;
    double fiveMinuteCapacity = 0.0;
    // Of the employees; none without employees.
    std::optional<double> fiveMinuteCapacityPercent;
};

}  // namespace elevator
