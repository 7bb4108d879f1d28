#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <tuple>

#include "common/Scenario.h"
#include "population/ArrivalSchedule.h"

namespace elevator {

// The rush schedules that a study's days share. Every day of one seed draws the same schedule
// whatever its cars, so each is drawn once, by the first day that asks for it (the others wait
// for it), and dropped once the last day that uses it has asked. Safe to use from the worker
// threads.
class ScheduleCache {
  public:
    // The scenarios of the study, each run once for every seed.
    explicit ScheduleCache(std::span<const Scenario> scenarios);

    std::shared_ptr<const ArrivalSchedule> Get(const Scenario& scenario, std::uint32_t seed);

    // Draws the schedules of `seed` for these scenarios now, if nobody has, so that the days
    // that ask for them later find them ready; asks for none of them.
    void Prepare(std::span<const Scenario> scenarios, std::uint32_t seed);

  private:
    // What a schedule depends on besides the seed.
    using Rush = std::tuple<std::int64_t, Scenario::Rush, std::int64_t, double, double>;
    using Key = std::tuple<std::uint32_t, Rush>;

    struct Entry {
        std::once_flag drawn;
        std::shared_ptr<const ArrivalSchedule> schedule;
        std::size_t asksLeft = 0;
    };

    static Rush RushOf(const Scenario& scenario);
    // The entry of the key, made (with its asks to come) if there is none.
    std::shared_ptr<Entry> EntryOf(const Key& key);
    static void Draw(Entry& entry, const Scenario& scenario, std::uint32_t seed);

    std::map<Rush, std::size_t> usesPerSeed;
    std::mutex mutex;
    std::map<Key, std::shared_ptr<Entry>> entries;
};

}  // namespace elevator
