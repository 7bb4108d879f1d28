#pragma once

#include <cstdint>

namespace elevator {

// The high-resolution counter that drives the simulated clock: a monotonic count with a
// constant number of counts per second. The frame pacing sleeps through it too, so a virtual
// clock makes whole days run without waiting.
class Clock {
  public:
    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    virtual ~Clock() = default;

    // Counts per second; constant for the life of the clock.
    virtual std::int64_t Frequency() const = 0;

    // The current count; never decreases.
    virtual std::int64_t Now() = 0;

    // Returns once the count has reached `count` (at once if it already has).
    virtual void SleepUntil(std::int64_t count) = 0;
};

// The counts of one frame at `framesPerSecond`, rounded up, so that frames paced this far apart
// never come faster than that.
constexpr std::int64_t CountsPerFrame(std::int64_t countsPerSecond, std::int64_t framesPerSecond) {
    return (countsPerSecond + framesPerSecond - 1) / framesPerSecond;
}

}  // namespace elevator
