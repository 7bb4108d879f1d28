#include "population/ArrivalSchedule.h"

#include <mutex>
#include <utility>

namespace elevator {

ArrivalSchedule ArrivalSchedule::Draw(const Scenario& scenario, std::uint32_t seed) {
    return Draw(scenario, std::mt19937(seed));
}

ArrivalSchedule ArrivalSchedule::Draw(const Scenario& scenario, std::mt19937 engine) {
    ArrivalSchedule schedule{
        std::vector<std::int32_t>(static_cast<std::size_t>(scenario.rushMinutes)),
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
