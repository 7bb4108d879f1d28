#include "report/study/ScheduleCache.h"

namespace elevator {

ScheduleCache::ScheduleCache(std::span<const Scenario> scenarios) {
    for (const Scenario& scenario : scenarios) {
        ++usesPerSeed[RushOf(scenario)];
    }
}

ScheduleCache::Rush ScheduleCache::RushOf(const Scenario& scenario) {
    return {scenario.employees, scenario.rushMinutes, scenario.rushMinuteMean};
}

std::shared_ptr<const ArrivalSchedule> ScheduleCache::Get(const Scenario& scenario,
                                                          std::uint32_t seed) {
    const Key key{seed, RushOf(scenario)};
    std::shared_ptr<Entry> entry;
    {
        const std::lock_guard lock(mutex);
        std::shared_ptr<Entry>& found = entries[key];
        if (!found) {
            found = std::make_shared<Entry>();
            found->asksLeft = usesPerSeed[std::get<1>(key)];
        }
        entry = found;
        if (entry->asksLeft <= 1) {
            entries.erase(key);
        } else {
            --entry->asksLeft;
        }
    }
    std::call_once(entry->drawn, [&] {
        entry->schedule =
            std::make_shared<const ArrivalSchedule>(ArrivalSchedule::Draw(scenario, seed));
    });
    return entry->schedule;
}

}  // namespace elevator
