#pragma once

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "common/Clock.h"

namespace elevator {

// A virtual clock for a day run in a child process, whose frames wait for the test's word:
// each frame's pacing first reads one byte from `gate`, so the test lets the day go on frame by
// frame; once the test closes the gate the day runs freely. Every reading advances the count by
// `countsPerFrame` nanoseconds. No gate (-1): the day runs freely from the start.
class GatedClock final : public Clock {
  public:
    GatedClock(int gate, std::int64_t countsPerFrame)
        : gateDescriptor(gate), frameCost(countsPerFrame) {}

    std::int64_t Frequency() const override { return 1'000'000'000; }

    std::int64_t Now() override {
        const std::int64_t reading = current;
        current += frameCost;
        return reading;
    }

    void SleepUntil(std::int64_t count) override {
        if (gateDescriptor >= 0) {
            char go = 0;
            ssize_t result = 0;
            do {
                result = ::read(gateDescriptor, &go, 1);
            } while (result < 0 && errno == EINTR);
            if (result <= 0) {
                gateDescriptor = -1;
            }
        }
        current = std::max(current, count);
    }

  private:
    int gateDescriptor;
    std::int64_t frameCost;
    std::int64_t current = 0;
};

}  // namespace elevator
