#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <utility>
#include <vector>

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
    // that ask for them later find them ready; asks for none of them. A seed that some day of
    // it or of a later seed has asked for already is left to those that ask: its asks may all
    // be done, and then nobody would ask for what it drew.
    void Prepare(std::span<const Scenario> scenarios, std::uint32_t seed);

    // How many schedules the cache holds.
    std::size_t Held();

  private:
    struct Entry {
        std::once_flag drawn;
        std::shared_ptr<const ArrivalSchedule> schedule;
        std::size_t asksLeft = 0;
    };

    // What a schedule depends on besides the seed: the scenario with every input that leaves the
    // arrivals alone (see Axis::changesArrivals) at the program's value.
    static Scenario ArrivalsOf(const Scenario& scenario);
    // The entry of the seed and arrivals, made (with its asks to come) if there is none.
    std::shared_ptr<Entry> EntryOf(std::uint32_t seed, const Scenario& arrivals);
    void Forget(std::uint32_t seed, const Scenario& arrivals);
    static void Draw(Entry& entry, const Scenario& scenario, std::uint32_t seed);

    // A study has few arrivals of its own, so they are looked up one by one.
    std::vector<std::pair<Scenario, std::size_t>> usesPerSeed;
    std::mutex mutex;
    struct Keyed {
        std::uint32_t seed;
        Scenario arrivals;
        std::shared_ptr<Entry> entry;
    };
    std::vector<Keyed> entries;
    // The latest seed asked for, in the order of the seeds (which wrap around at 2^32).
    std::optional<std::uint32_t> latestAsked;
};

}  // namespace elevator
