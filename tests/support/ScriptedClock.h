#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "common/Clock.h"

namespace elevator {

// A clock whose readings are given in advance, one per call of Now, the last repeated; it
// never sleeps. `onReading`, if set, sees the index of each reading, so a test can act at a
// chosen frame.
class ScriptedClock final : public Clock {
  public:
    static constexpr std::int64_t CountsPerSecond = 1'000'000'000;

    explicit ScriptedClock(std::vector<std::int64_t> scriptedReadings,
                           std::function<void(std::size_t)> onReading = {})
        : readings(std::move(scriptedReadings)), onEachReading(std::move(onReading)) {}

    std::int64_t Frequency() const override { return CountsPerSecond; }

    std::int64_t Now() override {
        const std::size_t index = next < readings.size() ? next : readings.size() - 1;
        if (onEachReading) {
            onEachReading(next);
        }
        ++next;
        return readings[index];
    }

    void SleepUntil(std::int64_t /*count*/) override {}

    std::size_t ReadingsTaken() const { return next; }

  private:
    std::vector<std::int64_t> readings;
    std::function<void(std::size_t)> onEachReading;
    std::size_t next = 0;
};

// Real seconds as counts of a ScriptedClock.
constexpr std::int64_t Seconds(double seconds) {
    return static_cast<std::int64_t>(seconds * ScriptedClock::CountsPerSecond);
}

}  // namespace elevator
