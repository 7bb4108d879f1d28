#include "population/ArrivalSchedule.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace elevator {

ArrivalSchedule ArrivalSchedule::Draw(const Scenario& scenario, std::uint32_t seed) {
    return Draw(scenario, std::mt19937(seed));
}

ArrivalSchedule ArrivalSchedule::Draw(const Scenario& scenario, std::mt19937 engine) {
    // A steady rush too slow to bring everyone within the day has the day's minutes only.
    const std::int64_t minutes =
        scenario.rush == Scenario::Rush::Steady
            ? std::min(scenario.ArrivalMinutes(), scenario.RushMinutesInDay())
            : scenario.ArrivalMinutes();
    ArrivalSchedule schedule{std::vector<std::int32_t>(static_cast<std::size_t>(minutes)),
                             std::move(engine)};
    if (scenario.rush == Scenario::Rush::Steady) {
        // An equal share each minute: nothing is drawn.
        for (std::size_t minute = 0; minute < schedule.employeesPerMinute.size(); ++minute) {
            const auto through = static_cast<std::int64_t>(minute);
            schedule.employeesPerMinute[minute] = static_cast<std::int32_t>(
                scenario.SteadyArrivedBy(through + 1) - scenario.SteadyArrivedBy(through));
        }
        return schedule;
    }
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
