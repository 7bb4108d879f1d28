#include "report/study/ScheduleCache.h"

namespace elevator {

ScheduleCache::ScheduleCache(std::span<const Scenario> scenarios) {
    for (const Scenario& scenario : scenarios) {
        ++usesPerSeed[RushOf(scenario)];
    }
}

ScheduleCache::Rush ScheduleCache::RushOf(const Scenario& scenario) {
    return {scenario.employees, scenario.rush, scenario.rushMinutes, scenario.rushMinuteMean,
            scenario.steadyPercent};
}

std::shared_ptr<ScheduleCache::Entry> ScheduleCache::EntryOf(const Key& key) {
    std::shared_ptr<Entry>& found = entries[key];
    if (!found) {
        found = std::make_shared<Entry>();
        found->asksLeft = usesPerSeed[std::get<1>(key)];
    }
    return found;
}

void ScheduleCache::Draw(Entry& entry, const Scenario& scenario, std::uint32_t seed) {
    std::call_once(entry.drawn, [&] {
        entry.schedule =
            std::make_shared<const ArrivalSchedule>(ArrivalSchedule::Draw(scenario, seed));
    });
}

std::shared_ptr<const ArrivalSchedule> ScheduleCache::Get(const Scenario& scenario,
                                                          std::uint32_t seed) {
    const Key key{seed, RushOf(scenario)};
    std::shared_ptr<Entry> entry;
    {
        const std::lock_guard lock(mutex);
        entry = EntryOf(key);
        if (entry->asksLeft <= 1) {
            entries.erase(key);
        } else {
            --entry->asksLeft;
        }
    }
    Draw(*entry, scenario, seed);
    return entry->schedule;
}

void ScheduleCache::Prepare(std::span<const Scenario> scenarios, std::uint32_t seed) {
    for (const Scenario& scenario : scenarios) {
        std::shared_ptr<Entry> entry;
        {
            const std::lock_guard lock(mutex);
            entry = EntryOf({seed, RushOf(scenario)});
        }
        Draw(*entry, scenario, seed);
    }
}

}  // namespace elevator
