#include "population/ArrivalSchedule.h"

#include <algorithm>
#include <mutex>
#include <random>
#include <string_view>
#include <utility>

#include "population/PoissonDraw.h"
#include "population/UpperFloors.h"

namespace elevator {

namespace {

// A name as a number, the same on every machine (FNV-1a).
std::uint32_t NameCode(std::string_view name) {
    std::uint32_t code = 2166136261U;
    for (const char c : name) {
        code = (code ^ static_cast<unsigned char>(c)) * 16777619U;
    }
    return code;
}

// The period's passengers: a Poisson process at its demand, from its start until before its
// end, each incoming, outgoing or interfloor by its shares.
std::vector<ArrivalSchedule::Appearance> DrawPassengers(const Scenario& scenario,
                                                        MersenneTwister& engine) {
    const TrafficPeriod& period = *scenario.period;
    const UpperFloors floors(scenario.UpperFloorPopulations());
    const double perSecond = period.FiveMinuteDemand(floors.People()) / TrafficPeriod::FiveMinutes;
    std::vector<ArrivalSchedule::Appearance> passengers;
    if (!(perSecond > 0.0)) {
        return passengers;
    }
    passengers.reserve(static_cast<std::size_t>(period.ExpectedPassengers(floors.People()) * 1.2));
    std::exponential_distribution<double> gap(perSecond);
    std::uniform_real_distribution<double> share(0.0, 1.0);
    const double end = period.End();
    for (double time = static_cast<double>(period.start) + gap(engine); time < end;
         time += gap(engine)) {
        const double kind = share(engine);
        ArrivalSchedule::Appearance passenger{static_cast<SimTime>(time), GroundFloorNumber,
                                              GroundFloorNumber};
        if (kind < period.incoming) {
            passenger.destination = floors.Draw(engine);
        } else if (kind < period.incoming + period.outgoing) {
            passenger.origin = floors.Draw(engine);
        } else {
            passenger.origin = floors.Draw(engine);
            passenger.destination = floors.Draw(engine, passenger.origin);
        }
        // A building without the floors to go between has no such passenger.
        if (passenger.origin != 0 && passenger.destination != 0) {
            passengers.push_back(passenger);
        }
    }
    return passengers;
}

}  // namespace

ArrivalSchedule ArrivalSchedule::Draw(const Scenario& scenario, std::uint32_t seed) {
    if (scenario.period) {
        std::seed_seq periodSeed{seed, NameCode(scenario.period->name)};
        return Draw(scenario, MersenneTwister(periodSeed));
    }
    return Draw(scenario, MersenneTwister(seed));
}

ArrivalSchedule ArrivalSchedule::Draw(const Scenario& scenario, MersenneTwister engine) {
    if (scenario.period) {
        ArrivalSchedule schedule{{}, {}, std::move(engine)};
        schedule.appearances = DrawPassengers(scenario, schedule.engine);
        return schedule;
    }
    if (scenario.rush == Scenario::Rush::Steady) {
        ArrivalSchedule schedule{{}, {}, std::move(engine)};
        if (scenario.employees <= 0 || scenario.steadyPercent <= 0.0) {
            return schedule;
        }
        // steadyPercent % of the employees every five minutes, one by one.
        const double perSecond = scenario.steadyPercent / 100.0 *
                                 static_cast<double>(scenario.employees) /
                                 TrafficPeriod::FiveMinutes;
        std::exponential_distribution<double> gap(perSecond);
        schedule.appearances.reserve(static_cast<std::size_t>(scenario.employees));
        // A stream too slow to bring everyone within the day brings those it does: nobody comes
        // after the day's end.
        double time = scenario.rushStart;
        for (std::int64_t employee = 0; employee < scenario.employees; ++employee) {
            time += gap(schedule.engine);
            if (time > static_cast<double>(scenario.dayEnd)) {
                break;
            }
            schedule.appearances.push_back({static_cast<SimTime>(time)});
        }
        return schedule;
    }
    ArrivalSchedule schedule{
        std::vector<std::int32_t>(static_cast<std::size_t>(scenario.ArrivalMinutes())),
        {},
        std::move(engine)};
    // The Poisson draw calls lgamma, which writes the process-wide signgam, so two schedules
    // must not be drawn at the same time. A study draws one per seed and population, not one
    // per day.
    static std::mutex lgammaUse;
    const std::lock_guard drawing(lgammaUse);
    PoissonDraw minuteOf(scenario.rushMinuteMean);
    // One draw more than there are employees; a minute past the rush is dropped.
    for (std::int64_t draw = 0; draw <= scenario.employees; ++draw) {
        const int minute = minuteOf(schedule.engine);
        if (minute < scenario.rushMinutes) {
            ++schedule.employeesPerMinute[static_cast<std::size_t>(minute)];
        }
    }
    return schedule;
}

}  // namespace elevator
