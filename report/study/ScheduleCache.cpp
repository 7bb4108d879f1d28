/*
 * Shares drawn arrival schedules between days whose seed and arrivals are equal. The constructor
 * counts how many scenarios have the same arrivals, and each new entry starts with that count of
 * asks. Get uses up one ask and drops the entry at the last, while Prepare draws ahead without
 * using any. The mutex guards the entries and the latest seed; the drawing itself happens outside
 * it, once per entry.
 */
#include "report/study/ScheduleCache.h"

#include <algorithm>

#include "report/study/Axis.h"

namespace elevator {

ScheduleCache::ScheduleCache(std::span<const Scenario> scenarios) {
    for (const Scenario& scenario : scenarios) {
        const Scenario arrivals = ArrivalsOf(scenario);
        const auto uses =
            std::find_if(usesPerSeed.begin(), usesPerSeed.end(),
                         [&arrivals](const auto& each) { return each.first == arrivals; });
        if (uses == usesPerSeed.end()) {
            usesPerSeed.emplace_back(arrivals, 1);
        } else {
            ++uses->second;
        }
    }
}

// Inputs that leave the arrivals alone are set to the default scenario's, so that scenarios
// differing only in those compare equal and share one schedule.
Scenario ScheduleCache::ArrivalsOf(const Scenario& scenario) {
    Scenario arrivals = scenario;
    for (const Axis& axis : Axis::Axes()) {
        if (!axis.changesArrivals) {
            axis.set(arrivals, DefaultScenario());
        }
    }
    return arrivals;
}

// Call with the mutex held, since it searches `entries` and may add to them.
std::shared_ptr<ScheduleCache::Entry> ScheduleCache::EntryOf(std::uint32_t seed,
                                                             const Scenario& arrivals) {
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const Keyed& each) {
        return each.seed == seed && each.arrivals == arrivals;
    });
    if (found != entries.end()) {
        return found->entry;
    }
    auto entry = std::make_shared<Entry>();
    const auto uses =
        std::find_if(usesPerSeed.begin(), usesPerSeed.end(),
                     [&arrivals](const auto& each) { return each.first == arrivals; });
    // Arrivals the constructor did not count get no asks, so Get drops their entry at its first
    // ask.
    entry->asksLeft = uses == usesPerSeed.end() ? 0 : uses->second;
    entries.push_back({seed, arrivals, entry});
    return entry;
}

void ScheduleCache::Forget(std::uint32_t seed, const Scenario& arrivals) {
    std::erase_if(
        entries, [&](const Keyed& each) { return each.seed == seed && each.arrivals == arrivals; });
}

// Threads after the same entry wait here until it is drawn; those after another go on. The
// schedule is drawn from the first comer's own scenario, so whatever the draw depends on must be
// kept by ArrivalsOf.
void ScheduleCache::Draw(Entry& entry, const Scenario& scenario, std::uint32_t seed) {
    std::call_once(entry.drawn, [&] {
        entry.schedule =
            std::make_shared<const ArrivalSchedule>(ArrivalSchedule::Draw(scenario, seed));
    });
}

namespace {

// Whether `seed` comes after `than` in a run of seeds counted on from some first one, modulo
// 2^32 (serial-number arithmetic: a study's seeds under way lie within 2^31 of each other).
bool After(std::uint32_t seed, std::uint32_t than) {
    // The difference wraps: seed 2 minus 4294967295 is 3, so 2 comes after it, and the other way
    // round gives -3.
    return static_cast<std::int32_t>(seed - than) > 0;
}

}  // namespace

std::shared_ptr<const ArrivalSchedule> ScheduleCache::Get(const Scenario& scenario,
                                                          std::uint32_t seed) {
    const Scenario arrivals = ArrivalsOf(scenario);
    std::shared_ptr<Entry> entry;
    {
        const std::lock_guard lock(mutex);
        // Noted under the same lock that takes the entry, so that Prepare cannot make an entry
        // again once its last ask has dropped it.
        if (!latestAsked || After(seed, *latestAsked)) {
            latestAsked = seed;
        }
        entry = EntryOf(seed, arrivals);
        // The last ask takes the entry off the list before it may even be drawn; the local pointer
        // keeps it alive for that.
        if (entry->asksLeft <= 1) {
            Forget(seed, arrivals);
        } else {
            --entry->asksLeft;
        }
    }
    Draw(*entry, scenario, seed);
    return entry->schedule;
}

void ScheduleCache::Prepare(std::span<const Scenario> scenarios, std::uint32_t seed) {
    for (const Scenario& scenario : scenarios) {
        const Scenario arrivals = ArrivalsOf(scenario);
        std::shared_ptr<Entry> entry;
        {
            const std::lock_guard lock(mutex);
            // Looked at again for each scenario, because a day may ask while the previous schedule
            // is being drawn.
            if (latestAsked && !After(seed, *latestAsked)) {
                return;
            }
            entry = EntryOf(seed, arrivals);
        }
        Draw(*entry, scenario, seed);
    }
}

std::size_t ScheduleCache::Held() {
    const std::lock_guard lock(mutex);
    return entries.size();
}

}  // namespace elevator
