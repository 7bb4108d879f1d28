#pragma once

#include "common/Clock.h"

namespace elevator {

// The real clock: the standard library's monotonic clock, counting nanoseconds.
class SteadyClock final : public Clock {
  public:
    std::int64_t Frequency() const override;
    std::int64_t Now() override;
    void SleepUntil(std::int64_t count) override;
};

}  // namespace elevator
