#pragma once

#include <cstdint>

#include "common/SimTypes.h"

namespace elevator {

// Simulated seconds per real second.
constexpr float SimSecondsPerRealSecond = 20.0F;

// Counts of the real clock to simulated seconds: the 64-bit difference converted to double
// and rounded to float, then multiplied by the seconds per count and by 20, in single precision
// and in that order.
inline float ToSimSeconds(std::int64_t counts, float secondsPerCount) {
    return static_cast<float>(static_cast<double>(counts)) * secondsPerCount *
           SimSecondsPerRealSecond;
}

// The frames still to come in a day on a clock that reads each frame `gap` counts after the
// one before (a virtual clock whose frames all cost the same). Frame j, counted from 1 after
// the frame just read, has the time step Step() and the time of day TimeOf(j), exactly as the
// day computes them frame by frame.
class FrameSchedule {
  public:
    FrameSchedule(std::int64_t countsSinceStart, std::int64_t gap, float secondsPerCount,
                  SimTime dayStart)
        : elapsed(countsSinceStart),
          frameGap(gap),
          secsPerCount(secondsPerCount),
          start(dayStart) {}

    float Step() const { return ToSimSeconds(frameGap, secsPerCount); }

    SimTime TimeOf(std::int64_t frame) const {
        return ToSimSeconds(elapsed + frame * frameGap, secsPerCount) + start;
    }

    // How many of frames 1 to `limit` come before `time`, or at it when `including` it. The
    // times never fall from one frame to the next, so these frames come first.
    std::int64_t FramesBefore(SimTime time, std::int64_t limit, bool including = false) const {
        std::int64_t inside = 0;
        std::int64_t outside = limit + 1;
        while (outside - inside > 1) {
            const std::int64_t middle = inside + (outside - inside) / 2;
            const SimTime at = TimeOf(middle);
            (at < time || (including && at == time) ? inside : outside) = middle;
        }
        return inside;
    }

  private:
    std::int64_t elapsed;
    std::int64_t frameGap;
    float secsPerCount;
    SimTime start;
};

}  // namespace elevator
