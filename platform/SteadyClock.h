#pragma once

#include <optional>

#include "common/Clock.h"

namespace elevator {

// The real clock: the standard library's monotonic clock, counting nanoseconds. A clock that
// steps back all the same (a virtualised or faked one) loses the step: a reading below the last
// one is taken as the last one and the count runs on from there, so the count never decreases
// and a sleep never waits for the clock to make up what it stepped back.
class SteadyClock final : public Clock {
  public:
    // The monotonic clock's reading in nanoseconds, or a stand-in for it (tests).
    using ReadCall = std::int64_t (*)();
    static std::int64_t ReadSteadyClock();

    explicit SteadyClock(ReadCall readCall = ReadSteadyClock);

    std::int64_t Frequency() const override;
    std::int64_t Now() override;
    void SleepUntil(std::int64_t count) override;

  private:
    ReadCall read;
    std::optional<std::int64_t> lastReading;
    // What the clock has stepped back in all, added to every reading.
    std::int64_t stepsLost = 0;
};

}  // namespace elevator
