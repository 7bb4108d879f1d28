#pragma once

#include <cstdint>
#include <optional>

#include "common/Scenario.h"

namespace elevator {

// The round-trip calculation of lift-traffic design for the morning up-peak, as design guides
// size lifts before any simulation, in its classical form for unequal populations. Every car
// leaves the ground floor with P passengers, each bound for floor i of the N floors above it
// with the probability U_i / U of the people who work there (U = U_1 + ... + U_N; without
// populations, everyone works on the top floor). It is then expected to stop at
//
//     S = N - sum over i of (1 - U_i / U)^P
//
// floors, and to turn back at the highest reversal floor, H floors above the ground floor:
//
//     H = N - sum over j from 1 to N - 1 of (U_1 / U + ... + U_j / U)^P.
//
// It runs H floors up and H back down, opens its doors at the S stops and the ground floor, and
// each passenger takes t_p to get in and out:
//
//     RTT = 2 H t_v + (S + 1) t_s + 2 P t_p
//
// with t_v the time from one floor to the next and t_s the time the doors take at a stop. The
// cars leave one interval apart, RTT / cars, and carry HC5 = 300 P / interval people in five
// minutes. Design practice loads the car to 80 % of its capacity (P = 0.8 x capacity); with the
// whole capacity it is what the simulation's cars carry when they leave full.
struct UpPeak {
    // For `cars` cars of the scenario's building at `framesPerSecond` (without a transfer time
    // a passenger's transfer takes one frame), each leaving with `passengers` people (P); none
    // without cars.
    static std::optional<UpPeak> For(const Scenario& scenario, std::int64_t cars,
                                     int framesPerSecond, double passengers);
    // The same for full cars: P is the car's capacity.
    static std::optional<UpPeak> For(const Scenario& scenario, std::int64_t cars,
                                     int framesPerSecond);

    // The seconds a passenger takes to get in or out: the scenario's transfer time, or one
    // frame.
    static double TransferSeconds(const Scenario& scenario, int framesPerSecond);

    // Design practice's estimate of the average wait from the interval and the car load (P over
    // the capacity), after Barney's Elevator Traffic Handbook (CIBSE Guide D gives it too):
    // AWT = (0.4 + (1.8 load - 0.77)^2) interval for loads of 50 to 80 %, 0.4 interval below;
    // none above 80 %, where the formula no longer holds and the queue grows.
    std::optional<double> AverageWaitEstimate() const;

    // P over the car's capacity, and P, S and H.
    double load = 1.0;
    double passengers = 0.0;
    double expectedStops = 0.0;
    double highestReversal = 0.0;
    double roundTripSeconds = 0.0;
    double intervalSeconds = 0.0;
    double fiveMinuteCapacity = 0.0;
    // Of the employees; none without employees.
    std::optional<double> fiveMinuteCapacityPercent;
};

}  // namespace elevator
