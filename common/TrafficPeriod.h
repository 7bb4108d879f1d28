#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "common/SimTypes.h"

namespace elevator {

// A period of the day's traffic as lift-traffic templates give it: from `start`, for `minutes`,
// people appear at random (a Poisson process) at `demandPercent` % of the building's population
// every five minutes, each incoming (from the ground floor up to a floor), outgoing (from a
// floor down to the ground floor) or interfloor (from one upper floor to another) with the
// shares `incoming`, `outgoing` and `interfloor`, which sum to 1. Each rides once and leaves the
// building when it arrives. The targets are what the period is judged on; none given: it is
// shown, not judged.
struct TrafficPeriod {
    std::string name{};
    SimTime start = 0.0F;
    std::int64_t minutes = 0;
    double demandPercent = 0.0;
    double incoming = 0.0;
    double outgoing = 0.0;
    double interfloor = 0.0;

    // The passengers' average wait and time to destination at most so long (seconds), and the
    // most delivered in five minutes at least so much of the population (%).
    std::optional<double> targetWait{};
    std::optional<double> targetTimeToDestination{};
    std::optional<double> targetHandlingPercent{};

    // A period from `start` for `minutes`, `demandPercent` % of the population every five
    // minutes, with these shares; judged on nothing.
    static TrafficPeriod Of(std::string name, SimTime start, std::int64_t minutes,
                            double demandPercent, double incoming, double outgoing,
                            double interfloor) {
        TrafficPeriod period;
        period.name = std::move(name);
        period.start = start;
        period.minutes = minutes;
        period.demandPercent = demandPercent;
        period.incoming = incoming;
        period.outgoing = outgoing;
        period.interfloor = interfloor;
        return period;
    }

    static constexpr double FiveMinutes = 300.0;
    // The day of a period runs on for at most this long after its end, for whoever is still
    // waiting or riding.
    static constexpr SimTime Overrun = 3600.0F;

    // When its last passenger may appear: the period ends before this.
    SimTime End() const { return start + static_cast<SimTime>(minutes * 60); }

    // Whether any target judges it.
    bool Judged() const {
        return targetWait.has_value() || targetTimeToDestination.has_value() ||
               targetHandlingPercent.has_value();
    }

    // The people expected to appear in five minutes, and in the whole period, of a building of
    // `population` people.
    double FiveMinuteDemand(std::int64_t population) const {
        return demandPercent / 100.0 * static_cast<double>(population);
    }
    double ExpectedPassengers(std::int64_t population) const {
        return FiveMinuteDemand(population) * static_cast<double>(minutes * 60) / FiveMinutes;
    }

    friend bool operator==(const TrafficPeriod&, const TrafficPeriod&) = default;
};

}  // namespace elevator
