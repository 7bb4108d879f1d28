#include "population/ArrivalSchedule.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace elevator {

namespace {

constexpr double FiveMinutes = 300.0;

}  // namespace

ArrivalSchedule ArrivalSchedule::Draw(const Scenario& scenario, std::uint32_t seed) {
    return Draw(scenario, std::mt19937(seed));
}

ArrivalSchedule ArrivalSchedule::Draw(const Scenario& scenario, std::mt19937 engine) {
    if (scenario.rush == Scenario::Rush::Steady) {
        ArrivalSchedule schedule{{}, std::move(engine)};
        if (scenario.employees <= 0 || scenario.steadyPercent <= 0.0) {
            return schedule;
        }
        // steadyPercent % of the employees every five minutes, one by one.
        const double perSecond =
            scenario.steadyPercent / 100.0 * static_cast<double>(scenario.employees) / FiveMinutes;
        std::exponential_distribution<double> gap(perSecond);
        schedule.employeeTimes.reserve(static_cast<std::size_t>(scenario.employees));
        // A stream too slow to bring everyone within the day brings those it does: nobody comes
        // after the day's end.
        double time = scenario.rushStart;
        for (std::int64_t employee = 0; employee < scenario.employees; ++employee) {
            time += gap(schedule.engine);
            if (time > static_cast<double>(scenario.dayEnd)) {
                break;
            }
            schedule.employeeTimes.push_back(static_cast<SimTime>(time));
        }
        return schedule;
    }
    ArrivalSchedule schedule{
        std::vector<std::int32_t>(static_cast<std::size_t>(scenario.ArrivalMinutes())),
        std::move(engine)};
    // The Poisson distribution calls lgamma, which writes the process-wide signgam, so two
    // schedules must not be drawn at the same time. A study draws one per seed and population,
    // not one per day.
    static std::mutex lgammaUse;
    const std::lock_guard drawing(lgammaUse);
    std::poisson_distribution<int> pDist(scenario.rushMinuteMean);
    // One draw more than there are employees; a minute past the rush is dropped.
    for (std::int64_t draw = 0; draw <= scenario.employees; ++draw) {
        const int minute = pDist(schedule.engine);
        if (minute < scenario.rushMinutes) {
            ++schedule.employeesPerMinute[static_cast<std::size_t>(minute)];
        }
    }
    return schedule;
}

}  // namespace elevator
