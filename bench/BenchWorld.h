#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>

#include "sim/DayScope.h"
#include "sim/Environment.h"
#include "sim/VirtualClock.h"

namespace elevator {

// A seeded day on a virtual clock at 60 frames per second, with no files.
class BenchWorld {
  public:
    static constexpr std::uint32_t Seed = 2026;

    // `console`: where screens go, or null for none.
    explicit BenchWorld(std::ostream* console = nullptr);
    BenchWorld(const BenchWorld&) = delete;
    BenchWorld& operator=(const BenchWorld&) = delete;

    // A fresh day with `cars` cars, its clock at 07:25:00.
    void StartDay(std::int64_t cars);

    // Runs frames until the clock reaches `time`.
    void RunUntil(float time);

  private:
    VirtualClock clock;
    Environment environment;
    DayScope day;
};

}  // namespace elevator
